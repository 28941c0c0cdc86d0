#pragma once
// The script object of the expression runner: one per press of "RUN". Its
// events deliver the answer or log the error; it reaches the window through
// the one main window, and keeps no state of its own.
#include "platform/scriptengine.h"

namespace vx {

class EvalIt : public ScriptEngine {
public:
    // Answer delivery: blink (unless a solver asked for the answer), clipboard,
    // the solver's answer line, the answer field, the log and the beep.
    void Event_Print(const QString &msg) override;
    // "ERROR: " and the message of the error number.
    void Event_CompilerError(int line, int errorNumber, const QString &errorMsg) override;
    // "ERROR: 109", whatever the failure.
    void Event_RuntimeError(int line, const QString &error) override;
};

} // namespace vx
