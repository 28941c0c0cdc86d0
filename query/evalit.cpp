// EvalIt's events: a printed answer is delivered (blink, clipboard, answer
// field, a solver's line, log, beep); an error is logged.
#include "query/evalit.h"

#include "platform/services.h"
#include "query/runner.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

namespace vx {

namespace query {

namespace {
std::uint64_t g_delivered = 0;
}

void deliverAnswer(Window1 &w, const QString &msg)
{
    Services &svc = Services::get();
    // A solver's answer goes to its own line; the target only blinks for the
    // answers the user asked for directly.
    if (w.quad != 1 && w.twodim != 1)
        startBlink(w);
    svc.setClipboardText(msg + w.unt);
    if (w.quad == 1)
        w.EditField9->setText(w.EditField9->Text() + ", " + msg);
    else if (w.twodim == 1)
        w.TextField2->setText(w.TextField2->Text() + ", " + msg);
    w.EditField5->setText(msg + w.unt);
    appendLog(w, "Output:" + msg + w.unt);
    svc.beep();
    w.quad = 0;
    w.twodim = 0;
    ++g_delivered;
}

std::uint64_t answersDelivered() { return g_delivered; }

} // namespace query

void EvalIt::Event_Print(const QString &msg)
{
    if (Window1 *w = Window1::existing())
        query::deliverAnswer(*w, msg);
}

void EvalIt::Event_CompilerError(int, int errorNumber, const QString &)
{
    if (Window1 *w = Window1::existing())
        appendLog(*w, "ERROR: " + ScriptEngine::ErrorMessage(errorNumber));
}

void EvalIt::Event_RuntimeError(int, const QString &)
{
    if (Window1 *w = Window1::existing())
        appendLog(*w, QStringLiteral("ERROR: 109"));
}

} // namespace vx
