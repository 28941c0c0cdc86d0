#pragma once
// The "=" key's work, for a text given in place of the calculation field's,
// and the default conversion that it and the answer road apply.
#include <QString>

namespace vx {

class Window1;

namespace query {

// What a press of "=" does with the calculation field holding `text`. The
// field is only ever set to what the press leaves there (the formula and
// ":"): a long value dropped behind a formula would be laid out in the field
// only to be taken out again.
void pressEquals(Window1 &w, const QString &text);

// Converts the cleaned number text s with the default conversion of the
// Settings page: a number base at once, a temperature or a factor through the
// expression runner, which `blink` announces before it runs (a drop's way).
// Returns whether the expression runner ran. A factor conversion with none
// chosen (the conversion data could not be loaded, or the conversion has no
// factor) says so in the activity log: a bare number is no conversion's answer.
bool applyDefaultConversion(Window1 &w, const QString &s, bool blink);

} // namespace query
} // namespace vx
