#include "shell/window1.h"

namespace vx {

void Window1::bindReferenceHandlers()
{
    PopupMenu2->Open = [this] { PopupMenu2_Open(); };
    PopupMenu2->Change = [this] { PopupMenu2_Change(); };
    popconvert->Change = [this] { popconvert_Change(); };
    popconvert->MouseDown = [this](int x, int y) { return popconvert_MouseDown(x, y); };
    popconvert->MouseExit = [this] { popconvert_MouseExit(); };
    Listbox1->CellClick = [this](int r, int c, int x, int y) { return Listbox1_CellClick(r, c, x, y); };
    Listbox2->CellClick = [this](int r, int c, int x, int y) { return Listbox2_CellClick(r, c, x, y); };
    TabPanel2->Open = [this] { TabPanel2_Open(); };
    PushButton44->Action = [this] { PushButton44_Action(); };
    RadioButton7->Action = [this] { RadioButton7_Action(); };
    RadioButton8->Action = [this] { RadioButton8_Action(); };
    RadioButton9->Action = [this] { RadioButton9_Action(); };
}

} // namespace vx
