// The Search page: a search text built from the primary terms and their
// optional phrases, or typed, is run by "Search"; its result rows are shown in
// the result list, and a result row clicked is copied into the details area.
#include "reference/search_page.h"

#include "platform/services.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/links.h"
#include "shell/window1.h"

namespace vx {

bool Window1::Listbox4_CellClick(int row, int column, int, int)
{
    const QString t = Listbox4->Cell(row, column);
    TextField3->setText(t);
    const QString e = knum3.value(row);
    const QString term = NthField(e, ":", 1);
    if (Same(t, term)) {
        PopupMenu1->DeleteAllRows();
        PopupMenu1->AddRow("Optional Adds");
        // The phrases follow the first ":", each ended by ";", so the last
        // field is empty and offers nothing.
        const QString phrases = e.mid(e.indexOf(':') + 1);
        const int n = CountFields(e, ";");
        for (int i = 1; i < n; ++i)
            PopupMenu1->AddRow(NthField(phrases, ";", i));
        PopupMenu1->setListIndex(0);
    } else {
        appendLog(*this, "### Error in Search no match: " + t + " and " + term);
        TextArea7->setText("Possible Error" + EndOfLine() + "No Optional Ads available" + EndOfLine() +
                           "Please Save and Send Log File to" + EndOfLine() + links::kSupportMail);
    }
    return false;
}

void Window1::PopupMenu1_Change()
{
    // Row 0 is the menu's title, no phrase.
    if (PopupMenu1->ListIndex() < 1)
        return;
    if (!Services::get().shiftKey()) {
        TextField3->setText(TextField3->Text() + " " + PopupMenu1->Text());
    } else {
        TextField3->setText(PopupMenu1->Text());
        PushButton47->Push();
    }
}

void Window1::PushButton47_Action()
{
    ButtonAct(TextField3->Text());
    TextArea7->setText(QString());
}

void showResultRows(Window1 &w, const QString &buffer)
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

bool Window1::Listbox5_CellClick(int row, int column, int, int)
{
    TextArea7->setText(TextArea7->Text() + EndOfLine() + Listbox5->Cell(row, column));
    return false;
}

} // namespace vx
