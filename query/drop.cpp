// The drop handler: a text dropped on the target is answered in the current
// mode, on the road it shares with the expanded window's buttons (answer/).
#include "shell/window1.h"

namespace vx {

void Window1::Event_DropObject(const DragItem &obj, int) { answer(obj.Text, Asker::Drop); }

} // namespace vx
