#include "shell/window1.h"

namespace vx {

void Window1::bindCalculatorHandlers()
{
    Listbox3->Open = [this] { Listbox3_Open(); };
    Listbox3->Close = [this] { Listbox3_Close(); };
}

} // namespace vx
