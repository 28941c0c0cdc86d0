// Writing a whole file through a temporary one, and clearing away the
// temporary files of saves cut short.
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

void removeInterruptedSaves(const QString &folder, const QRegularExpression &ownName)
{
    // An empty path would be the working folder, which is not the program's.
    if (folder.isEmpty())
        return;
    // QSaveFile writes to the file's name with "." and six random letters.
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
    const QRegularExpression own(QRegularExpression::anchoredPattern(ownName.pattern()), ownName.patternOptions());
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.??????")});
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &f : dir.entryInfoList()) {
        const QRegularExpressionMatch m = temporary.match(f.fileName());
        if (m.hasMatch() && own.match(m.captured(1)).hasMatch())
            QFile::remove(f.filePath());
    }
}

} // namespace vx
