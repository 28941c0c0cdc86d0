// The calculator's "=" key, which other parts also press from code to have a
// text evaluated (the equals-key call): the answer is in EditField5 when the
// press returns.
#include "platform/text.h"
#include "reference/conversions.h"
#include "query/prepare.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

namespace vx {

void Window1::PushButton40_Action()
{
    // In the expanded window the key stays off while it works; every branch
    // below turns it on again (the runner does so before it runs).
    if (PushButton40->isEnabled() && wincon == 1)
        PushButton40->setEnabled(false);

    // "formula:values": the values go into the formula, and the field keeps
    // the formula ready for the next values.
    const textprep::FormulaField f = textprep::splitFormula(EditField4->Text());
    QString s = textprep::withValues(f);
    if (f.hasValues)
        EditField4->setText(f.formula + ":");

    appendLog(*this, "Entered: " + s);
    s = query::cleanExpression(*this, s);

    const QString mode = BevelButton1->Caption();
    if (Same(mode, "calculate") || Same(mode, "evaluate")) {
        EditField1->setText(query::calculateRewrites(*this, s));
        PushButton1->Push();
    } else if (Same(mode, "convert")) {
        if (!applyDefaultConversion(*this, s, false))
            PushButton40->setEnabled(true);
    } else {
        appendLog(*this, QStringLiteral("Error: Search Term not found"));
        appendLog(*this, QStringLiteral("Try words in a different order or use a single word or part of a word"));
        PushButton40->setEnabled(true);
    }
}

} // namespace vx
