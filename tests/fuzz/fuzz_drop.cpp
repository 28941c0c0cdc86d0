// libFuzzer entry for a dropped text: the input dropped on the target in
// every mode of the mode menu, in the state before any choice, and in Convert
// with and without the clipboard, by factor, number base and temperature;
// then, cut at its first line end, as a formula and a long value dropped
// into it in Evaluate mode.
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

    // The formula before the first line end (x without one), the value after
    // it, repeated to 64 K characters: answered, or refused at once when the
    // formula holds enough x to make it long.
    const qsizetype cut = text.indexOf(u'\n');
    const QString formula = cut < 0 ? QStringLiteral("x") : text.left(cut);
    QString value = cut < 0 ? text : text.mid(cut + 1);
    if (!value.isEmpty()) {
        while (value.size() < (1 << 16))
            value += value;
        velarnix_fuzz::chooseMode("Evaluate");
        w.EditField4->setText(formula + ":");
        const QString kept = w.EditField4->Text();
        velarnix_fuzz::beginInput();
        drop(w, value);
        velarnix_fuzz::require(w.EditField4->Text() == vx::NthField(kept, ":", 1) + ":",
                               "the calculation field keeps the formula for the next values");
        velarnix_fuzz::require(w.PushButton40->isEnabled(), "the \"=\" key is enabled after a drop");
        const QString log = w.EditField2->Text();
        const QString last = log.mid(log.lastIndexOf(u'\n', -2) + 1);
        velarnix_fuzz::require(last.startsWith("Output:") || last.startsWith("ERROR: "),
                               "a value dropped into a formula is answered or refused");
    }
    return 0;
}
