// libFuzzer entry for the preferences file: its first line read as the
// window's opening reads it and applied to the Settings page.
#include "fuzz_window.h"
#include "shell/preferences.h"

#include <cstddef>
#include <cstdint>

using velarnix_fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    velarnix_fuzz::writeFile(vx::preferences::path(), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    QString record;
    if (vx::preferences::read(&record))
        vx::preferences::apply(w, record);

    // Each pair has exactly one button on, and the lists mirror the choosers.
    require(w.RadioButton1->Value() != w.RadioButton2->Value(), "one trig button on");
    require(w.RadioButton3->Value() != w.RadioButton4->Value(), "one log button on");
    require(w.RadioButton5->Value() != w.RadioButton6->Value(), "one search button on");
    require(w.normbutton->Value() != w.scibutton1->Value(), "one math button on");
    require(w.PopupMenu2->ListCount() == w.Listbox1->ListCount(), "category list mirrors its chooser");
    require(w.popconvert->ListCount() == w.Listbox2->ListCount(), "conversion list mirrors its chooser");

    // What the Settings page holds now is saved and restored as it is.
    const QString saved = vx::preferences::compose(w);
    vx::preferences::apply(w, saved);
    require(vx::preferences::compose(w) == saved, "a saved record restores the same settings");
    return 0;
}
