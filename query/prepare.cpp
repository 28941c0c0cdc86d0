// The text preparation with the window's settings read, and the window's
// `fact` and `SmartParse`.
#include "query/prepare.h"

#include "platform/text.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

namespace vx {

namespace query {

QString cleanExpression(Window1 &w, const QString &s)
{
    const textprep::Cleaned c = textprep::cleanText(s, w.CheckBox1->Value());
    if (c.unprettified)
        appendLog(w, "Unprettfied: " + c.unprettifiedText);
    // In Convert mode with any category but "Number", only the leading number is kept, so text
    // after it never reaches the evaluator.
    if (Same(w.BevelButton1->Caption(), "convert") && !Same(w.PopupMenu2->Text(), "Number"))
        return textprep::leadingNumber(c);
    return c.text;
}

double convertedNumber(Window1 &w, const QString &t)
{
    // The formula is split and its values are filled in before cleaning. leadingValue then yields
    // a double rather than text.
    const QString s = textprep::withValues(textprep::splitFormula(t));
    return textprep::leadingValue(textprep::cleanText(s, w.CheckBox1->Value()));
}

SplicedText calculateRewrites(Window1 &w, const QString &s)
{
    w.unt = QStringLiteral(" ");
    return textprep::calcRewrite(s, w.RadioButton2->Value(), w.RadioButton4->Value());
}

std::optional<SplicedText> calculateSpliced(Window1 &w, const textprep::Substitution &s)
{
    std::optional<textprep::Prepared> p =
        textprep::prepareSpliced(s, w.CheckBox1->Value(), w.RadioButton2->Value(), w.RadioButton4->Value());
    // With no Prepared, the caller gets nullopt and must prepare the formula written out; nothing
    // is logged and unt stays as it was.
    if (!p)
        return std::nullopt;
    if (p->unprettified)
        appendLog(w, "Unprettfied: " + p->unprettifiedText);
    w.unt = QStringLiteral(" ");
    // The expression is moved out, so its possibly long spliced values are not copied again.
    return std::move(p->expression);
}

} // namespace query

// Both methods hand their work to textprep unchanged.
QString Window1::fact(int n) { return textprep::factorialText(n); }

QString Window1::SmartParse(const QString &s) { return textprep::smartParse(s); }

} // namespace vx
