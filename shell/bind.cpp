#include "shell/window1.h"

namespace vx {

void Window1::bindShellHandlers()
{
    TabPanel1->Open = [this] { TabPanel1_Open(); };
}

} // namespace vx
