// The one road for a text to be answered in the current mode (help,
// calculate, convert, physical data, evaluate), shared by a text dropped on
// the target and one handed over by a button of the expanded window
// (ButtonAct). It sits above the query engine, the reference data and the
// calculator: it uses the first two, and the drop handler and ButtonAct reach
// it through the window.
#include "platform/services.h"
#include "platform/text.h"
#include "query/equals.h"
#include "query/helptexts.h"
#include "query/prepare.h"
#include "query/textprep.h"
#include "reference/search_page.h"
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

void Window1::answer(const QString &t, Asker who)
{
    const bool dropped = (who == Asker::Drop);
    // The blank-separated words of a Convert drop: number and unit word.
    QStringList words{"x", "zz"};
    if (dropped && t.isEmpty())
        return;

    if (Same(BevelButton1->Caption(), "Evaluate")) {
        if (t == "?" || (dropped && Same(t, "Help"))) {
            helpAnswer(*this, t, false);
            return;
        }
        // The values go behind the formula left in the calculation field, and
        // "=" is pressed on that text.
        query::pressEquals(*this, NthField(EditField4->Text(), ":", 1) + ":" + asFieldText(t));
        return;
    }

    if (t.isEmpty())
        return;

    if (Same(t, "help") || t == "?") {
        helpAnswer(*this, t, dropped);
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
        if (!dropped || CheckBox2->Value()) {
            query::applyDefaultConversion(*this, s, dropped);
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
        const QString found = EditField1->Text();
        if (!found.isEmpty()) {
            Services::get().setClipboardText(found);
            // Appended in its pieces, so that what may be a long answer is
            // copied once, into the log, and not first into an entry.
            appendLogEntry(*this, QStringLiteral("Output:"));
            appendLogEntry(*this, found);
            appendLogEntry(*this, EndOfLine());
            if (!dropped)
                showResultRows(*this, found);
            Services::get().beep();
        } else {
            appendLog(*this, QStringLiteral("Error: Search Term not found"));
            appendLog(*this, QStringLiteral("Try words in a different order or use a single word or part of a word"));
            // The list must not offer the last search's rows as this one's.
            if (!dropped)
                showResultRows(*this, QString());
        }
    } else if (const Sound *snd = claves()) {
        // Solve and Settings have no answer for a text.
        snd->Play();
    }
}

} // namespace vx
