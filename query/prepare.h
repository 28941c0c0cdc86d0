#pragma once
// The text preparation with the window's settings, for every path that turns
// a text into an expression (the "=" key, drops, the expanded window).
#include "platform/splicedtext.h"
#include "query/textprep.h"

#include <QString>
#include <optional>

namespace vx {

class Window1;

namespace query {

// The expression cleaning: blanks and commas removed; with "Purge Pretty" the
// typographic replacements and, when they changed the text, the log line
// "Unprettfied: "; "x10" made "e"; and in Convert mode, unless the category is
// "Number", the text reduced to the number it begins with.
QString cleanExpression(Window1 &w, const QString &s);

// The number that the "=" key converts in Convert mode when the calculation
// field holds t: the values put in, the text cleaned and read as the number
// it begins with. Nothing is logged.
double convertedNumber(Window1 &w, const QString &t);

// The calculate rewrites with the Log and Trig settings; the answer will carry
// no unit, so `unt` becomes " ".
SplicedText calculateRewrites(Window1 &w, const QString &s);

// The cleaning and the calculate rewrites of a formula with long values, each
// value prepared once; nothing when it must be prepared written out.
std::optional<SplicedText> calculateSpliced(Window1 &w, const textprep::Substitution &s);

} // namespace query
} // namespace vx
