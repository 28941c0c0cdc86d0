#pragma once
// What the conversion routines' callers share.
#include <QString>

namespace vx {

class Window1;

// Whether a conversion with a factor is chosen (the conversion menu's text
// names one, with "->", and its convert value is not empty). When none is
// (the conversion data could not be loaded, or the conversion has no factor)
// it says so in the activity log: a bare number is no conversion's answer.
bool conversionChosen(Window1 &w);

// Converts the cleaned number text s with the default conversion of the
// Settings page: a number base at once, a temperature or a factor through the
// expression runner, which `blink` announces before it runs (a drop's way).
// Returns whether the expression runner ran.
bool applyDefaultConversion(Window1 &w, const QString &s, bool blink);

} // namespace vx
