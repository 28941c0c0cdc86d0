#include "shell/window1.h"

namespace vx {

void Window1::bindReferenceHandlers() {}

} // namespace vx
