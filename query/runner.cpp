// The expression runner: "RUN" evaluates the hidden expression field, and the
// blink that marks a delivered answer.
#include "query/runner.h"

#include "platform/bigtext.h"
#include "platform/text.h"
#include "query/evalit.h"
#include "shell/activitylog.h"
#include "shell/resources.h"
#include "shell/window1.h"

namespace vx {

namespace query {

void startBlink(Window1 &w)
{
    w.ImageWell1->setImage(target2());
    w.Timer1->setMode(1);
}

QString runnerSource(const QString &expr, bool scientific, const QString &mask)
{
    const QString print = scientific ? "print Format(x," + mask + ")" : QStringLiteral("print Str(x)");
    // Put together in one buffer: the expression can be megabytes long.
    const QString eol = EndOfLine();
    QString source;
    reserveText(source, 40 + expr.size() + 2 * eol.size() + print.size());
    source += QStringLiteral("Dim x As double");
    source += eol;
    source += QStringLiteral("x = ");
    source += expr;
    source += eol;
    source += print;
    return source;
}

namespace {

// A script object that keeps what its script prints and reports nothing.
class QuietScript : public ScriptEngine {
public:
    std::optional<QString> printed;
    void Event_Print(const QString &msg) override { printed = msg; }
    void Event_CompilerError(int, int, const QString &) override {}
    void Event_RuntimeError(int, const QString &) override {}
};

} // namespace

std::optional<QString> printedValue(const QString &expr, bool scientific, const QString &mask)
{
    QuietScript script;
    script.Source = runnerSource(expr, scientific, mask);
    script.Run();
    return script.printed;
}

} // namespace query

void Window1::PushButton1_Action()
{
    const QString expr = EditField1->Text();
    EvalIt script;
    // Whatever the outcome, the "=" key is usable again afterwards.
    if (!PushButton40->isEnabled())
        PushButton40->setEnabled(true);
    script.Reset();
    script.Source = query::runnerSource(expr, scibutton1->Value(), fmt);
    script.Run();
    // A solver's request ends with its run, also when the run failed, so a
    // later unrelated answer never lands on the solver's line.
    quad = 0;
    twodim = 0;
}

void Window1::Timer1_Action()
{
    ImageWell1->setImage(target());
    Timer1->setMode(0);
}

// The answer field needs nothing done when its text changes.
void Window1::EditField5_TextChange() {}

} // namespace vx
