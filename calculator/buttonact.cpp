#include "calculator/buttonact.h"

#include "platform/text.h"
#include "query/answer.h"
#include "shell/window1.h"

namespace vx {

void calculator::showResultRows(Window1 &w, const QString &buffer)
{
    Listbox *list = w.Listbox5;
    // One repaint for the whole list, however many rows the search found.
    list->setUpdatesEnabled(false);
    list->DeleteAllRows();
    if (!buffer.isEmpty()) {
        for (const QString &line : buffer.split(EndOfLine()))
            list->AddRow(LTrim(line));
    }
    list->setUpdatesEnabled(true);
}

void Window1::ButtonAct(const QString &s) { query::answer(*this, s, query::Asker::Button); }

} // namespace vx
