#pragma once
// The expression runner's pieces that other parts of the program share.
#include "platform/splicedtext.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

class Window1;

namespace query {

// Shows the blink picture; Timer1 puts the target back after its period.
void startBlink(Window1 &w);

// The three-line script that evaluates expr into x and prints it, with Str or,
// for the scientific number format, Format with the mask (quotes included).
SplicedText runnerSource(const SplicedText &expr, bool scientific, const QString &mask);

// Answer delivery: what a printed answer does (blink unless a solver asked
// for it, clipboard, the solver's answer line, the answer field, the log, the
// beep; both routing flags cleared after).
void deliverAnswer(Window1 &w, const QString &answer);
// How many answers have gone through answer delivery so far. A caller that
// pushes a button compares it before and after, to learn whether its press
// produced an answer or left the answer field as it was.
std::uint64_t answersDelivered();

// The text that the runner's script prints for expr (Str, or Format with the
// mask), with nothing delivered or logged; nothing when the engine rejects
// the expression. For values that are parts of an answer.
std::optional<QString> printedValue(const SplicedText &expr, bool scientific, const QString &mask);

} // namespace query
} // namespace vx
