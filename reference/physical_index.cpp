// The Search page's term index: the first word of every physical-data key is
// a primary term (a row of Listbox4), and knum3 keeps, at the same index, the
// further words of every key that begins with it.
#include "platform/folders.h"
#include "platform/text.h"
#include "platform/xmlstream.h"
#include "reference/physical_keys.h"
#include "shell/window1.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace vx {

namespace {

// Gathers the keys from what the document holds, in order.
class KeyCollector {
public:
    PhysicalKeys out;

    void restart() { *this = KeyCollector(); }
    void start(int depth, QAnyStringView tag)
    {
        if (depth == 1) {
            out.root = tag.toString();
        } else if (depth == 2) {
            inRecord = tag == u"Category";
            keyed = false;
        } else if (depth == 3 && inRecord && !keyed && tag == u"Key") {
            keyed = inKey = true;
            key.clear();
        }
    }
    void end(int depth)
    {
        if (depth == 3 && inKey) {
            inKey = false;
            if (key.isEmpty())
                out.everyRecordKeyed = false;
            else if (out.everyRecordKeyed)
                out.keys.append(key);
        } else if (depth == 2 && inRecord) {
            inRecord = false;
            if (!keyed)
                out.everyRecordKeyed = false;
        }
    }
    bool wantsNode(int) const { return inKey && out.everyRecordKeyed; }
    // Comments, instructions and unresolved entity references add nothing,
    // as in the document's text of an element.
    void node(int, QStringView text, bool isText)
    {
        if (isText)
            key += text;
    }

private:
    bool inRecord = false; // inside one of the root's Category elements
    bool keyed = false;    // the record's first Key has begun
    bool inKey = false;    // inside that Key, at any depth
    QString key;
};

} // namespace

PhysicalKeys readPhysicalKeys(QByteArrayView xml)
{
    KeyCollector keys;
    if (!readDocument(xml, keys, WellFormed::AsDocument))
        return PhysicalKeys{};
    keys.out.wellFormed = true;
    return keys.out;
}

QString Window1::clean(const QString &s)
{
    // Made once: the term index cleans every key of the file.
    static const QString blank = QStringLiteral(" ");
    static const QString removed[] = {QStringLiteral(" of "),  QStringLiteral(" the "), QStringLiteral(" from "),
                                      QStringLiteral(" for "), QStringLiteral(" a "),   QStringLiteral("   "),
                                      QStringLiteral("  ")};
    QString t = LTrim(s.toLower());
    for (const QString &r : removed)
        t = ReplaceAll(t, r, blank);
    return t;
}

namespace {

// The first four blank-separated fields of a key; those it lacks are empty.
std::array<QStringView, 4> firstFields(QStringView key)
{
    std::array<QStringView, 4> f;
    qsizetype from = 0;
    for (int n = 0; n < 4 && from <= key.size(); ++n) {
        qsizetype to = key.indexOf(u' ', from);
        if (to < 0)
            to = key.size();
        f[std::size_t(n)] = key.mid(from, to - from);
        from = to + 1;
    }
    return f;
}

} // namespace

void Window1::TabPanel2_Open()
{
    // Without a readable file the list stays empty; the start-up lines of the
    // log and the search itself tell the user the file is missing.
    QFile file(folders::dataFolder() + "/physicaldata.txt");
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The document keeps only the root element: the opening asks no more than
    // whether the file could be read. A text that does not parse leaves it
    // empty rather than half read.
    PhysicalKeys read = readPhysicalKeys(file.readAll());
    file.close();
    doc = std::make_unique<QDomDocument>();
    if (!read.wellFormed)
        return;
    doc->appendChild(doc->createElement(read.root));

    // Rows are added only once every key has been read, so a record without
    // a key leaves the index empty rather than half built.
    if (!read.everyRecordKeyed || read.keys.isEmpty())
        return;
    QStringList keys = std::move(read.keys);
    for (QString &key : keys)
        key = clean(key);

    // Code order: the blank sorts before every other character, so keys with
    // the same first word lie next to each other.
    std::sort(keys.begin(), keys.end());

    QStringList terms;
    for (const QString &key : std::as_const(keys)) {
        const std::array<QStringView, 4> f = firstFields(key);
        QString further;
        further.reserve(f[1].size() + f[2].size() + f[3].size() + 3);
        further.append(f[1]).append(u' ').append(f[2]).append(u' ').append(f[3]).append(u';');
        if (terms.isEmpty() || !Same(f[0].toString(), terms.last())) {
            terms.append(f[0].toString());
            knum3.append(terms.last() + u':' + further);
        } else {
            knum3.last() += further;
        }
    }
    for (const QString &term : std::as_const(terms))
        Listbox4->AddRow(term);
}

} // namespace vx
