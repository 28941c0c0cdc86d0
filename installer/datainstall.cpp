// The install steps: the carried data texts, their line ends, the check that
// each is XML, and writing both files so that a failure leaves the folder as
// it was.
#include "datainstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one; carriedText calls
// it before each read.
static void initCarriedData()
{
    // The resource lives in a static library; this keeps the linker from
    // dropping it.
    Q_INIT_RESOURCE(installerdata);
}

namespace vlxinst {

QString carriedText(const QString &fileName)
{
    initCarriedData();
    QFile f(QStringLiteral(":/data/") + fileName);
    // A resource that cannot be opened gives an empty text, not an error; only the XML check that
    // follows rejects it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString appDataFolder()
{
    // installDataFiles reports an empty result as a folder that could not be found.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString withPlatformLineEnds(const QString &text)
{
    QString s = text;
    // CR LF goes first so that it becomes a single "\n": "a\r\nb" gives "a\nb", where turning each
    // CR first would give "a\n\nb". A lone CR left over then becomes "\n" too.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

bool reserialize(const QString &text, QByteArray *out, QString *error)
{
    QByteArray result;
    QXmlStreamReader reader(text);
    QXmlStreamWriter writer(&result);
    // The text is copied token by token; the loop stops at the first parse error, and the partial
    // result is then dropped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("%1 (line %2, column %3)")
                         .arg(reader.errorString())
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber());
        return false;
    }
    // Either pointer may be null; *out is set only on success, and *error only on failure.
    if (out)
        *out = result;
    return true;
}

namespace {

// Holds a target path and the QSaveFile whose temporary file replaces it on commit. A QSaveFile
// that is destroyed without a commit throws its temporary file away.
struct PendingFile {
    QString path;
    std::unique_ptr<QSaveFile> file;
};

QString describe(const QFileDevice &f)
{
    // Falls back to fixed words so that a message never ends in an empty reason.
    return f.errorString().isEmpty() ? QStringLiteral("unknown error") : f.errorString();
}

} // namespace

InstallResult installDataFiles(const QString &appData, const QString &physicalText,
                               const QString &convertText)
{
    InstallResult r;
    if (appData.isEmpty()) {
        r.message = QStringLiteral("The application-data folder could not be found.");
        return r;
    }

    // Both texts are checked before anything touches the disk.
    QByteArray physBytes, convBytes;
    QString err;
    // The physical-data text is checked first, so with both texts broken only its error is
    // reported.
    if (!reserialize(withPlatformLineEnds(physicalText), &physBytes, &err)) {
        r.message = QStringLiteral("The carried text of %1 is not valid XML: %2").arg(QLatin1String(kPhysicalFile), err);
        return r;
    }
    if (!reserialize(withPlatformLineEnds(convertText), &convBytes, &err)) {
        r.message = QStringLiteral("The carried text of %1 is not valid XML: %2").arg(QLatin1String(kConvertFile), err);
        return r;
    }

    const QString folder = QDir(appData).filePath(QLatin1String(kFolderName));
    // mkpath also succeeds when the folder already exists; the isDir check turns away a path that
    // names something else.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        r.message = QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder));
        return r;
    }

    PendingFile files[2] = {{QDir(folder).filePath(QLatin1String(kPhysicalFile)), nullptr},
                            {QDir(folder).filePath(QLatin1String(kConvertFile)), nullptr}};
    const QByteArray *contents[2] = {&physBytes, &convBytes};

    // Write both temporary files completely before either replaces anything.
    for (int i = 0; i < 2; ++i) {
        files[i].file = std::make_unique<QSaveFile>(files[i].path);
        // Without the direct-write fallback, a folder where no temporary file can be made makes
        // open fail, instead of writing straight into the target.
        files[i].file->setDirectWriteFallback(false);
        QSaveFile &f = *files[i].file;
        // A short write counts as a failure, as does a failed open or flush.
        if (!f.open(QIODevice::WriteOnly) || f.write(*contents[i]) != contents[i]->size() || !f.flush()) {
            r.message = QStringLiteral("%1 could not be written: %2")
                            .arg(QDir::toNativeSeparators(files[i].path), describe(f));
            return r; // the QSaveFiles discard their temporary files
        }
    }

    // What the first rename replaces, in case the second one fails.
    QFile old(files[0].path);
    const bool hadOld = old.exists();
    QByteArray oldBytes;
    // The old bytes are read before any commit, because after the first commit they are gone.
    if (hadOld) {
        if (!old.open(QIODevice::ReadOnly)) {
            r.message = QStringLiteral("%1 could not be read: %2")
                            .arg(QDir::toNativeSeparators(files[0].path), describe(old));
            return r;
        }
        oldBytes = old.readAll();
        old.close();
    }

    // Each commit renames its temporary file over the target.
    if (!files[0].file->commit()) {
        r.message = QStringLiteral("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(files[0].path), describe(*files[0].file));
        return r;
    }
    if (!files[1].file->commit()) {
        r.message = QStringLiteral("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(files[1].path), describe(*files[1].file));
        // The first file is put back with its old bytes, or removed when there was none; the
        // returned message still names the second file.
        if (hadOld) {
            QSaveFile back(files[0].path);
            if (back.open(QIODevice::WriteOnly))
                back.write(oldBytes);
            back.commit();
        } else {
            QFile::remove(files[0].path);
        }
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace vlxinst
