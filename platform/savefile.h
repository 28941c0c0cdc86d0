#pragma once
// Writing a whole file safely.
#include <QByteArray>
#include <QString>

namespace vx {

// Makes `bytes` the whole content of the file at `path`. They go to a
// temporary file that replaces the old one only once every byte is written,
// so a failure (a full disk, a folder that cannot be written) leaves the old
// file as it was; `error` then says why.
bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace vx
