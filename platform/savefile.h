#pragma once
// Writing a whole file safely.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace vx {

// Makes `bytes` the whole content of the file at `path`. They go to a
// temporary file that replaces the old one only once every byte is written,
// so a failure (a full disk, a folder that cannot be written) leaves the old
// file as it was; `error` then says why.
bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Removes from `folder` what saves cut short left there (the program killed
// while it wrote): the temporary files named after a file whose whole name
// `ownName` matches, followed by a dot and six letters. Nothing else goes,
// neither other files nor folders nor links of such names.
void removeInterruptedSaves(const QString &folder, const QRegularExpression &ownName);

} // namespace vx
