#pragma once
// The saved-formula file VLmemory.txt, one formula a line, and the rows of the
// saved-formula list that mirror it. The file is kept byte for byte: a row
// read from it remembers its line's bytes and line ending, so that writing
// the list back gives the user's bytes again, whatever their encoding.
#include <QByteArray>
#include <QList>
#include <QString>

namespace vx {
class Listbox;
}

namespace vx::memory {

// One line of the file: its bytes and the line ending after them ("\n",
// "\r\n", "\r", or none for a last line without one).
struct Line {
    QByteArray bytes;
    QByteArray ending;
};

QString path();

// The file's lines in order; a file of zero bytes is one empty line (but
// lists no row).
QList<Line> splitLines(const QByteArray &content);
// A line as the formula the calculation field shows.
QString formula(const Line &line);

enum class Read { Ok, Missing, Failed };
Read readFile(QByteArray &content, QString &reason);
// Replaces the file whole: the new content goes to a temporary file that is
// then renamed into place, so a failed write leaves the file as it was.
bool writeFile(const QByteArray &content, QString &reason);
// Tells the user that the file could not be read or written, and why.
void reportReadFailure(const QString &reason);
void reportWriteFailure(const QString &reason);

// Adds a row for a line at the end of the list.
void addRow(Listbox *list, const Line &line);
// The file's content as the list's rows give it, leaving out the rows whose
// `skip` entry is true (when given).
QByteArray listContent(const Listbox *list, const QList<bool> &skip = {});
// Why the file could not be read when the list was to be filled from it;
// empty when the list holds the file (or there was none). Writing such a
// list would replace formulas it never held.
QString unreadReason(const Listbox *list);
void setUnreadReason(Listbox *list, const QString &reason);
// The activity log's line at the window's opening about a file that could
// not be read; empty when there is nothing to say.
QString openingLogLine(const Listbox *list);

} // namespace vx::memory
