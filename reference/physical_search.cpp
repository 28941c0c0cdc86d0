// The physical-data search: the data file is read anew for every search, so a
// file replaced while the program runs is searched as it is now.
#include "platform/folders.h"
#include "platform/plainxml.h"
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

// Gathers the records from the nodes of the document, in order, whichever
// reader hands them over: of each of the root's Category elements, the first
// node inside its first Key and its first Value.
class RecordCollector {
public:
    explicit RecordCollector(QList<Record> &out) : m_out(out) {}

    void start(int depth, QStringView tag)
    {
        if (m_field) {
            node(depth - 1, {});
        } else if (depth == 2) {
            m_inRecord = tag == u"Category";
            if (m_inRecord)
                m_out.append(Record{});
            m_key = m_value = false;
        } else if (depth == 3 && m_inRecord && ((tag == u"Key" && !m_key) || (tag == u"Value" && !m_value))) {
            const bool isKey = tag == u"Key";
            (isKey ? m_key : m_value) = true;
            m_field = isKey ? &m_out.last().key : &m_out.last().value;
            m_first = true;
        }
    }
    void end(int depth)
    {
        if (depth == 3)
            m_field = nullptr;
        else if (depth == 2)
            m_inRecord = false;
    }
    // Whether a node standing in an element at `depth` may be the first of a
    // field.
    bool wantsNode(int depth) const { return m_field && m_first && depth == 3; }
    // A text, a comment or an instruction gives its text, anything else
    // nothing.
    void node(int depth, QStringView text)
    {
        if (!wantsNode(depth))
            return;
        *m_field = text.toString();
        m_first = false;
    }

private:
    QList<Record> &m_out;
    bool m_inRecord = false; // inside one of the root's Category elements
    bool m_key = false;      // the record's first Key has begun
    bool m_value = false;    // and its first Value
    QString *m_field = nullptr; // inside one of them, at any depth
    bool m_first = false;       // and its first node is still to come
};

// The records of the physical data: the root's Category elements, in file
// order. Read from the file in one pass, as a file of many thousands of
// records would take long to build as a document; false when the text is not
// well-formed XML.
bool readRecords(QFile &file, QList<Record> &out)
{
    const plainxml::FileBytes bytes(file);
    {
        RecordCollector records(out);
        const bool read = plainxml::scan(bytes.bytes(), [&](plainxml::Token token, int depth, QByteArrayView tag,
                                                            QByteArrayView raw) {
            if (token == plainxml::Token::StartElement) {
                records.start(depth, QString::fromLatin1(tag));
            } else if (token == plainxml::Token::EndElement) {
                records.end(depth);
            } else if (records.wantsNode(depth)) {
                const QString text = plainxml::decode(raw);
                if (plainxml::isTextNode(text))
                    records.node(depth, text);
            }
        });
        if (read)
            return true;
    }

    out.clear();
    RecordCollector records(out);
    BytesStream stream(bytes.bytes());
    QXmlStreamReader &r = stream.reader;
    int depth = 0; // of the element being read; the root is 1
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            records.start(++depth, r.qualifiedName());
            break;
        case QXmlStreamReader::EndElement:
            records.end(depth--);
            break;
        case QXmlStreamReader::Characters:
            if (isTextNode(r))
                records.node(depth, r.text());
            break;
        case QXmlStreamReader::Comment:
            records.node(depth, r.text());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            records.node(depth, r.processingInstructionData());
            break;
        case QXmlStreamReader::EntityReference:
            records.node(depth, {});
            break;
        default:
            break;
        }
    }
    return !r.hasError();
}

// Literal: the key holds the whole term. Smart: that, or the key holds every
// blank-separated piece of the term (`pieces`), anywhere and in any order. A
// term with nothing in it finds nothing.
bool matches(const QString &key, const QString &term, const QStringList *pieces)
{
    if (InStr(key, term) > 0)
        return true;
    if (!pieces)
        return false;
    bool any = false;
    for (const QString &piece : *pieces) {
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
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || !readRecords(file, records)) {
        reportNoData(*this, kUnreadable);
        return;
    }
    file.close();

    const bool smart = RadioButton5->Value();
    const QStringList pieces = smart ? Split(s, " ") : QStringList();
    const QString tag = QStringLiteral("(") + Str(BevelButton1->MenuValue()) + "-";
    // The answer is built here and added to EditField1 at once: the lines are
    // the same, and no handler runs on that field's changes.
    const bool first = EditField1->Text().isEmpty();
    QString found;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!matches(records.at(i).key, s, smart ? &pieces : nullptr))
            continue;
        const QString prefix = first && found.isEmpty() ? s : QStringLiteral("\t");
        found += EndOfLine() + prefix + ": " + ReplaceLineEndings(records.at(i).value, EndOfLine()) + "\t" + tag +
                 Str(std::int64_t(i)) + ")";
    }
    EditField1->AppendText(found);
}

} // namespace vx
