#pragma once
// What the Search page offers the road that answers a search: the result list.
#include <QString>

namespace vx {

class Window1;

// Shows the search result buffer in the result list Listbox5, one line per
// row without its leading white space; the buffer's first line is empty, and
// so is the first row. An empty buffer empties the list.
void showResultRows(Window1 &w, const QString &buffer);

} // namespace vx
