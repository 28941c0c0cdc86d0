#include "shell/window1.h"

namespace vx {

void Window1::bindQueryHandlers() {}

} // namespace vx
