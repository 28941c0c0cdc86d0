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
bool readCategories(const QString &xml, QList<Category> &out)
{
    QXmlStreamReader r(xml);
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
                m_rows[key(NthField(table[i], ";", 1))].append(i);
        }
        static const QList<int> none;
        const auto it = m_rows.constFind(key(category));
        return it == m_rows.cend() ? none : *it;
    }

private:
    static QString key(const QString &name) { return name.toCaseFolded(); }
    QStringList m_of;
    QHash<QString, QList<int>> m_rows;
};

CategoryIndex g_choicesIndex;
CategoryIndex g_changeitIndex;

// The ";"-fields of a table entry.
QStringList entryFields(const QString &entry) { return entry.split(QLatin1Char(';')); }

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
    // The reader itself takes every line ending in the file as a line feed.
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    QList<Category> categories;
    if (!readCategories(text, categories)) {
        Services::get().msgBox("Error in reading XML file in Application Data");
        return;
    }

    // Adding rows runs no handler, so the category rows go in all at once.
    QStringList names;
    for (const Category &cat : std::as_const(categories))
        names.append(cat.name);
    PopupMenu2->DeleteAllRows();
    PopupMenu2->AddRows(names);
    Listbox1->AddRows(names);
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const Category &cat = categories.at(i);

        QString a, b;
        for (const Conversion &c : cat.conversions) {
            a += ";" + c.text;
            b += ";" + c.text + ":" + c.factor;
            if (i == 0) {
                popconvert->AddRow(c.text);
                Listbox2->AddRow(c.text);
            }
        }
        if (i == 0) {
            popconvert->setListIndex(0);
            Listbox2->setListIndex(0);
        }
        choices.append(cat.name + a);
        changeit.append(cat.name + b);
    }

    popmenu();
    PopupMenu2->setListIndex(0);
    iload = 1;
}

void Window1::popmenu()
{
    const int n = PopupMenu2->ListCount();
    QStringList names;
    for (int i = 0; i <= PopupMenu2->ListCount() - 1; ++i) {
        PopupMenu2->setListIndex(i);
        names.append(PopupMenu2->Text());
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
    const QString category = PopupMenu2->Text();
    for (const int row : g_choicesIndex.entries(choices, category)) {
        const QStringList fields = entryFields(choices.at(row));
        if (!Same(fields[0], category))
            continue;
        const QStringList conversions = fields.mid(1);
        popconvert->AddRows(conversions);
        Listbox2->AddRows(conversions);
    }
    popconvert->setListIndex(0);
    Listbox2->setListIndex(0);
}

void Window1::popconvert_Change()
{
    if (popconvert->ListCount() == 0)
        return;
    const QString category = PopupMenu2->Text();
    const QString conversion = popconvert->Text();
    for (const int row : g_changeitIndex.entries(changeit, category)) {
        const QStringList fields = entryFields(changeit.at(row));
        if (!Same(fields[0], category))
            continue;
        for (qsizetype k = 1; k < fields.size(); ++k) {
            const QString &field = fields[k];
            if (Same(NthField(field, ":", 1), conversion)) {
                convertit = NthField(field, ":", 2);
                return;
            }
        }
    }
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
