#pragma once
// Shared checks of the conversion routines' callers.

namespace vx {

class Window1;

// Whether a conversion with a factor is chosen (the conversion menu's text
// names one, with "->", and its convert value is not empty). When none is
// (the conversion data could not be loaded, or the conversion has no factor)
// it says so in the activity log: a bare number is no conversion's answer.
bool conversionChosen(Window1 &w);

} // namespace vx
