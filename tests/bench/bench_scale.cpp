// Large data files: loading convert.txt (with different names, and with a few
// names each repeated many times), building the Search page's term index from
// physicaldata.txt and a search that matches every record (60,000 and
// 480,000). Each costs in proportion to the file, not to its square: it is
// held against reading the same file and splitting it into its texts. The
// goal is half a second for each, and for the search over 480,000 records a
// few times its floor.
#include "allocations.h"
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

constexpr int kCategories = 10000;
constexpr int kRecords = 60000;
constexpr int kManyRecords = 480000;
// Loading 10,000 categories takes about 0.2 s here, the category names
// measured for the menu's width among it.
constexpr double kGoalMs = 500;
// The search over 480,000 records aims at no more than reading and splitting
// the file it reads (some 0.4 times here, where the answer's 67 MB are fresh
// pages each time it is copied).
constexpr double kManySearchGoal = 1;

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

// The conversion loader over the file written, from a window without its rows.
Times loadConversions(Window1 &w)
{
    return sampleOnce([&] { forgetConversions(w); }, [&] { w.PopupMenu2_Open(); });
}

Times buildTermIndex(Window1 &w)
{
    return sampleOnce(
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
    chooseMode(w, "Physical Data");
    return sampleOnce(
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

        // One row a case: what is timed (its size is put in for "%s"), the
        // size, the data file it reads, the test command's limit against the
        // floor (some five times the figure here), the goals on the clock and
        // against the floor (0 for none), the file's text and one timed
        // sample.
        const auto conversions = [](int names) {
            return [names](int n) { return convertFile(n, names); };
        };
        const struct {
            const char *work;
            int n;
            const char *file;
            double limit, goalMs, floorGoal;
            std::function<QByteArray(int)> text;
            std::function<Times(int)> sample;
        } cases[] = {
            // The menus' rows are built and measured: some 18 times the floor.
            {"convert.txt, %s categories", kCategories, "convert.txt", 100, kGoalMs, 0, conversions(0),
             [&](int) { return loadConversions(w); }},
            // The installed data's 18 names, each many times (about 555).
            {"convert.txt, %s categories of 18 names", kCategories, "convert.txt", 100, kGoalMs, 0, conversions(18),
             [&](int) { return loadConversions(w); }},
            {"term index, %s records", kRecords, "physicaldata.txt", 20, kGoalMs, 0, madePhysicalFile,
             [&](int) { return buildTermIndex(w); }},
            {"search answered by %s records", kRecords, "physicaldata.txt", 8, kGoalMs, 0, madePhysicalFile,
             [&](int n) { return searchAll(box, w, n, report); }},
            {"search answered by %s records", kManyRecords, "physicaldata.txt", 12, 0, kManySearchGoal,
             madePhysicalFile, [&](int n) { return searchAll(box, w, n, report); }},
        };
        const QLocale english(QLocale::English);
        for (const auto &c : cases) {
            const QString path = box.path("appdata") + "/VLXSupport/" + c.file;
            char work[128];
            std::snprintf(work, sizeof work, c.work, english.toString(c.n).toUtf8().constData());
            writeDataFile(box, c.file, c.text(c.n));
            const Against a = against({work, c.limit}, [&] { return c.sample(c.n); }, [&] { return readAndSplit(path); });
            if (c.goalMs > 0)
                report.goal(work, a.work.wallMs, c.goalMs);
            else
                report.figure(work, a.work.wallMs);
            report.against(work, a, "reading and splitting the file", c.floorGoal);
        }

        // The answer is built in proportion to its size: what a search asks
        // of the allocator is at most 32 times the answer's bytes (some 7
        // here), where an answer grown by a fixed step asks for the square of
        // its size over the step, which a time against the file's floor shows
        // only at sizes beyond these.
        for (const int n : {kRecords, kManyRecords}) {
            writeDataFile(box, "physicaldata.txt", madePhysicalFile(n));
            chooseMode(w, "Physical Data");
            w.EditField2->setText(QString());
            const AllocationCount count;
            drop(w, "speed");
            const std::size_t answer = std::size_t(box.services.clipboard.size()) * sizeof(QChar);
            char work[128];
            std::snprintf(work, sizeof work, "bytes asked for a search answered by %s records",
                          english.toString(n).toUtf8().constData());
            report.bounded(work, answer ? double(count.bytes()) / double(answer) : 1e9, 32, "the answer's bytes");
        }

        delete Window1::existing();
    }
    return report.exitCode();
}
