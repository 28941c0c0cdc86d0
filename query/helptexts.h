#pragma once
// The fixed texts of each mode: the help text that answers a "?" or "help",
// and the Directions text shown when the mode is chosen.
#include <QString>

namespace vx {

class Window1;

namespace helptexts {

// The help text of a mode ("Action", "Calculate", "Convert", "Physical Data",
// "Solve", "Settings" or "Evaluate", letter case ignored): its paragraphs, each
// followed by EndOfLine, with the mode's empty lines. Empty for any other text.
QString help(const QString &mode);

// The Directions text of a mode chosen on the mode menu (the six items, letter
// case ignored): header, line end, paragraphs. Empty for any other text.
QString directions(const QString &mode);

} // namespace helptexts

// The help answer of the current mode for a "?" or "help" (t as given):
// clipboard, log entry where the mode has one, then the beep. A drop also
// blinks the target in the modes that blink (`blink`); the expanded window's
// buttons never do.
void helpAnswer(Window1 &w, const QString &t, bool blink);

} // namespace vx
