// The conversion tables: convert.txt loaded into the category and conversion
// choosers, their mirror lists on the Convert page, and the tables `choices`
// and `changeit` that every later lookup goes through by name.
#include "platform/folders.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/xmlstream.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace vx {
namespace {

struct Conversion {
    QString text;   // the SubList's text
    QString factor; // its "convert" attribute
};
struct Category {
    QString name;
    QList<Conversion> conversions;
};

// The text of the element just started, all of its text nodes together;
// reads up to and including the element's end.
QString elementText(QXmlStreamReader &r)
{
    QString text;
    readElement(r, [&](QXmlStreamReader::TokenType, int) {
        if (isTextNode(r))
            text += r.text();
    });
    return text;
}

// The categories of a conversion data file: the root's Category elements,
// each with the text of its first Name and every SubList of its List
// elements, in document order. Read as a stream, in one pass, so a large file
// costs no more than its size; false when the text is not well-formed XML.
bool readCategories(const QByteArray &file, QList<Category> &out)
{
    // The file is UTF-8 whatever its declaration says, and the reader itself
    // takes every line ending as a line feed. Adding text first fixes the
    // reader's encoding as UTF-8, so valid UTF-8 is read as it is, without a
    // copy; the reader would refuse a malformed sequence, which decoding the
    // file first replaces by U+FFFD.
    QXmlStreamReader r;
    r.addData(QString());
    if (file.isValidUtf8())
        r.addData(file);
    else
        r.addData(QString::fromUtf8(file));
    r.setNamespaceProcessing(false);
    int depth = 0;         // of the element being read; the root is 1
    qsizetype cat = -1;    // the Category being read, an index into out
    bool named = false;    // its first Name has been read
    bool inList = false;   // inside one of its List elements
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView tag = r.qualifiedName();
            if (depth == 2 && tag == u"Category") {
                out.append(Category{});
                cat = out.size() - 1;
                named = false;
            } else if (depth == 3 && cat >= 0 && tag == u"Name" && !named) {
                named = true;
                out[cat].name = elementText(r);
                --depth;
            } else if (depth == 3 && cat >= 0 && tag == u"List") {
                inList = true;
            } else if (depth == 4 && inList && tag == u"SubList") {
                Conversion c;
                c.factor = r.attributes().value(QStringLiteral("convert")).toString();
                c.text = elementText(r);
                out[cat].conversions.append(c);
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 2)
                cat = -1;
            else if (depth == 3)
                inList = false;
            --depth;
            break;
        default:
            break;
        }
    }
    return !r.hasError();
}

// A category name as the tables are searched for it: names that are the same
// letter case aside have the same key.
QString categoryKey(const QString &name) { return name.toCaseFolded(); }

// The entries of a table whose first field is a given category, in table
// order, found without reading the whole table: every choice of a category
// looks its entries up, and the loader chooses every category once. The index
// is made again whenever the table is no longer the one it was made from.
class CategoryIndex {
public:
    const QList<int> &entries(const QStringList &table, const QString &category)
    {
        if (!m_of.isSharedWith(table) || m_of.size() != table.size()) {
            m_of = table;
            m_rows.clear();
            for (int i = 0; i < table.size(); ++i)
                m_rows[categoryKey(table[i].left(table[i].indexOf(QLatin1Char(';'))))].append(i);
        }
        static const QList<int> none;
        const auto it = m_rows.constFind(categoryKey(category));
        return it == m_rows.cend() ? none : *it;
    }

private:
    QStringList m_of;
    QHash<QString, QList<int>> m_rows;
};

CategoryIndex g_choicesIndex;
CategoryIndex g_changeitIndex;

// Each entry of a table for a category, whatever its letter case, as its
// ";"-fields, in table order, until `f` returns true.
template <typename F> void forEachEntry(CategoryIndex &index, const QStringList &table, const QString &category, F f)
{
    for (const int row : index.entries(table, category)) {
        const QStringList fields = table.at(row).split(QLatin1Char(';'));
        if (Same(fields[0], category) && f(fields))
            return;
    }
}

// The convert value of a category's conversion, as the conversion chooser
// finds it; false when none matches.
bool findFactor(const QStringList &changeit, const QString &category, const QString &conversion, QString &factor)
{
    bool found = false;
    forEachEntry(g_changeitIndex, changeit, category, [&](const QStringList &fields) {
        for (qsizetype k = 1; k < fields.size(); ++k) {
            const QString &field = fields[k];
            if (Same(NthField(field, ":", 1), conversion)) {
                factor = NthField(field, ":", 2);
                found = true;
                break;
            }
        }
        return found;
    });
    return found;
}

} // namespace

void Window1::PopupMenu2_Open()
{
    const QString path = folders::dataFolder() + "/convert.txt";
    if (!QFileInfo::exists(path)) {
        Services::get().msgBox("FolderItem convert.txt does not exist! See startup log");
        return;
    }
    // A file that cannot be read is answered like one that does not parse:
    // either way there is nothing to load.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Services::get().msgBox("Error in reading XML file in Application Data");
        return;
    }
    const QByteArray text = file.readAll();
    file.close();

    QList<Category> categories;
    if (!readCategories(text, categories)) {
        Services::get().msgBox("Error in reading XML file in Application Data");
        return;
    }

    // Adding rows runs no handler, so the category rows go in all at once.
    // popmenu reads them back from the menu and puts them into the menu and
    // the list again, sorted, which widens both for them; until then the menu
    // only holds them, and the list's rows would never be read.
    QStringList names;
    names.reserve(categories.size());
    for (const Category &cat : std::as_const(categories))
        names.append(cat.name);
    PopupMenu2->DeleteAllRows();
    PopupMenu2->AddRowsUnfitted(names);
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const Category &cat = categories.at(i);

        // The entries are built in place: thousands of categories make
        // temporaries for each piece add up.
        QString a = cat.name;
        QString b = cat.name;
        for (const Conversion &c : cat.conversions) {
            a.append(u';').append(c.text);
            b.append(u';').append(c.text).append(u':').append(c.factor);
            if (i == 0) {
                popconvert->AddRow(c.text);
                Listbox2->AddRow(c.text);
            }
        }
        if (i == 0) {
            popconvert->setListIndex(0);
            Listbox2->setListIndex(0);
        }
        choices.append(a);
        changeit.append(b);
    }

    popmenu();
    PopupMenu2->setListIndex(0);
    iload = 1;
}

void Window1::popmenu()
{
    const int n = PopupMenu2->ListCount();
    QStringList names;
    names.reserve(n);
    for (int i = 0; i <= PopupMenu2->ListCount() - 1; ++i)
        names.append(PopupMenu2->List(i));
    // Choosing each row in turn runs the change handler for each, but every
    // choice refills the conversion chooser and list, so only the last one
    // needs to run. What the earlier ones leave behind is done here at once:
    // their log lines, the conversion chooser and list widened for all the
    // conversions shown, and the convert value the last of them found.
    if (n > 0) {
        if (iload != 0)
            for (int i = 0; i < n - 1; ++i)
                appendLog(*this, ">>" + names[i]);
        QStringList shown;
        bool found = false;
        QString factor;
        // A name met again shows the same rows and finds the same convert
        // value, so each name (letter case aside) is gathered once: k copies
        // of a name would otherwise gather k times the rows of all k.
        QSet<QString> gathered;
        for (int i = n - 2; i >= 0; --i) {
            const QString key = categoryKey(names[i]);
            if (gathered.contains(key))
                continue;
            gathered.insert(key);
            const qsizetype before = shown.size();
            forEachEntry(g_choicesIndex, choices, names[i], [&](const QStringList &fields) {
                shown.append(fields.mid(1));
                return false;
            });
            if (!found && shown.size() > before)
                found = findFactor(changeit, names[i], shown[before], factor);
        }
        popconvert->widenFor(shown);
        Listbox2->widenFor(shown);
        if (found)
            convertit = factor;
        PopupMenu2->setListIndex(n - 1);
    }
    // Names that differ only in letter case keep the order they were read in.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    PopupMenu2->DeleteAllRows();
    Listbox1->DeleteAllRows();
    names = names.mid(0, n);
    PopupMenu2->AddRows(names);
    Listbox1->AddRows(names);
}

void Window1::PopupMenu2_Change()
{
    if (iload != 0)
        appendLog(*this, ">>" + PopupMenu2->Text());
    if (PopupMenu2->ListCount() == 0)
        return;
    popconvert->DeleteAllRows();
    Listbox2->DeleteAllRows();
    forEachEntry(g_choicesIndex, choices, PopupMenu2->Text(), [&](const QStringList &fields) {
        const QStringList conversions = fields.mid(1);
        popconvert->AddRows(conversions);
        Listbox2->AddRows(conversions);
        return false;
    });
    popconvert->setListIndex(0);
    Listbox2->setListIndex(0);
}

void Window1::popconvert_Change()
{
    if (popconvert->ListCount() == 0)
        return;
    QString factor;
    if (findFactor(changeit, PopupMenu2->Text(), popconvert->Text(), factor))
        convertit = factor;
}

bool Window1::popconvert_MouseDown(int, int)
{
    popcon = 1;
    appendLog(*this, ">" + popconvert->Text());
    return false;
}

void Window1::popconvert_MouseExit()
{
    if (wincon == 0 && Same(BevelButton1->Caption(), "Settings") && popcon == 1)
        popcon = 0;
}

bool Window1::Listbox1_CellClick(int row, int, int, int)
{
    PopupMenu2->setListIndex(row);
    return false;
}

bool Window1::Listbox2_CellClick(int row, int, int, int)
{
    popconvert->setListIndex(row);
    return false;
}

} // namespace vx
