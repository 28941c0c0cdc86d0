// Binds the query engine's handlers to their controls: "RUN", the blink's
// timer, the "=" key, the answer field, the mode menu, the target and Back.
#include "shell/window1.h"

namespace vx {

void Window1::bindQueryHandlers()
{
    PushButton1->Action = [this] { PushButton1_Action(); };
    Timer1->Action = [this] { Timer1_Action(); };
    PushButton40->Action = [this] { PushButton40_Action(); };
    EditField5->TextChange = [this] { EditField5_TextChange(); };
    BevelButton1->Open = [this] { BevelButton1_Open(); };
    BevelButton1->Action = [this] { BevelButton1_Action(); };
    ImageWell1->MouseDown = [this](int x, int y) { return ImageWell1_MouseDown(x, y); };
    PushButton2->Action = [this] { PushButton2_Action(); };
}

} // namespace vx
