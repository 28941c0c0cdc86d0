#pragma once
// The expanded window's own way to ask: a text handed over by a button
// ("More Instructions", "Search") is answered in the current mode as a drop
// would be; search results are also shown row by row on the Search page.
#include <QString>

namespace vx {

class Window1;

namespace calculator {

// Shows the search result buffer in the result list Listbox5, one line per
// row without its leading white space; the buffer's first line is empty, and
// so is the first row. An empty buffer empties the list.
void showResultRows(Window1 &w, const QString &buffer);

} // namespace calculator
} // namespace vx
