// The physical-data search: the data file is read anew for every search, so a
// file replaced while the program runs is searched as it is now.
#include "platform/folders.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/resources.h"
#include "shell/window1.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace vx {
namespace {

const QString kMissing = QStringLiteral("Physical Data file is missing. See log at startup.");
const QString kUnreadable =
    QStringLiteral("Physical Data file 'physicaldata.txt' in the folder 'VLXSupport' could not be read.");

// The text of the first child node of the record's first element `name`.
QString firstText(const QDomElement &record, const QString &name)
{
    return record.firstChildElement(name).firstChild().nodeValue();
}

// Literal: the key holds the whole term. Smart: that, or the key holds every
// blank-separated piece of the term, anywhere and in any order. A term with
// nothing in it finds nothing.
bool matches(const QString &key, const QString &term, bool smart)
{
    if (InStr(key, term) > 0)
        return true;
    if (!smart)
        return false;
    bool any = false;
    for (const QString &piece : Split(term, " ")) {
        if (piece.isEmpty())
            continue;
        if (InStr(key, piece) == 0)
            return false;
        any = true;
    }
    return any;
}

// The search has no data: the clipboard and the log say why, and the short
// sound plays.
void reportNoData(Window1 &w, const QString &why)
{
    Services::get().setClipboardText(why);
    appendLog(w, why);
    if (const Sound *s = claves())
        s->Play();
}

} // namespace

void Window1::physical(const QString &s)
{
    // A file that is missing, or there but unreadable or not XML, gives
    // nothing to search.
    QFile file(folders::dataFolder() + "/physicaldata.txt");
    if (!file.exists()) {
        reportNoData(*this, kMissing);
        return;
    }
    QDomDocument xml;
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) ||
        !xml.setContent(ReplaceLineEndings(QString::fromUtf8(file.readAll()), EndOfLine()))) {
        reportNoData(*this, kUnreadable);
        return;
    }
    file.close();

    const bool smart = RadioButton5->Value();
    const QString tag = QStringLiteral("(") + Str(BevelButton1->MenuValue()) + "-";
    const QDomElement root = xml.documentElement();
    int i = 0;
    for (QDomElement record = root.firstChildElement("Category"); !record.isNull();
         record = record.nextSiblingElement("Category"), ++i) {
        const QString prefix = EditField1->Text().isEmpty() ? s : QStringLiteral("\t");
        if (!matches(firstText(record, "Key"), s, smart))
            continue;
        const QString value = ReplaceLineEndings(firstText(record, "Value"), EndOfLine());
        EditField1->setText(EditField1->Text() + EndOfLine() + prefix + ": " + value + "\t" + tag + Str(i) + ")");
    }
}

} // namespace vx
