#include "platform/savefile.h"

#include <QSaveFile>

namespace vx {

bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // A full disk can take part of the bytes and still let the commit
    // succeed: the flush is what reports it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace vx
