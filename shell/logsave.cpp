// The Log page's "Save": the whole activity log is appended to the day's file
// in the program's folder.
#include "platform/folders.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/dates.h"
#include "shell/window1.h"

#include <QFile>

namespace vx {
namespace {

// Appends text to the file by writing old and new content to a temporary
// file that then replaces it, so a failure never damages what was saved.
bool appendWhole(const QString &path, const QByteArray &text, QString *error)
{
    QByteArray old;
    QFile in(path);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly)) {
            *error = in.errorString();
            return false;
        }
        old = in.readAll();
        in.close();
    }
    return saveWholeFile(path, old + text, error);
}

} // namespace

void Window1::PushButton3_Action()
{
    const QDateTime named = dates::now();
    const QDateTime stamped = dates::now();
    const QString line = "--Log Saved at " + dates::ShortTime(stamped);
    // The saved copy ends with the line that dates it; the log itself gets
    // that line only once the copy is safely written.
    const QString text = ReplaceLineEndings(EditField2->Text() + line + EndOfLine(), EndOfLine());
    const QString path =
        folders::applicationFolder() + "/VLLog" + ReplaceAll(dates::ShortDate(named), "/", "-") + ".txt";
    QString error;
    if (appendWhole(path, text.toUtf8(), &error))
        appendLog(*this, line);
    else
        appendLog(*this, "--Log could not be saved to " + path + ": " + error);
}

} // namespace vx
