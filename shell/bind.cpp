// Binds the shell's handlers to their controls: the Settings page, the Log
// page's "Save", "More Instructions", the right-hand tabs and the Welcome page.
#include "shell/window1.h"

namespace vx {

// Binds each shell control's callback (Open, Action, Change, MouseDown, MouseUp) to a lambda that
// captures this window and calls the matching Window1 handler, so that an event on a control
// reaches the handler of the window that owns it. The lambdas hold a plain this pointer, so a
// control must not fire after its window is gone.
void Window1::bindShellHandlers()
{
    TabPanel1->Open = [this] { TabPanel1_Open(); };
    normbutton->Action = [this] { normbutton_Action(); };
    scibutton1->Action = [this] { scibutton1_Action(); };
    RadioButton3->Action = [this] { RadioButton3_Action(); };
    RadioButton4->Action = [this] { RadioButton4_Action(); };
    RadioButton1->Action = [this] { RadioButton1_Action(); };
    RadioButton2->Action = [this] { RadioButton2_Action(); };
    RadioButton5->Action = [this] { RadioButton5_Action(); };
    RadioButton6->Action = [this] { RadioButton6_Action(); };
    CheckBox1->Action = [this] { CheckBox1_Action(); };
    CheckBox2->Action = [this] { CheckBox2_Action(); };
    PushButton42->Action = [this] { PushButton42_Action(); };
    PushButton3->Action = [this] { PushButton3_Action(); };
    PushButton43->Action = [this] { PushButton43_Action(); };
    // The MouseDown lambdas pass the handler's result back to the control; MouseUp and Change
    // return nothing.
    TabPanel2->MouseDown = [this](int x, int y) { return TabPanel2_MouseDown(x, y); };
    TabPanel2->Change = [this] { TabPanel2_Change(); };
    TabPanel2->MouseUp = [this](int x, int y) { TabPanel2_MouseUp(x, y); };
    StaticText24->MouseDown = [this](int x, int y) { return StaticText24_MouseDown(x, y); };
    PushButton4->Action = [this] { PushButton4_Action(); };
    PushButton48->Action = [this] { PushButton48_Action(); };
}

} // namespace vx
