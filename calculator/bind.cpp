// Binds the calculator's handlers to their controls: the keypad, "m", "mr",
// "Delete" and the saved-formula list.
#include "calculator/keypad.h"
#include "shell/window1.h"

namespace vx {

void Window1::bindCalculatorHandlers()
{
    // The keys that add a text share one behaviour; only their text differs.
    for (const keypad::AppendKey &k : keypad::appendKeys)
        (this->*k.key)->Action = [this, text = QString::fromUtf8(k.text)] { keypad::append(*this, text); };
    PushButton35->Action = [this] { PushButton35_Action(); };
    PushButton38->Action = [this] { PushButton38_Action(); };
    PushButton39->Action = [this] { PushButton39_Action(); };
    PushButton33->Action = [this] { PushButton33_Action(); };
    PushButton34->Action = [this] { PushButton34_Action(); };
    PushButton46->Action = [this] { PushButton46_Action(); };
    Listbox3->Open = [this] { Listbox3_Open(); };
    Listbox3->Close = [this] { Listbox3_Close(); };
    Listbox3->CellClick = [this](int row, int column, int x, int y) { return Listbox3_CellClick(row, column, x, y); };
}

} // namespace vx
