#include "shell/window1.h"

namespace vx {

// The window's opening: it ends as the 64 x 96 target.
void Window1::Event_Open()
{
    wincon = 0;
    setSize(64, 96);
}

} // namespace vx
