// Text dropped on the target, or handed over by a button of the expanded
// window: answered according to the mode on the mode menu (help, calculate,
// convert, physical data, evaluate).
#include "calculator/buttonact.h"
#include "platform/services.h"
#include "platform/text.h"
#include "reference/conversions.h"
#include "query/answer.h"
#include "query/equals.h"
#include "query/helptexts.h"
#include "query/prepare.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/resources.h"
#include "shell/window1.h"

#include <QStringBuilder>
#include <algorithm>

namespace vx {

namespace {

// The text as the calculation field gives it back once it is set there: line
// breaks of every kind (and the document's own paragraph marks) as "\n", and
// a no-break space as a blank.
QString asFieldText(const QString &t)
{
    QString s = ReplaceLineEndings(t, QStringLiteral("\n"));
    const auto kept = [](QChar c) {
        const char16_t u = c.unicode();
        return u != 0x00A0 && u != 0x2028 && u != 0x2029 && u != 0xFDD0 && u != 0xFDD1;
    };
    if (std::all_of(s.cbegin(), s.cend(), kept))
        return s;
    for (QChar &c : s)
        if (!kept(c))
            c = c.unicode() == 0x00A0 ? QChar(u' ') : QChar(u'\n');
    return s;
}

} // namespace

void query::answer(Window1 &w, const QString &t, Asker who)
{
    const bool dropped = (who == Asker::Drop);
    // The blank-separated words of a Convert drop: number and unit word.
    QStringList words{"x", "zz"};
    if (dropped && t.isEmpty())
        return;

    if (Same(w.BevelButton1->Caption(), "Evaluate")) {
        if (t == "?" || (dropped && Same(t, "Help"))) {
            helpAnswer(w, t, false);
            return;
        }
        // The values go behind the formula left in the calculation field, and
        // "=" is pressed on that text.
        query::pressEquals(w, NthField(w.EditField4->Text(), ":", 1) + ":" + asFieldText(t));
        return;
    }

    if (t.isEmpty())
        return;

    if (Same(t, "help") || t == "?") {
        helpAnswer(w, t, dropped);
        return;
    }

    if (Same(w.BevelButton1->Caption(), "Action")) {
        w.BevelButton1->setCaption("calculate");
        appendLog(w, ">>>Calculate (default action)");
    }

    appendLog(w, "Entered: " + t);

    const QString mode = w.BevelButton1->Caption();
    QString s = t;
    if (Same(mode, "calculate") || Same(mode, "convert")) {
        if (Same(mode, "convert") && InStr(t, " ") > 0) {
            // Trimmed and with runs of blanks taken as one, so " 12 ft" is
            // the number 12 and the unit ft.
            words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            while (words.size() < 2)
                words << "zz";
        }
        s = query::cleanExpression(w, s);
    }

    if (Same(mode, "calculate")) {
        w.EditField1->setText(query::calculateRewrites(w, s));
        w.PushButton1->Push();
    } else if (Same(mode, "convert")) {
        if (!dropped || w.CheckBox2->Value()) {
            applyDefaultConversion(w, s, dropped);
        } else {
            if (w.wincon == 0) {
                w.wincon = 1;
                w.setSize(800, 600);
                appendLog(w, "--Expanded Window Mode");
                w.TabPanel1->setValue(3);
                w.TabPanel2->setValue(3);
                appendLog(w, "---Tabs set to Directions and Convert");
            }
            // A number too large for a double shows as the runner prints it.
            const QString number = textprep::shownNumberText(s);
            if (!Same(words.value(1), "zz"))
                w.TextField1->setText(number + " " + words.value(1));
            else
                w.TextField1->setText(number);
        }
    } else if (Same(mode, "physical data")) {
        if (w.RadioButton5->Value())
            s = w.SmartParse(s);
        w.EditField1->setText(QString());
        w.physical(s);
        const QString found = w.EditField1->Text();
        if (!found.isEmpty()) {
            Services::get().setClipboardText(found);
            // Appended in its pieces, so that what may be a long answer is
            // copied once, into the log, and not first into an entry.
            appendLogEntry(w, QStringLiteral("Output:"));
            appendLogEntry(w, found);
            appendLogEntry(w, EndOfLine());
            if (!dropped)
                calculator::showResultRows(w, found);
            Services::get().beep();
        } else {
            appendLog(w, QStringLiteral("Error: Search Term not found"));
            appendLog(w, QStringLiteral("Try words in a different order or use a single word or part of a word"));
            // The list must not offer the last search's rows as this one's.
            if (!dropped)
                calculator::showResultRows(w, QString());
        }
    } else if (const Sound *snd = claves()) {
        // Solve and Settings have no answer for a text.
        snd->Play();
    }
}

void Window1::Event_DropObject(const DragItem &obj, int) { query::answer(*this, obj.Text, query::Asker::Drop); }

} // namespace vx
