#pragma once
// Helpers for tests that drive the main window: data files in the sandbox,
// the lines a step added to the activity log, drops and mode choices.
#include "fakes.h"
#include "platform/folders.h"
#include "shell/resources.h"
#include "shell/window1.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace velarnix_test {

// Writes a data file into the sandbox's support folder.
inline void writeDataFile(Sandbox &box, const QString &name, const QByteArray &content)
{
    const QString dir = box.path("appdata") + "/VLXSupport";
    QDir().mkpath(dir);
    QFile f(dir + "/" + name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

// A small conversion file: a factor category, the number bases and two
// temperatures, with the CR line ends the installer writes.
inline QByteArray convertFixture()
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\r"
                   "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Length</Name>\r<List>\r"
                   "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*0.3048\">foot(ft)-&gt;m</SubList>\r"
                   "<SubList editable=\"y\" date=\"7/15/09\" convert=\"/0.3048\">m-&gt;foot(ft)</SubList>\r"
                   "</List>\r</Category>\r"
                   "<Category editable=\"n\" date=\"7/15/09\" author=\"XJK\">\r<Name>Number</Name>\r<List>\r";
    for (const char *c : {"Decimal(Integer)-&gt;Hex", "Hex-&gt;Decimal", "Decimal-&gt;Oct", "Oct-&gt;Decimal",
                          "Decimal-&gt;Binary", "Binary-&gt;Decimal"})
        x += QByteArray("<SubList editable=\"n\" date=\"7/15/09\" convert=\"NA\">") + c + "</SubList>\r";
    x += "</List>\r</Category>\r"
         "<Category editable=\"n\" date=\"7/15/09\" author=\"XJK\">\r<Name>Temperature</Name>\r<List>\r"
         "<SubList editable=\"n\" date=\"7/15/09\" convert=\"NA\">Fahrenheit(F)-&gt;C</SubList>\r"
         "<SubList editable=\"n\" date=\"7/15/09\" convert=\"NA\">C-&gt;K</SubList>\r"
         "</List>\r</Category>\r</Conversions>";
    return x;
}

// The lines appended to the activity log since the watch was made (or reset).
class LogWatch {
public:
    explicit LogWatch(vx::Window1 &w) : m_w(w) { reset(); }
    void reset() { m_start = m_w.EditField2->Text().size(); }
    QString added() const { return m_w.EditField2->Text().mid(m_start); }
    QStringList lines() const
    {
        QStringList l = added().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

private:
    vx::Window1 &m_w;
    qsizetype m_start = 0;
};

// The settings as the window is created, whatever a saved record says:
// normal numbers, base e, degrees, Purge Pretty on, Use Clipboard off.
inline void defaultSettings(vx::Window1 &w)
{
    w.normbutton->setValue(true);
    w.RadioButton3->setValue(true);
    w.RadioButton2->setValue(true);
    w.CheckBox1->setValue(true);
    w.CheckBox2->setValue(false);
}

// The window as before the conversion data was loaded (no tables, no rows in
// the choosers and lists), so that the loader can run again.
inline void forgetConversions(vx::Window1 &w)
{
    w.choices.clear();
    w.changeit.clear();
    w.convertit.clear();
    w.iload = 0;
    w.PopupMenu2->DeleteAllRows();
    w.Listbox1->DeleteAllRows();
    w.popconvert->DeleteAllRows();
    w.Listbox2->DeleteAllRows();
}

inline void drop(vx::Window1 &w, const QString &text) { w.Event_DropObject(vx::DragItem{text}, 0); }

// The user's choice of a mode menu item by its text.
inline void chooseMode(vx::Window1 &w, const QString &item)
{
    for (int i = 0; i < w.BevelButton1->MenuCount(); ++i)
        if (w.BevelButton1->List(i) == item) {
            w.BevelButton1->choose(i);
            return;
        }
    ADD_FAILURE() << "no mode menu item " << item.toStdString();
}

// Selects a row of a pop-up menu by its text, as the user would.
inline bool selectRow(vx::PopupMenu *m, const QString &text)
{
    for (int i = 0; i < m->ListCount(); ++i)
        if (m->List(i) == text) {
            m->setListIndex(i);
            return true;
        }
    return false;
}

// Equal, or for an expectation ending in "*" (an error message, the start of
// a help text) beginning with what comes before it.
inline bool like(const QString &actual, const QString &expected)
{
    if (expected.endsWith('*'))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}

// The lines, each like its expectation; a last expectation of "*" alone
// stands for any further lines.
inline void expectLinesLike(const QStringList &lines, const QStringList &expected)
{
    if (!expected.isEmpty() && expected.last() == "*")
        EXPECT_GE(lines.size(), expected.size() - 1) << lines.join("|").toStdString();
    else
        EXPECT_EQ(lines.size(), expected.size()) << lines.join("|").toStdString();
    for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_TRUE(like(lines[i], expected[i])) << lines[i].toStdString() << " vs " << expected[i].toStdString();
}

inline bool blinking(vx::Window1 &w) { return w.ImageWell1->Image() == vx::target2() && w.Timer1->Mode() == 1; }

// Before a step: the target shown, not blinking, the clipboard holding
// `clipboard`, and no beep or sound counted yet.
inline void quietStart(vx::Window1 &w, RecordingServices &s, const QString &clipboard)
{
    w.Timer1->setMode(0);
    w.ImageWell1->setImage(vx::target());
    s.clipboard = clipboard;
    s.beeps = 0;
    s.sounds.clear();
}

// The Evaluate extras: the saved-formula controls shown and "mr" disabled.
inline bool extrasShown(vx::Window1 &w)
{
    return !w.StaticText32->isHidden() && !w.StaticText33->isHidden() && !w.PushButton46->isHidden() &&
           !w.Listbox3->isHidden() && !w.PushButton34->isEnabled();
}
inline bool extrasHidden(vx::Window1 &w)
{
    return w.StaticText32->isHidden() && w.StaticText33->isHidden() && w.PushButton46->isHidden() &&
           w.Listbox3->isHidden() && w.PushButton34->isEnabled();
}

} // namespace velarnix_test
