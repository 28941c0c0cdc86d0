// libFuzzer entry for a dropped text: the input dropped on the target in
// every mode of the mode menu, in the state before any choice, and in Convert
// with and without the clipboard, by factor, number base and temperature.
#include "fuzz_window.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>

namespace {

void drop(vx::Window1 &w, const QString &text) { w.Event_DropObject(vx::DragItem{text}, 0); }

// Chooses a category on the Convert page's list by its name.
void chooseCategory(vx::Window1 &w, const QString &name)
{
    for (int i = 0; i < w.Listbox1->ListCount(); ++i)
        if (vx::Same(w.Listbox1->Cell(i, 0), name)) {
            w.Listbox1_CellClick(i, 0, 0, 0);
            return;
        }
    velarnix_fuzz::require(false, "the installed conversion data has the category");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    w.BevelButton1->setCaption("Action");
    drop(w, text);
    for (const char *mode : {"Calculate", "Solve", "Physical Data", "Evaluate", "Settings"}) {
        velarnix_fuzz::chooseMode(QString::fromLatin1(mode));
        drop(w, text);
    }
    for (const char *category : {"Length", "Number", "Temperature"}) {
        chooseCategory(w, QString::fromLatin1(category));
        for (bool clipboard : {true, false}) {
            w.CheckBox2->setValue(clipboard);
            velarnix_fuzz::chooseMode("Convert");
            drop(w, text);
        }
    }
    w.CheckBox2->setValue(false);
    return 0;
}
