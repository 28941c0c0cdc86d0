// Text dropped on the target: answered according to the mode on the mode
// menu (help, calculate, convert, physical data, evaluate).
#include "platform/services.h"
#include "platform/text.h"
#include "reference/conversions.h"
#include "query/helptexts.h"
#include "query/prepare.h"
#include "query/runner.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/resources.h"
#include "shell/window1.h"

namespace vx {

void Window1::Event_DropObject(const DragItem &obj, int)
{
    // The blank-separated words of a Convert drop: number and unit word.
    QStringList words{"x", "zz"};
    const QString t = obj.Text;
    if (t.isEmpty())
        return;

    if (Same(BevelButton1->Caption(), "Evaluate")) {
        if (t == "?" || Same(t, "Help")) {
            dropHelpAnswer(*this, t);
            return;
        }
        // The values go behind the formula left in the calculation field.
        EditField4->setText(NthField(EditField4->Text(), ":", 1) + ":" + t);
        PushButton40->Push();
        return;
    }

    if (Same(t, "help") || t == "?") {
        dropHelpAnswer(*this, t);
        return;
    }

    if (Same(BevelButton1->Caption(), "Action")) {
        BevelButton1->setCaption("calculate");
        appendLog(*this, ">>>Calculate (default action)");
    }

    appendLog(*this, "Entered: " + t);

    const QString mode = BevelButton1->Caption();
    QString s = t;
    if (Same(mode, "calculate") || Same(mode, "convert")) {
        if (Same(mode, "convert") && InStr(t, " ") > 0) {
            // Trimmed and with runs of blanks taken as one, so " 12 ft" is
            // the number 12 and the unit ft.
            words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            while (words.size() < 2)
                words << "zz";
        }
        s = query::cleanExpression(*this, s);
    }

    if (Same(mode, "calculate")) {
        EditField1->setText(query::calculateRewrites(*this, s));
        PushButton1->Push();
    } else if (Same(mode, "convert")) {
        if (CheckBox2->Value()) {
            const QString category = PopupMenu2->Text();
            if (Same(category, "Number")) {
                evconvert2(s);
                return;
            }
            if (Same(category, "Temperature")) {
                s = evconvert3(s);
            } else {
                if (!conversionChosen(*this))
                    return;
                s = s + evconvert(PopupMenu2->ListIndex());
            }
            EditField1->setText(s);
            query::startBlink(*this);
            PushButton1->Push();
        } else {
            if (wincon == 0) {
                wincon = 1;
                setSize(800, 600);
                appendLog(*this, "--Expanded Window Mode");
                TabPanel1->setValue(3);
                TabPanel2->setValue(3);
                appendLog(*this, "---Tabs set to Directions and Convert");
            }
            // A number too large for a double shows as the runner prints it.
            const QString number = textprep::shownNumberText(s);
            if (!Same(words.value(1), "zz"))
                TextField1->setText(number + " " + words.value(1));
            else
                TextField1->setText(number);
        }
    } else if (Same(mode, "physical data")) {
        if (RadioButton5->Value())
            s = SmartParse(s);
        EditField1->setText(QString());
        physical(s);
        if (!EditField1->Text().isEmpty()) {
            Services::get().setClipboardText(EditField1->Text());
            appendLog(*this, "Output:" + EditField1->Text());
            Services::get().beep();
        } else {
            appendLog(*this, QStringLiteral("Error: Search Term not found"));
            appendLog(*this, QStringLiteral("Try words in a different order or use a single word or part of a word"));
        }
    } else if (const Sound *snd = claves()) {
        // Solve and Settings have no answer for a drop.
        snd->Play();
    }
}

} // namespace vx
