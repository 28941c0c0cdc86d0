// libFuzzer entry for convert.txt: the file loaded into the choosers and the
// tables, every category and conversion chosen through the Convert page's
// lists, and a number dropped for conversion with the last one chosen.
#include "fuzz_window.h"
#include "platform/text.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

using velarnix_fuzz::require;

namespace {

// The loader run again on the window, from the state it has when made.
void reload(vx::Window1 &w)
{
    w.choices.clear();
    w.changeit.clear();
    w.convertit.clear();
    w.iload = 0;
    for (vx::PopupMenu *m : {w.PopupMenu2, w.popconvert})
        m->DeleteAllRows();
    for (vx::Listbox *l : {w.Listbox1, w.Listbox2})
        l->DeleteAllRows();
    w.PopupMenu2_Open();
}

// Enough rows to reach every road, few enough to keep the runs quick.
constexpr int kRows = 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    velarnix_fuzz::writeFile(velarnix_fuzz::sandboxFile("appdata/VLXSupport", "convert.txt"),
                             QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    reload(w);

    require(w.choices.size() == w.changeit.size(), "one table entry of each kind per category");
    require(w.PopupMenu2->ListCount() == w.Listbox1->ListCount(), "category list mirrors its chooser");
    require((w.iload == 1) == velarnix_fuzz::services().messages.isEmpty(), "loaded, or a message says why not");

    for (int c = 0; c < qMin(w.Listbox1->ListCount(), kRows); ++c) {
        w.Listbox1_CellClick(c, 0, 0, 0);
        require(w.popconvert->ListCount() == w.Listbox2->ListCount(), "conversion list mirrors its chooser");
        for (int k = 0; k < qMin(w.Listbox2->ListCount(), kRows); ++k)
            w.Listbox2_CellClick(k, 0, 0, 0);
    }

    // A conversion through the clipboard; one that has no factor to apply
    // leaves the clipboard as it was.
    velarnix_fuzz::chooseMode("Convert");
    w.CheckBox2->setValue(true);
    const QString category = w.PopupMenu2->Text();
    const bool computed = vx::Same(category, "Number") || vx::Same(category, "Temperature");
    const bool factor = !vx::Trim(w.convertit).isEmpty() && vx::InStr(w.popconvert->Text(), "->") > 0;
    w.Event_DropObject(vx::DragItem{QStringLiteral("12")}, 0);
    if (!computed && !factor)
        require(velarnix_fuzz::services().clipboard.isEmpty(), "no factor, no answer");
    w.CheckBox2->setValue(false);
    return 0;
}
