// Large data files: loading convert.txt (with different names, and with a few
// names each repeated many times), building the Search page's term index from
// physicaldata.txt and a search that matches every record (up to 480,000),
// each at n and 8n. Time must grow with the size of the file, not with its
// square.
#include "benchutil.h"
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace vx;
using namespace velarnix_test;
using velarnix_bench::bestTimes;
using velarnix_bench::Times;

namespace {

constexpr int kCategories = 1250;  // and 8 times as many
constexpr int kRecords = 7500;     // and 8 times as many
constexpr int kManyRecords = 60000; // and 8 times as many
constexpr double kLoadBoundMs = 500;
// Loading 10,000 categories aims at the same half second; it takes about
// 0.2 s here, the category names measured for the menu's width among it.
constexpr double kConvertLoadBoundMs = kLoadBoundMs;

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
Times searchAll(Sandbox &box, Window1 &w, int n)
{
    writeDataFile(box, "physicaldata.txt", madePhysicalFile(n));
    chooseMode(w, "Physical Data");
    bool answered = true;
    const Times t = bestTimes(
        1,
        [&] {
            box.services.clipboard.clear();
            w.EditField2->setText(QString());
        },
        [&] { drop(w, "speed"); },
        [&] { answered = answered && box.services.clipboard.count('\n') == n; });
    return answered ? t : Times{1e9, 1e9};
}

// The work timed at n and at 8n: the best times of each size and how the
// work grows. The sizes are timed in turn, in pairs: this machine's speed
// drifts by as much as half over seconds, and the two runs of a pair meet the
// same speed, so the middle one of three pairs' ratios of processor time
// (which leaves out other programs' turns) tells how the work grows. When the
// first two pairs agree on the growth and the large size has come in under
// `boundMs`, a third pair could change neither outcome, and is left out.
struct Scaling {
    Times small, large;
    double growth = 0;
};

Scaling scaling(int n, double boundMs, const std::function<Times(int)> &once)
{
    constexpr double limit = velarnix_bench::Report::kLinearLimit;
    Scaling s;
    std::vector<double> growths;
    for (int pair = 0; pair < 3; ++pair) {
        const Times a = once(n);
        const Times b = once(8 * n);
        s.small = {std::min(s.small.wallMs, a.wallMs), std::min(s.small.cpuMs, a.cpuMs)};
        s.large = {std::min(s.large.wallMs, b.wallMs), std::min(s.large.cpuMs, b.cpuMs)};
        growths.push_back(velarnix_bench::Report::ratio(a.cpuMs, b.cpuMs));
        if (pair == 1 && (growths[0] <= limit) == (growths[1] <= limit) && s.large.wallMs < boundMs)
            break;
    }
    std::sort(growths.begin(), growths.end());
    if (growths.size() == 3)
        s.growth = growths[1];
    else // the two agree: the one that stands for both outcomes
        s.growth = growths[1] <= limit ? growths[1] : growths[0];
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velarnix_bench::Report report;
    {
        Sandbox box;
        writeDataFile(box, "convert.txt", convertFixture());
        writeDataFile(box, "physicaldata.txt", physicalFile(10));
        Window1 &w = Window1::instance();

        const Scaling c = scaling(kCategories, kConvertLoadBoundMs, [&](int n) { return loadConversions(box, w, n); });
        report.figure("convert.txt, 1,250 categories", c.small.wallMs);
        report.within("convert.txt, 10,000 categories", c.large.wallMs, kConvertLoadBoundMs);
        report.linearRatio("convert.txt loading", c.growth);

        // The installed data's 18 names, each many times (about 70, then 555).
        const Scaling r =
            scaling(kCategories, kConvertLoadBoundMs, [&](int n) { return loadConversions(box, w, n, 18); });
        report.figure("convert.txt, 1,250 categories of 18 names", r.small.wallMs);
        report.within("convert.txt, 10,000 categories of 18 names", r.large.wallMs, kConvertLoadBoundMs);
        report.linearRatio("convert.txt loading, repeated names", r.growth);

        const Scaling i = scaling(kRecords, kLoadBoundMs, [&](int n) { return buildTermIndex(box, w, n); });
        report.figure("term index, 7,500 records", i.small.wallMs);
        report.within("term index, 60,000 records", i.large.wallMs, kLoadBoundMs);
        report.linearRatio("term index building", i.growth);

        const Scaling f = scaling(kRecords, kLoadBoundMs, [&](int n) { return searchAll(box, w, n); });
        report.figure("search answered by 7,500 records", f.small.wallMs);
        report.within("search answered by 60,000 records", f.large.wallMs, kLoadBoundMs);
        report.linearRatio("search", f.growth);

        const Scaling g = scaling(kManyRecords, 8 * kLoadBoundMs, [&](int n) { return searchAll(box, w, n); });
        report.figure("search answered by 480,000 records", g.large.wallMs);
        report.linearRatio("search, 60,000 against 480,000 records", g.growth);

        delete Window1::existing();
    }
    return report.ok ? 0 : 1;
}
