// Binds the handlers of the conversion, Solve and Search controls: the
// choosers and their lists, the Convert page, the solvers and the Search page.
#include "shell/window1.h"

namespace vx {

// Each control event below gets a lambda that captures this and calls the member handler of the
// same name. Every control pointer is dereferenced here, so all of them must exist before this
// runs, and the window must outlive any call of these lambdas.
void Window1::bindReferenceHandlers()
{
    PopupMenu2->Open = [this] { PopupMenu2_Open(); };
    PopupMenu2->Change = [this] { PopupMenu2_Change(); };
    popconvert->Change = [this] { popconvert_Change(); };
    // The pointer coordinates pass through unchanged, and the handler's result goes back to the
    // caller of MouseDown.
    popconvert->MouseDown = [this](int x, int y) { return popconvert_MouseDown(x, y); };
    popconvert->MouseExit = [this] { popconvert_MouseExit(); };
    // Row, column and click position are forwarded, and the handler's result is returned to the
    // list.
    Listbox1->CellClick = [this](int r, int c, int x, int y) { return Listbox1_CellClick(r, c, x, y); };
    Listbox2->CellClick = [this](int r, int c, int x, int y) { return Listbox2_CellClick(r, c, x, y); };
    TabPanel2->Open = [this] { TabPanel2_Open(); };
    PushButton44->Action = [this] { PushButton44_Action(); };
    RadioButton7->Action = [this] { RadioButton7_Action(); };
    RadioButton8->Action = [this] { RadioButton8_Action(); };
    RadioButton9->Action = [this] { RadioButton9_Action(); };
    PushButton41->Action = [this] { PushButton41_Action(); };
    // Each of the three fields calls only its own handler when its text changes.
    EditA->TextChange = [this] { EditA_TextChange(); };
    EditB->TextChange = [this] { EditB_TextChange(); };
    EditC->TextChange = [this] { EditC_TextChange(); };
    PushButton45->Action = [this] { PushButton45_Action(); };
    // The key text is passed on, and the handler's return value is handed back to the field.
    A1->KeyDown = [this](const QString &k) { return A1_KeyDown(k); };
    B1->KeyDown = [this](const QString &k) { return B1_KeyDown(k); };
    C1->KeyDown = [this](const QString &k) { return C1_KeyDown(k); };
    D2->KeyDown = [this](const QString &k) { return D2_KeyDown(k); };
    E2->KeyDown = [this](const QString &k) { return E2_KeyDown(k); };
    F2->KeyDown = [this](const QString &k) { return F2_KeyDown(k); };
    Listbox4->CellClick = [this](int r, int c, int x, int y) { return Listbox4_CellClick(r, c, x, y); };
    PopupMenu1->Change = [this] { PopupMenu1_Change(); };
    PushButton47->Action = [this] { PushButton47_Action(); };
    Listbox5->CellClick = [this](int r, int c, int x, int y) { return Listbox5_CellClick(r, c, x, y); };
}

} // namespace vx
