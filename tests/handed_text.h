#pragma once
// A text handed to the main window, case by case: dropped on the target
// (test_drop.cpp), or given to ButtonAct by the expanded window's "Search"
// and "More Instructions" (test_buttonact.cpp). Both hold a case to what the
// text leaves behind, over the same data files.
#include "window_harness.h"

#include <QSize>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace velarnix_test::handed {

inline const QString kMissing = "Physical Data file is missing. See log at startup.";
inline const QString kNotFound = "Error: Search Term not found";
inline const QString kTryWords = "Try words in a different order or use a single word or part of a word";
// The clipboard before the text comes.
inline const QString kKept = "clipboard before the text";
// The Search page's result list before the text comes.
inline const QStringList kEarlierRows = {"", "rows of an earlier search"};

struct Expect {
    // Whichever way the text came.
    QString clipboard = kKept;
    QStringList log;
    QString caption; // empty: as set up
    bool blink = false;
    int beeps = 0;
    int sounds = 0;
    // A drop: the window after it, the target unless it grew or was grown.
    QSize size{64, 96};
    int left = 0, right = 0; // the tab panels' pages
    QString textField1;      // the Convert page's number field
    // ButtonAct, which leaves the expanded window as it was.
    QStringList rows = kEarlierRows;   // the Search page's result list
    std::optional<QString> expression; // the expression field
    std::optional<QString> calcField;  // the calculation field
};

struct Case {
    const char *name;
    std::function<void(vx::Window1 &)> setup;
    QString text;
    Expect expect;
};

inline void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
inline std::string caseName(const ::testing::TestParamInfo<Case> &i) { return i.param.name; }

inline Expect with(Expect e, const std::function<void(Expect &)> &f)
{
    f(e);
    return e;
}

// An answer of the expression runner: delivered with blink and beep.
inline Expect answer(const QString &entered, const QString &answer, const QStringList &extra = {})
{
    Expect e;
    e.clipboard = answer;
    e.log = QStringList{"Entered: " + entered} + extra + QStringList{"Output:" + answer};
    e.blink = true;
    e.beeps = 1;
    return e;
}

inline Expect logOnly(const QStringList &lines, int sounds = 0)
{
    Expect e;
    e.log = lines;
    e.sounds = sounds;
    return e;
}

// The physical data the installer ships.
inline QByteArray realPhysicalData()
{
    QFile f(QString(VELARNIX_SOURCE_DIR) + "/data/physicaldata.txt");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "data/physicaldata.txt";
    return f.readAll();
}

// A window over the conversion fixture and the real physical data, in a
// sandbox of its own; the window goes with the test.
class HandedTextTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        writeDataFile(box, "convert.txt", convertFixture());
        writeDataFile(box, "physicaldata.txt", realPhysicalData());
    }
    void TearDown() override { delete vx::Window1::existing(); }

    // What the text did, whichever way it came: the clipboard, the lines the
    // log got since `log` was made, the mode's caption (`caption` where the
    // case names none), the blink, the beeps and the short sounds.
    void expectTheAnswer(vx::Window1 &w, const LogWatch &log, const QString &caption)
    {
        const Expect &e = GetParam().expect;
        EXPECT_TRUE(like(box.services.clipboard, e.clipboard)) << box.services.clipboard.toStdString();
        expectLinesLike(log.lines(), e.log);
        EXPECT_EQ(w.BevelButton1->Caption(), e.caption.isEmpty() ? caption : e.caption);
        EXPECT_EQ(blinking(w), e.blink);
        EXPECT_EQ(box.services.beeps, e.beeps);
        EXPECT_EQ(box.services.sounds.size(), e.sounds);
        for (const QString &s : box.services.sounds)
            EXPECT_TRUE(s.endsWith("claves.wav"));
    }

    Sandbox box;
};

} // namespace velarnix_test::handed
