#pragma once
// The expression runner's pieces that other parts of the program share.
#include <QString>

namespace vx {

class Window1;

namespace query {

// Shows the blink picture; Timer1 puts the target back after its period.
void startBlink(Window1 &w);

// The three-line script that evaluates expr into x and prints it, with Str or,
// for the scientific number format, Format with the mask (quotes included).
QString runnerSource(const QString &expr, bool scientific, const QString &mask);

} // namespace query
} // namespace vx
