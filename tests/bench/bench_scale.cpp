// Large data files: loading convert.txt, building the Search page's term
// index from physicaldata.txt and a search that matches every record, each at
// n and 8n. Time must grow with the size of the file, not with its square.
#include "benchutil.h"
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>

using namespace vx;
using namespace velarnix_test;
using velarnix_bench::bestTimes;
using velarnix_bench::Times;

namespace {

constexpr int kCategories = 1250;  // and 8 times as many
constexpr int kRecords = 7500;     // and 8 times as many
constexpr double kLoadBoundMs = 500;
// Loading 10,000 categories aims at the same half second; it takes about
// 0.2 s here, the category names measured for the menu's width among it.
constexpr double kConvertLoadBoundMs = kLoadBoundMs;

// Each size is timed as the better of two runs (the same number for both),
// so that both sizes are measured alike: a first run also pays for fetching
// fresh memory.

// n categories of five conversions each, their names out of order. The names
// have the same length at every size, so that each costs the lists the same
// to measure.
QByteArray convertFile(int n)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\r";
    for (int i = 0; i < n; ++i) {
        const int k = int((i * 7919LL) % n);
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

// The conversion loader over a fresh file, from a window without its rows.
Times loadConversions(Sandbox &box, Window1 &w, int n, int runs)
{
    writeDataFile(box, "convert.txt", convertFile(n));
    return bestTimes(
        runs,
        [&] {
            w.choices.clear();
            w.changeit.clear();
            w.convertit.clear();
            w.iload = 0;
            w.PopupMenu2->DeleteAllRows();
            w.Listbox1->DeleteAllRows();
            w.popconvert->DeleteAllRows();
            w.Listbox2->DeleteAllRows();
        },
        [&] { w.PopupMenu2_Open(); });
}

Times buildTermIndex(Sandbox &box, Window1 &w, int n, int runs)
{
    writeDataFile(box, "physicaldata.txt", physicalFile(n));
    return bestTimes(
        runs,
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
Times searchAll(Sandbox &box, Window1 &w, int n, int runs)
{
    writeDataFile(box, "physicaldata.txt", physicalFile(n));
    chooseMode(w, "Physical Data");
    bool answered = true;
    const Times t = bestTimes(
        runs,
        [&] {
            box.services.clipboard.clear();
            w.EditField2->setText(QString());
        },
        [&] { drop(w, "speed"); },
        [&] { answered = answered && box.services.clipboard.count('\n') == n; });
    return answered ? t : Times{1e9, 1e9};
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

        const Times c1 = loadConversions(box, w, kCategories, 2);
        const Times c8 = loadConversions(box, w, 8 * kCategories, 2);
        report.figure("convert.txt, 1,250 categories", c1.wallMs);
        report.within("convert.txt, 10,000 categories", c8.wallMs, kConvertLoadBoundMs);
        report.linear("convert.txt loading", c1.cpuMs, c8.cpuMs);

        const Times i1 = buildTermIndex(box, w, kRecords, 2);
        const Times i8 = buildTermIndex(box, w, 8 * kRecords, 2);
        report.figure("term index, 7,500 records", i1.wallMs);
        report.within("term index, 60,000 records", i8.wallMs, kLoadBoundMs);
        report.linear("term index building", i1.cpuMs, i8.cpuMs);

        const Times s1 = searchAll(box, w, kRecords, 2);
        const Times s8 = searchAll(box, w, 8 * kRecords, 2);
        report.figure("search answered by 7,500 records", s1.wallMs);
        report.within("search answered by 60,000 records", s8.wallMs, kLoadBoundMs);
        report.linear("search", s1.cpuMs, s8.cpuMs);

        delete Window1::existing();
    }
    return report.ok ? 0 : 1;
}
