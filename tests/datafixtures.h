#pragma once
// Small data files of the installer's format, a fixed clock, and a window
// opened over them, for the tests of the window's opening and its data.
#include "fakes.h"
#include "shell/dates.h"
#include "shell/window1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace velarnix_test {

// Four categories out of alphabetical order, CR line ends as the installer
// writes them, "&gt;" for the arrow and blanks inside a convert value.
inline const char *kConvertFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Volume</Name>\r<List>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*3.785\">gallon-&gt;liter</SubList>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"/3.785\">liter-&gt;gallon</SubList>\r"
    "</List>\r</Category>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Angle</Name>\r<List>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*(0.0174533 )\">deg-&gt;radian</SubList>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"/(0.0174533 )\">radian-&gt;deg</SubList>\r"
    "</List>\r</Category>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Length</Name>\r<List>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*0.3048\">foot(ft)-&gt;m</SubList>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"/0.3048\">m-&gt;foot(ft)</SubList>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*2.54\">inch-&gt;cm</SubList>\r"
    "</List>\r</Category>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Temperature</Name>\r<List>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"NA\">Fahrenheit(F)-&gt;C</SubList>\r"
    "<SubList editable=\"y\" date=\"7/15/09\" convert=\"NA\">C-&gt;K</SubList>\r"
    "</List>\r</Category>\r"
    "</Conversions>";

// The four records of the term index's worked example, with a stray text
// between two records and a value of two lines.
inline const char *kPhysicalFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Key>Moon orbital radius </Key>\r"
    "<Value>Moon orbital radius = 384.4e6 m</Value>\r</Category>\r\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Key>Earth orbital radius </Key>\r"
    "<Value>Earth orbital radius = 1.496e11 m\rsecond line</Value>\r</Category>\r ////\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Key>Moon radius diameter </Key>\r"
    "<Value>Moon diameter = 3476e3 m</Value>\r</Category>\r"
    "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Key>Moon  mass </Key>\r"
    "<Value>Moon mass = 7.35e22 kg</Value>\r</Category>\r"
    "</PhysicalData>";

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fixed moment: 15 July 2009, 15:05, as the clock of the log lines.
inline QDateTime g_fixedNow(QDate(2009, 7, 15), QTime(15, 5));
inline QDateTime fixedNow() { return g_fixedNow; }

// A sandbox with the data folder and preferences at hand, a fixed clock, and
// the main window opened on demand (closed, if still open, at the end).
class OpeningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fixedNow = QDateTime(QDate(2009, 7, 15), QTime(15, 5));
        previousClock = vx::dates::now;
        vx::dates::now = &fixedNow;
    }
    void TearDown() override
    {
        delete vx::Window1::existing();
        vx::dates::now = previousClock;
    }

    QString dataFolder() { return box.path("appdata") + "/VLXSupport"; }
    void writeConvert(const QByteArray &text = kConvertFixture) { writeBytes(dataFolder() + "/convert.txt", text); }
    void writePhysical(const QByteArray &text = kPhysicalFixture)
    {
        writeBytes(dataFolder() + "/physicaldata.txt", text);
    }
    void writeBothDataFiles()
    {
        writeConvert();
        writePhysical();
    }
    QString preferencesFile() { return box.path("prefs") + "/VLXPreferences"; }
    void writePreferences(const QByteArray &record) { writeBytes(preferencesFile(), record); }
    QString appFolder() { return box.path("app"); }

    vx::Window1 &open() { return vx::Window1::instance(); }
    // Closes the window as the user would (its list writes the formula file)
    // and forgets it.
    void closeWindow()
    {
        vx::Window1 *w = vx::Window1::existing();
        ASSERT_NE(w, nullptr);
        w->close();
        delete vx::Window1::existing();
    }

    // The activity log, line by line, without the empty text after the last
    // line ending.
    static QStringList logLines(const vx::Window1 &w)
    {
        QStringList lines = w.EditField2->Text().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The lines between "Initial State:" and the data-file report.
    static QStringList restoreLines(const vx::Window1 &w)
    {
        const QStringList all = logLines(w);
        const qsizetype from = all.indexOf("Initial State:") + 1;
        qsizetype to = from;
        while (to < all.size() && !all[to].startsWith("Conversion Data from XML file"))
            ++to;
        return all.mid(from, to - from);
    }
    static QStringList rows(const vx::PopupMenu *p)
    {
        QStringList r;
        for (int i = 0; i < p->ListCount(); ++i)
            r << p->List(i);
        return r;
    }
    static QStringList rows(const vx::Listbox *l)
    {
        QStringList r;
        for (int i = 0; i < l->ListCount(); ++i)
            r << l->Cell(i, 0);
        return r;
    }

    Sandbox box;

private:
    vx::dates::Clock previousClock = nullptr;
};

} // namespace velarnix_test
