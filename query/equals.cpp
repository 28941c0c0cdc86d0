// The calculator's "=" key, which other parts also press from code to have a
// text evaluated (the equals-key call): the answer is in EditField5 when the
// press returns. Also the default conversion as its callers apply it: they
// choose the conversion routine by the category.
#include "query/equals.h"

#include "platform/text.h"
#include "query/prepare.h"
#include "query/runner.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <QTextCursor>

namespace vx {

namespace {

// What the values may add to the text that the engine reads: a megabyte of
// characters, about what a megabyte dropped in Calculate mode gives it. A long
// value in a formula of many x would otherwise keep it busy for seconds.
constexpr qsizetype kMaxValueGrowth = qsizetype(1) << 20;

// Whether a conversion with a factor is chosen (the conversion menu's text
// names one, with "->", and its convert value is not empty). When none is it
// says so in the activity log.
bool conversionChosen(Window1 &w)
{
    if (InStr(w.popconvert->Text(), "->") == 0) {
        appendLog(w, QStringLiteral("ERROR: No conversion chosen"));
        return false;
    }
    // A conversion whose convert attribute is missing or empty has no factor:
    // the number alone would be delivered as if converted.
    if (Trim(w.convertit).isEmpty()) {
        appendLog(w, "ERROR: No conversion factor for " + w.popconvert->Text() + " in convert.txt");
        return false;
    }
    return true;
}

} // namespace

void query::pressEquals(Window1 &w, const QString &t)
{
    // In the expanded window the key stays off while it works; every branch
    // below turns it on again (the runner does so before it runs).
    if (w.PushButton40->isEnabled() && w.wincon == 1)
        w.PushButton40->setEnabled(false);

    // "formula:values": the values go into the formula, and the field keeps
    // the formula ready for the next values.
    QString s = t;
    std::optional<textprep::Substitution> values;
    const textprep::FormulaField f = textprep::splitFormula(t);
    if (f.hasValues) {
        w.EditField4->setText(f.formula + ":");
        // Ready for the next values, typed after the colon.
        w.EditField4->moveCursor(QTextCursor::End);
        const qsizetype size = textprep::substitutedSize(f.formula, f.values);
        if (size - t.size() > kMaxValueGrowth) {
            appendLog(w, "Entered: " + t);
            appendLog(w, "ERROR: The formula with these values would be too long to evaluate (" +
                             Str(std::int64_t(size)) + " characters)");
            w.PushButton40->setEnabled(true);
            return;
        }
        values = textprep::substitute(f.formula, f.values);
        s = values->writtenOut();
    }

    appendLog(w, "Entered: " + s);

    const QString mode = w.BevelButton1->Caption();
    if (Same(mode, "calculate") || Same(mode, "evaluate")) {
        // A long value is prepared once, however many x stand for it.
        std::optional<SplicedText> expr = values ? query::calculateSpliced(w, *values) : std::nullopt;
        if (!expr)
            expr = query::calculateRewrites(w, query::cleanExpression(w, s));
        w.EditField1->setText(*expr);
        w.PushButton1->Push();
        return;
    }
    s = query::cleanExpression(w, s);
    if (Same(mode, "convert")) {
        if (!query::applyDefaultConversion(w, s, false))
            w.PushButton40->setEnabled(true);
    } else {
        appendLog(w, QStringLiteral("Error: Search Term not found"));
        appendLog(w, QStringLiteral("Try words in a different order or use a single word or part of a word"));
        w.PushButton40->setEnabled(true);
    }
}

bool query::applyDefaultConversion(Window1 &w, const QString &s, bool blink)
{
    const QString category = w.PopupMenu2->Text();
    if (Same(category, "Number")) {
        w.evconvert2(s);
        return false;
    }
    QString expr;
    if (Same(category, "Temperature")) {
        expr = w.evconvert3(s);
    } else {
        if (!conversionChosen(w))
            return false;
        expr = s + w.evconvert(w.PopupMenu2->ListIndex());
    }
    w.EditField1->setText(expr);
    if (blink)
        query::startBlink(w);
    w.PushButton1->Push();
    return true;
}

void Window1::PushButton40_Action() { query::pressEquals(*this, EditField4->Text()); }

} // namespace vx
