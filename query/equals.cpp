// The calculator's "=" key, which other parts also press from code to have a
// text evaluated (the equals-key call): the answer is in EditField5 when the
// press returns.
#include "query/equals.h"

#include "platform/text.h"
#include "reference/conversions.h"
#include "query/prepare.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

namespace vx {

namespace {

// What the values may add to the text that the engine reads: a megabyte of
// characters, about what a megabyte dropped in Calculate mode gives it. A long
// value in a formula of many x would otherwise keep it busy for seconds.
constexpr qsizetype kMaxValueGrowth = qsizetype(1) << 20;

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
        if (!applyDefaultConversion(w, s, false))
            w.PushButton40->setEnabled(true);
    } else {
        appendLog(w, QStringLiteral("Error: Search Term not found"));
        appendLog(w, QStringLiteral("Try words in a different order or use a single word or part of a word"));
        w.PushButton40->setEnabled(true);
    }
}

void Window1::PushButton40_Action() { query::pressEquals(*this, EditField4->Text()); }

} // namespace vx
