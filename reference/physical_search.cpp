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
#include <QStringView>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vx {
namespace {

const QString kMissing = QStringLiteral("Physical Data file is missing. See log at startup.");
const QString kUnreadable =
    QStringLiteral("Physical Data file 'physicaldata.txt' in the folder 'VLXSupport' could not be read.");

struct Record {
    QString key;   // the text of the first node in its first Key
    QString value; // the same of its first Value
};

// What a record's key is matched against. Literal: the key holds the whole
// term. Smart: that, or the key holds every blank-separated piece of the term,
// anywhere and in any order. A term with nothing in it finds nothing. The
// term and its pieces are prepared once for the search, not for each record,
// and a piece that comes again is kept once: it would find what it found the
// first time, and a long term of a few pieces repeated would otherwise cost
// its length times the records, and memory for every copy. The pieces met are
// told apart by the standard library's string hash, which costs a few
// nanoseconds a piece on any processor, where Qt's seeded one costs a hundred
// times that on some.
struct Match {
    TextFinder term;
    std::vector<TextFinder> pieces; // the pieces that are not empty, each once; none when literal

    Match(const QString &s, bool smart) : term(s)
    {
        if (!smart)
            return;
        std::unordered_set<std::u16string_view> seen; // views into s
        for (const QStringView piece : QStringView(s).tokenize(u' ', Qt::SkipEmptyParts))
            if (seen.emplace(piece.utf16(), std::size_t(piece.size())).second)
                pieces.emplace_back(piece.toString());
    }

    bool operator()(const QString &key) const
    {
        if (term.in(key) > 0)
            return true;
        if (pieces.empty())
            return false;
        for (const TextFinder &piece : pieces)
            if (piece.in(key) == 0)
                return false;
        return true;
    }
};

// The answer of a search, built as the records are read: a result line for
// each record that the term matches.
struct Hits {
    const QString &term;
    const Match &matches;
    QString tag;               // "(" + the mode's number + "-"
    bool termFirst;            // the term leads the first line
    QString found;

    void restart() { found.clear(); }
    void take(qsizetype index, Record &&record)
    {
        if (!matches(record.key))
            return;
        const bool first = termFirst && found.isEmpty();
        found += EndOfLine();
        found += first ? term : QStringLiteral("\t");
        found += u": ";
        found += ReplaceLineEndings(record.value, EndOfLine());
        found += u'\t';
        found += tag;
        found += Str(std::int64_t(index));
        found += u')';
    }
};

// Gathers the records from the nodes of the document, in order, whichever
// reader hands them over, each as soon as it ends: of each of the root's
// Category elements, the first node inside its first Key and its first
// Value.
class RecordCollector {
public:
    explicit RecordCollector(Hits &out) : m_out(out) {}

    void restart()
    {
        m_out.restart();
        m_count = 0;
        m_inRecord = m_key = m_value = m_first = false;
        m_field = nullptr;
    }

    void start(int depth, QAnyStringView tag)
    {
        if (m_field) {
            node(depth - 1, {}, false);
        } else if (depth == 2) {
            m_inRecord = tag == u"Category";
            m_record = Record{};
            m_key = m_value = false;
        } else if (depth == 3 && m_inRecord && ((tag == u"Key" && !m_key) || (tag == u"Value" && !m_value))) {
            const bool isKey = tag == u"Key";
            (isKey ? m_key : m_value) = true;
            m_field = isKey ? &m_record.key : &m_record.value;
            m_first = true;
        }
    }
    void end(int depth)
    {
        if (depth == 3)
            m_field = nullptr;
        else if (depth == 2 && m_inRecord)
            m_out.take(m_count++, std::move(m_record));
        if (depth == 2)
            m_inRecord = false;
    }
    // Whether a node standing in an element at `depth` may be the first of a
    // field.
    bool wantsNode(int depth) const { return m_field && m_first && depth == 3; }
    // A text, a comment or an instruction gives its text, anything else
    // nothing.
    void node(int depth, QStringView text, bool)
    {
        if (!wantsNode(depth))
            return;
        *m_field = text.toString();
        m_first = false;
    }

private:
    Hits &m_out;
    qsizetype m_count = 0;   // records ended so far
    Record m_record;         // the one being read
    bool m_inRecord = false; // inside one of the root's Category elements
    bool m_key = false;      // the record's first Key has begun
    bool m_value = false;    // and its first Value
    QString *m_field = nullptr; // inside one of them, at any depth
    bool m_first = false;       // and its first node is still to come
};

// The records of the physical data, the root's Category elements, handed to
// `out` in file order. Read from the file in one pass, a block at a time: a
// file of many thousands of records would take long to build as a document,
// and held whole it would be that much fresh memory for every search, which
// costs more than reading it. False when the text is not well-formed XML.
bool readRecords(QFile &file, Hits &out)
{
    RecordCollector records(out);
    return readDocument(file, records, WellFormed::AsStream);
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
    const Match match(s, RadioButton5->Value());
    Hits hits{s, match, QStringLiteral("(") + Str(BevelButton1->MenuValue()) + "-",
              EditField1->Text().isEmpty(), {}};
    // The reader itself takes every line ending in the file as a line feed.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || !readRecords(file, hits)) {
        reportNoData(*this, kUnreadable);
        return;
    }
    file.close();
    // Added to EditField1 at once: the lines are the same, and no handler
    // runs on that field's changes.
    EditField1->AppendText(hits.found);
}

} // namespace vx
