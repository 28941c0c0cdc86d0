// The saved-formula list and its file: the list is filled from VLmemory.txt
// when the window opens and written back when it closes.
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/window1.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vx {
namespace {

QString memoryPath() { return folders::applicationFolder() + "/VLmemory.txt"; }

// Set on the list when the file existed but could not be read: writing the
// list back would then replace formulas the list never held.
const char *const kUnreadable = "vx_memoryFileUnreadable";

} // namespace

void Window1::Listbox3_Open()
{
    Listbox3->setColumnType(0, 0);
    Listbox3->setColumnType(1, 2);
    const QString path = memoryPath();
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Listbox3->setProperty(kUnreadable, true);
        return;
    }
    QString text = ReplaceLineEndings(QString::fromUtf8(file.readAll()), EndOfLine());
    file.close();
    // One row per line; a file of no lines at all (zero bytes) still gives
    // one empty row, as reading a line at its end gives an empty one.
    if (text.endsWith(EndOfLine()))
        text.chop(EndOfLine().size());
    for (const QString &line : text.split(EndOfLine()))
        Listbox3->AddRow(line);
}

void Window1::Listbox3_Close()
{
    if (Listbox3->property(kUnreadable).toBool())
        return;
    const QString path = memoryPath();
    // An empty list still empties an existing file, so that formulas deleted
    // from the list stay deleted.
    if (Listbox3->ListCount() == 0 && !QFileInfo::exists(path))
        return;
    QString text;
    for (int r = 0; r < Listbox3->ListCount(); ++r)
        text += Listbox3->Cell(r, 0) + EndOfLine();
    // Written whole to a temporary file and then renamed into place: a failed
    // write leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(text.toUtf8());
    file.commit();
}

} // namespace vx
