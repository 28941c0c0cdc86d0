// The saved-formula list and its file: the list is filled from VLmemory.txt
// when the window opens and written back when it closes.
#include "calculator/memory.h"
#include "platform/folders.h"
#include "platform/savefile.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/window1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vx {

namespace {

// A row's own bytes and line ending, kept on its formula cell.
constexpr int kBytesRole = Qt::UserRole;
constexpr int kEndingRole = Qt::UserRole + 1;
const char *const kUnreadable = "vx_memoryFileUnreadable";

} // namespace

QString memory::path() { return folders::applicationFolder() + "/VLmemory.txt"; }

QList<memory::Line> memory::splitLines(const QByteArray &content)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c != '\n' && c != '\r')
            continue;
        const qsizetype endingSize = (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ? 2 : 1;
        lines.append({content.mid(start, i - start), content.mid(i, endingSize)});
        i += endingSize - 1;
        start = i + 1;
    }
    // The text after the last line ending is a line of its own, and so is
    // a file of no bytes at all.
    if (start < content.size() || content.isEmpty())
        lines.append({content.mid(start), QByteArray()});
    return lines;
}

QString memory::formula(const Line &line) { return QString::fromUtf8(line.bytes); }

memory::Read memory::readFile(QByteArray &content, QString &reason)
{
    QFile file(path());
    if (!file.exists())
        return Read::Missing;
    if (QFileInfo(file).isDir()) {
        reason = QStringLiteral("it is a folder");
        return Read::Failed;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return Read::Failed;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return Read::Failed;
    }
    return Read::Ok;
}

bool memory::writeFile(const QByteArray &content, QString &reason)
{
    return saveWholeFile(path(), content, &reason);
}

void memory::reportReadFailure(const QString &reason)
{
    Services::get().msgBox(QDir::toNativeSeparators(path()) + " could not be read: " + reason);
}

void memory::reportWriteFailure(const QString &reason)
{
    Services::get().msgBox(QDir::toNativeSeparators(path()) + " could not be written: " + reason);
}

void memory::addRow(Listbox *list, const Line &line)
{
    list->AddRow(formula(line));
    QTableWidgetItem *cell = list->item(list->ListCount() - 1, 0);
    cell->setData(kBytesRole, line.bytes);
    cell->setData(kEndingRole, line.ending);
}

QByteArray memory::listContent(const Listbox *list, const QList<bool> &skip)
{
    QList<Line> lines;
    for (int r = 0; r < list->ListCount(); ++r) {
        if (r < skip.size() && skip[r])
            continue;
        const QTableWidgetItem *cell = list->item(r, 0);
        const QString text = list->Cell(r, 0);
        const QVariant bytes = cell ? cell->data(kBytesRole) : QVariant();
        // A row read from the file goes back with its own bytes, as long as
        // it still shows what they say; any other row as UTF-8.
        if (bytes.isValid() && QString::fromUtf8(bytes.toByteArray()) == text)
            lines.append({bytes.toByteArray(), cell->data(kEndingRole).toByteArray()});
        else
            lines.append({text.toUtf8(), EndOfLine().toUtf8()});
    }
    QByteArray content;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        content += lines[i].bytes;
        // A line without its ending (the last of a file that had none) needs
        // one once another follows; the empty row of a file of zero bytes
        // is no line at all.
        if (!lines[i].ending.isEmpty())
            content += lines[i].ending;
        else if (i + 1 < lines.size() && !lines[i].bytes.isEmpty())
            content += EndOfLine().toUtf8();
    }
    return content;
}

QString memory::unreadReason(const Listbox *list) { return list->property(kUnreadable).toString(); }

void memory::setUnreadReason(Listbox *list, const QString &reason) { list->setProperty(kUnreadable, reason); }

QString memory::openingLogLine(const Listbox *list)
{
    const QString reason = unreadReason(list);
    if (reason.isEmpty())
        return {};
    return "Saved Formulas not loaded" + EndOfLine() +
           "The file 'VLmemory.txt' in the folder containing this application could not be read: " + reason;
}

void Window1::Listbox3_Open()
{
    Listbox3->setColumnType(0, 0);
    Listbox3->setColumnType(1, 2);
    QByteArray content;
    QString reason;
    switch (memory::readFile(content, reason)) {
    case memory::Read::Missing:
        return;
    case memory::Read::Failed:
        // The file stays as it is until it can be read.
        memory::setUnreadReason(Listbox3, reason.isEmpty() ? QStringLiteral("unknown error") : reason);
        return;
    case memory::Read::Ok:
        break;
    }
    // A file of no bytes holds no formula: deleting the last one leaves it so.
    if (content.isEmpty())
        return;
    for (const memory::Line &line : memory::splitLines(content))
        memory::addRow(Listbox3, line);
}

void Window1::Listbox3_Close()
{
    if (!memory::unreadReason(Listbox3).isEmpty())
        return;
    QByteArray current;
    QString reason;
    const memory::Read read = memory::readFile(current, reason);
    // A file that cannot be read now may hold more than the list: it stays.
    if (read == memory::Read::Failed) {
        memory::reportReadFailure(reason);
        return;
    }
    // An empty list still empties an existing file, so that formulas deleted
    // from the list stay deleted.
    if (Listbox3->ListCount() == 0 && read == memory::Read::Missing)
        return;
    const QByteArray content = memory::listContent(Listbox3);
    // Unchanged formulas leave the file alone, to the byte.
    if (read == memory::Read::Ok && content == current)
        return;
    if (!memory::writeFile(content, reason))
        memory::reportWriteFailure(reason);
}

} // namespace vx
