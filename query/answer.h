#pragma once
// One road for a text to be answered in the current mode, whether it was
// dropped on the target or handed over by a button of the expanded window.
#include <QString>

namespace vx {

class Window1;

namespace query {

// Who hands the text over. They differ in little: a drop announces its help
// answers and conversions with a blink and may put a number onto the Convert
// page, while a button of the expanded window always converts to the
// clipboard, shows search results in the Search page's result list and passes
// an empty text on to the calculation field in Evaluate mode.
enum class Asker { Drop, Button };

void answer(Window1 &w, const QString &t, Asker who);

} // namespace query
} // namespace vx
