#include "shell/window1.h"

namespace vx {

// Text dropped on the target. Answering it comes with the query engine.
void Window1::Event_DropObject(const DragItem &, int) {}

} // namespace vx
