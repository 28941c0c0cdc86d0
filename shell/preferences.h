#pragma once
// The preferences file "VLXPreferences": one line of eight ";"-separated
// fields that "Save Preferences" writes and the window's opening reads back.
#include <QIODevice>
#include <QString>

namespace vx {

class Window1;

namespace preferences {

// The file in the user's preferences folder.
QString path();
// The record of the Settings page's controls as they are now.
QString compose(const Window1 &w);
// Sets the Settings page's controls from a record; each control that changes
// runs its handler, so the handlers' log lines follow in field order.
void apply(Window1 &w, const QString &record);
// Writes the record, replacing the file whole; on failure the previous file
// is kept and `error` says why.
bool write(const QString &record, QString *error);
// The record as the window's opening uses it: the first line of the text
// that `in` gives, up to the end of its eighth field (what follows that field
// is ignored, and is not read). A field longer than the restore reads of it
// comes back short, meaning the same to it.
QString readRecord(QIODevice &in);
// The record of the file; false when there is no file or it cannot be read.
bool read(QString *record);

} // namespace preferences
} // namespace vx
