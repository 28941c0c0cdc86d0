// The physical-data search: the data file is read anew for every search, so a
// file replaced while the program runs is searched as it is now.
#include "platform/folders.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/xmlstream.h"
#include "shell/activitylog.h"
#include "shell/resources.h"
#include "shell/window1.h"

#include <QFile>
#include <QFileInfo>

namespace vx {
namespace {

const QString kMissing = QStringLiteral("Physical Data file is missing. See log at startup.");
const QString kUnreadable =
    QStringLiteral("Physical Data file 'physicaldata.txt' in the folder 'VLXSupport' could not be read.");

struct Record {
    QString key;   // the text of the first node in its first Key
    QString value; // the same of its first Value
};

// What the document holds as the first node inside the element just
// started: a text, a comment or an instruction gives its text, anything else
// nothing. Reads up to and including the element's end.
QString firstNodeText(QXmlStreamReader &r)
{
    QString text;
    bool first = true;
    readElement(r, [&](QXmlStreamReader::TokenType token, int depth) {
        if (depth != 1 || !first)
            return;
        if (isTextNode(r) || token == QXmlStreamReader::Comment)
            text = r.text().toString();
        else if (token == QXmlStreamReader::ProcessingInstruction)
            text = r.processingInstructionData().toString();
        else if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EntityReference)
            return;
        first = false;
    });
    return text;
}

// The records of the physical data: the root's Category elements, in file
// order. Read from the file as a stream, in one pass, as a file of many
// thousands of records would take long to build as a document or even to
// hold as a whole; false when the text is not well-formed XML.
bool readRecords(QIODevice *file, QList<Record> &out)
{
    QXmlStreamReader r(file);
    r.setNamespaceProcessing(false);
    int depth = 0;         // of the element being read; the root is 1
    bool inRecord = false; // inside one of the root's Category elements
    bool key = false;      // the record's first Key has been read
    bool value = false;    // and its first Value
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView tag = r.qualifiedName();
            if (depth == 2) {
                inRecord = tag == u"Category";
                if (inRecord)
                    out.append(Record{});
                key = value = false;
            } else if (depth == 3 && inRecord && ((tag == u"Key" && !key) || (tag == u"Value" && !value))) {
                const bool isKey = tag == u"Key";
                (isKey ? key : value) = true;
                (isKey ? out.last().key : out.last().value) = firstNodeText(r);
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                inRecord = false;
            --depth;
            break;
        default:
            break;
        }
    }
    return !r.hasError();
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
    QList<Record> records;
    // The reader itself takes every line ending in the file as a line feed.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || !readRecords(&file, records)) {
        reportNoData(*this, kUnreadable);
        return;
    }
    file.close();

    const bool smart = RadioButton5->Value();
    const QString tag = QStringLiteral("(") + Str(BevelButton1->MenuValue()) + "-";
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString prefix = EditField1->Text().isEmpty() ? s : QStringLiteral("\t");
        if (!matches(records.at(i).key, s, smart))
            continue;
        const QString value = ReplaceLineEndings(records.at(i).value, EndOfLine());
        EditField1->AppendText(EndOfLine() + prefix + ": " + value + "\t" + tag + Str(std::int64_t(i)) + ")");
    }
}

} // namespace vx
