// Large data files: loading convert.txt (with different names, and with a few
// names each repeated many times), building the Search page's term index from
// physicaldata.txt and a search that matches every record (up to 480,000),
// each at n and 8n. Time must grow with the size of the file, not with its
// square; the goal for the larger size is half a second.
#include "benchutil.h"
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

using namespace vx;
using namespace velarnix_test;
using namespace velarnix_bench;

namespace {

constexpr int kCategories = 1250;   // and 8 times as many
constexpr int kRecords = 7500;      // and 8 times as many
constexpr int kManyRecords = 60000; // and 8 times as many
// Loading 10,000 categories takes about 0.2 s here, the category names
// measured for the menu's width among it.
constexpr double kGoalMs = 500;
// A search over eight times the records aims at no more than ten times the
// time; the test command allows more (kLinearLimit) for a busy machine.
constexpr double kSearchGrowthGoal = 10;

// n categories of five conversions each, their names out of order; with
// `names`, only that many names, each repeated n / names times. The names
// have the same length at every size, so that each costs the lists the same
// to measure.
QByteArray convertFile(int n, int names = 0)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\r";
    for (int i = 0; i < n; ++i) {
        const int k = int((i * 7919LL) % n) % (names > 0 ? names : n);
        x += "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>Unit set " +
             QByteArray::number(k).rightJustified(5, '0') + "</Name>\r<List>\r";
        for (int j = 0; j < 5; ++j)
            x += "<SubList editable=\"y\" date=\"7/15/09\" convert=\"*" + QByteArray::number(j + 2) + "\">u" +
                 QByteArray::number(j) + "-&gt;v" + QByteArray::number(j) + "</SubList>\r";
        x += "</List>\r</Category>\r";
    }
    return x + "</Conversions>";
}

// n records whose keys all hold "speed", under 50 first words.
QByteArray physicalFile(int n)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r";
    for (int i = 0; i < n; ++i)
        x += "<Category editable=\"y\" date=\"2/07/10\" author=\"XJK\">\r<Key>Word" + QByteArray::number(i % 50) +
             " speed of thing " + QByteArray::number(i) + "</Key>\r<Value>quantity " + QByteArray::number(i) +
             " = 1.2345e6 m/s</Value>\r</Category>\r";
    return x + "</PhysicalData>";
}

const QByteArray &madePhysicalFile(int n)
{
    static std::map<int, QByteArray> made; // each size is made once
    QByteArray &file = made[n];
    if (file.isEmpty())
        file = physicalFile(n);
    return file;
}

// The conversion loader over a fresh file, from a window without its rows.
Times loadConversions(Sandbox &box, Window1 &w, int n, int names = 0)
{
    static std::map<std::pair<int, int>, QByteArray> made; // each file is made once
    QByteArray &file = made[{n, names}];
    if (file.isEmpty())
        file = convertFile(n, names);
    writeDataFile(box, "convert.txt", file);
    return bestTimes(1, [&] { forgetConversions(w); }, [&] { w.PopupMenu2_Open(); });
}

Times buildTermIndex(Sandbox &box, Window1 &w, int n)
{
    writeDataFile(box, "physicaldata.txt", madePhysicalFile(n));
    return bestTimes(
        1,
        [&] {
            w.knum3.clear();
            w.doc.reset();
            w.Listbox4->DeleteAllRows();
        },
        [&] { w.TabPanel2_Open(); });
}

// A drop in Physical Data mode that every record answers, each onto an empty
// log: the answer adds a log line for every record, and both sizes must find
// the log alike (what a line costs on a long log is checked elsewhere).
Times searchAll(Sandbox &box, Window1 &w, int n, Report &report)
{
    writeDataFile(box, "physicaldata.txt", madePhysicalFile(n));
    chooseMode(w, "Physical Data");
    return bestTimes(
        1,
        [&] {
            box.services.clipboard.clear();
            w.EditField2->setText(QString());
        },
        [&] { drop(w, "speed"); },
        [&] {
            if (box.services.clipboard.count('\n') != n)
                report.fail("the search did not answer with all " + std::to_string(n) + " records");
        });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Report report(argc, argv);
    {
        Sandbox box;
        writeDataFile(box, "convert.txt", convertFixture());
        writeDataFile(box, "physicaldata.txt", physicalFile(10));
        Window1 &w = Window1::instance();

        // One row a case: what is timed at n and at 8n (the sizes are put in
        // for "%s"), n, the goal for 8n and for the growth (0 for none) and
        // one timed run.
        const struct {
            const char *work;
            int n;
            double goalMs, growthGoal;
            std::function<Times(int)> once;
        } cases[] = {
            {"convert.txt, %s categories", kCategories, kGoalMs, 0, [&](int n) { return loadConversions(box, w, n); }},
            // The installed data's 18 names, each many times (about 70, then 555).
            {"convert.txt, %s categories of 18 names", kCategories, kGoalMs, 0,
             [&](int n) { return loadConversions(box, w, n, 18); }},
            {"term index, %s records", kRecords, kGoalMs, 0, [&](int n) { return buildTermIndex(box, w, n); }},
            {"search answered by %s records", kRecords, kGoalMs, 0,
             [&](int n) { return searchAll(box, w, n, report); }},
            {"search answered by %s records", kManyRecords, 0, kSearchGrowthGoal,
             [&](int n) { return searchAll(box, w, n, report); }},
        };
        for (const auto &c : cases) {
            const Scaling s = scaling(c.n, c.once);
            const auto named = [&](const QString &size) {
                char work[128];
                std::snprintf(work, sizeof work, c.work, size.toUtf8().constData());
                return std::string(work);
            };
            const QLocale english(QLocale::English);
            const QString small = english.toString(c.n), large = english.toString(8 * c.n);
            report.figure(named(small), s.small.wallMs);
            if (c.goalMs > 0)
                report.goal(named(large), s.large.wallMs, c.goalMs);
            else
                report.figure(named(large), s.large.wallMs);
            report.linear(named(small + " to " + large), s.growth(), c.growthGoal);
        }

        delete Window1::existing();
    }
    return report.exitCode();
}
