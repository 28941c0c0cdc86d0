// The saved-formula memory: "m" saves the calculation field's formula, "mr"
// recalls the saved ones in turn, and in Evaluate mode the list shows them,
// a click on one recalls it and "Delete" removes the checked ones.
#include "calculator/keypad.h"
#include "calculator/memory.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/window1.h"

namespace vx {

// "m"
void Window1::PushButton33_Action()
{
    // One formula, one line: line breaks inside it would make several
    // formulas of it when the file is read back.
    const memory::Line line{ReplaceLineEndings(EditField4->Text(), " ").toUtf8(), EndOfLine().toUtf8()};
    QByteArray content;
    QString reason;
    // A file that cannot be read is never replaced: the new formula would
    // be all it held.
    if (memory::readFile(content, reason) == memory::Read::Failed) {
        memory::reportReadFailure(reason);
        return;
    }
    // A last line without its line ending gets one, so that the new formula
    // does not run on from it.
    if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
        content += EndOfLine().toUtf8();
    // The row is added only once its line is in the file.
    if (!memory::writeFile(content + line.bytes + line.ending, reason)) {
        memory::reportWriteFailure(reason);
        return;
    }
    memory::addRow(Listbox3, line);
}

// "mr": formnumber is the line to show next. Empty lines are passed over, and
// after the last formula the first comes round again.
void Window1::PushButton34_Action()
{
    QByteArray content;
    QString reason;
    switch (memory::readFile(content, reason)) {
    case memory::Read::Missing:
        Services::get().msgBox(QStringLiteral("Nothing In Memory"));
        return;
    case memory::Read::Failed:
        memory::reportReadFailure(reason);
        return;
    case memory::Read::Ok:
        break;
    }
    const QList<memory::Line> lines = memory::splitLines(content);
    const qsizetype count = lines.size();
    const qsizetype first = (formnumber >= 1 && formnumber <= count) ? formnumber - 1 : 0;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = (first + k) % count;
        if (lines[i].bytes.isEmpty())
            continue;
        keypad::setCalculation(*this, memory::formula(lines[i]));
        formnumber = int(i) + 2;
        return;
    }
    // Nothing but empty lines.
    EditField4->setText(QString());
    formnumber = 1;
}

bool Window1::Listbox3_CellClick(int row, int column, int, int)
{
    if (column == 0 && row >= 0 && row < Listbox3->ListCount())
        keypad::setCalculation(*this, Listbox3->Cell(row, 0));
    return false;
}

// "Delete": the checked rows go, from the list and from the file at once, so
// that "mr" never brings back a deleted formula.
void Window1::PushButton46_Action()
{
    // The list lacks the formulas of a file it could not read, and writing
    // it back would lose them.
    if (const QString unread = memory::unreadReason(Listbox3); !unread.isEmpty()) {
        memory::reportReadFailure(unread);
        return;
    }
    const int count = Listbox3->ListCount();
    if (count == 0) {
        Services::get().msgBox(QStringLiteral("There are no items to delete"));
        return;
    }
    QList<bool> checked(count, false);
    for (int r = 0; r < count; ++r)
        checked[r] = Listbox3->CellCheck(r, 1);
    if (!checked.contains(true))
        return;
    QString reason;
    if (!memory::writeFile(memory::listContent(Listbox3, checked), reason)) {
        memory::reportWriteFailure(reason);
        return;
    }
    for (int r = count - 1; r >= 0; --r)
        if (checked[r])
            Listbox3->RemoveRow(r);
}

} // namespace vx
