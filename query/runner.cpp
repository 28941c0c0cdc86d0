// The expression runner: "RUN" evaluates the hidden expression field, and the
// blink that marks a delivered answer.
#include "query/runner.h"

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

SplicedText runnerSource(const SplicedText &expr, bool scientific, const QString &mask)
{
    const QString print = scientific ? "print Format(x," + mask + ")" : QStringLiteral("print Str(x)");
    // The expression can be megabytes long; wrapping copies its base text
    // only, and its factorials stay spliced in.
    const QString eol = EndOfLine();
    return expr.wrapped(QString("Dim x As double" + eol + "x = "), QString(eol + print));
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

std::optional<QString> printedValue(const SplicedText &expr, bool scientific, const QString &mask)
{
    QuietScript script;
    script.Source = runnerSource(expr, scientific, mask);
    script.Run();
    return script.printed;
}

} // namespace query

void Window1::PushButton1_Action()
{
    const SplicedText expr = EditField1->Spliced();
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
