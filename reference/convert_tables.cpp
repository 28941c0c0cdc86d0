// The conversion tables: convert.txt loaded into the category and conversion
// choosers, their mirror lists on the Convert page, and the tables `choices`
// and `changeit` that every later lookup goes through by name.
#include "platform/folders.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace vx {
namespace {

// The text of an element such as <Name> or <SubList>; empty when the element
// is missing or holds no text.
QString elementText(const QDomElement &e) { return e.isNull() ? QString() : e.text(); }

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
    const QString text = ReplaceLineEndings(QString::fromUtf8(file.readAll()), EndOfLine());
    file.close();

    QDomDocument xml;
    if (!xml.setContent(text)) {
        Services::get().msgBox("Error in reading XML file in Application Data");
        return;
    }
    const QDomElement root = xml.documentElement();

    PopupMenu2->DeleteAllRows();
    int i = 0;
    for (QDomElement cat = root.firstChildElement("Category"); !cat.isNull();
         cat = cat.nextSiblingElement("Category"), ++i) {
        const QString name = elementText(cat.firstChildElement("Name"));
        PopupMenu2->AddRow(name);
        Listbox1->AddRow(name);

        QString a, b;
        for (QDomElement list = cat.firstChildElement("List"); !list.isNull();
             list = list.nextSiblingElement("List")) {
            for (QDomElement sub = list.firstChildElement("SubList"); !sub.isNull();
                 sub = sub.nextSiblingElement("SubList")) {
                const QString conversion = elementText(sub);
                const QString factor = sub.attribute("convert");
                a += ";" + conversion;
                b += ";" + conversion + ":" + factor;
                if (i == 0) {
                    popconvert->AddRow(conversion);
                    Listbox2->AddRow(conversion);
                }
            }
        }
        if (i == 0) {
            popconvert->setListIndex(0);
            Listbox2->setListIndex(0);
        }
        choices.append(name + a);
        changeit.append(name + b);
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
    for (int j = 0; j < n && j < names.size(); ++j) {
        PopupMenu2->AddRow(names[j]);
        Listbox1->AddRow(names[j]);
    }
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
        for (qsizetype k = 1; k < fields.size(); ++k) {
            popconvert->AddRow(fields[k]);
            Listbox2->AddRow(fields[k]);
        }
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
