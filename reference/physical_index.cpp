// The Search page's term index: the first word of every physical-data key is
// a primary term (a row of Listbox4), and knum3 keeps, at the same index, the
// further words of every key that begins with it.
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/window1.h"

#include <QFile>
#include <algorithm>

namespace vx {

QString Window1::clean(const QString &s)
{
    QString t = LTrim(s.toLower());
    for (const char *filler : {" of ", " the ", " from ", " for ", " a "})
        t = ReplaceAll(t, QString::fromLatin1(filler), " ");
    t = ReplaceAll(t, "   ", " ");
    t = ReplaceAll(t, "  ", " ");
    return t;
}

void Window1::TabPanel2_Open()
{
    // Without a readable file the list stays empty; the start-up lines of the
    // log and the search itself tell the user the file is missing.
    QFile file(folders::dataFolder() + "/physicaldata.txt");
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();

    // A text that does not parse leaves the document empty rather than half
    // read, so that the opening can tell the user the file could not be read.
    doc = std::make_unique<QDomDocument>();
    if (!doc->setContent(text)) {
        doc->clear();
        return;
    }

    // Rows are added only once every key has been read, so a record without
    // a key leaves the index empty rather than half built.
    QStringList keys;
    const QDomElement root = doc->documentElement();
    for (QDomElement cat = root.firstChildElement("Category"); !cat.isNull();
         cat = cat.nextSiblingElement("Category")) {
        const QDomElement key = cat.firstChildElement("Key");
        if (key.isNull() || key.text().isEmpty())
            return;
        keys.append(clean(key.text()));
    }
    if (keys.isEmpty())
        return;

    // Code order: the blank sorts before every other character, so keys with
    // the same first word lie next to each other.
    std::sort(keys.begin(), keys.end());

    auto furtherWords = [](const QString &key) {
        return NthField(key, " ", 2) + " " + NthField(key, " ", 3) + " " + NthField(key, " ", 4) + ";";
    };
    QStringList terms;
    for (const QString &key : std::as_const(keys)) {
        const QString term = NthField(key, " ", 1);
        if (terms.isEmpty() || !Same(term, terms.last())) {
            terms.append(term);
            knum3.append(term + ":" + furtherWords(key));
        } else {
            knum3.last() += furtherWords(key);
        }
    }
    for (const QString &term : std::as_const(terms))
        Listbox4->AddRow(term);
}

} // namespace vx
