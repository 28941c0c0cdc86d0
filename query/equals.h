#pragma once
// The "=" key's work, for a text given in place of the calculation field's.
#include <QString>

namespace vx {

class Window1;

namespace query {

// What a press of "=" does with the calculation field holding `text`. The
// field is only ever set to what the press leaves there (the formula and
// ":"): a long value dropped behind a formula would be laid out in the field
// only to be taken out again.
void pressEquals(Window1 &w, const QString &text);

} // namespace query
} // namespace vx
