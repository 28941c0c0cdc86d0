// ButtonAct, the expanded window's own way to ask: a text handed over by a
// button ("More Instructions", "Search") is answered in the current mode as a
// drop would be, on the road the two share (answer/); search results also
// fill the Search page's result list.
#include "shell/window1.h"

namespace vx {

void Window1::ButtonAct(const QString &s) { answer(s, Asker::Button); }

} // namespace vx
