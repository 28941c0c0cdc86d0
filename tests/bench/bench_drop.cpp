// From a drop's text to the delivered answer, for a calculation, a
// conversion through the clipboard and a physical-data search, and the same
// search asked on the Search page. The goal for each is one frame (16 ms); a
// calculation after a long session costs what it costs at the start.
#include "benchutil.h"
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

using namespace vx;
using namespace velarnix_test;
using namespace velarnix_bench;

namespace {

constexpr double kFrameMs = 16.0;

Sandbox *g_box = nullptr;

// The physical data of the program, or 258 records of the same shape.
QByteArray physicalData()
{
    QFile real(QString(VELARNIX_SOURCE_DIR) + "/data/physicaldata.txt");
    if (real.open(QIODevice::ReadOnly))
        return real.readAll();
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r";
    for (int i = 0; i < 258; ++i) {
        const QByteArray key = i == 86 ? "Speed  light c=" : "quantity number " + QByteArray::number(i);
        x += "<Category editable=\"y\" date=\"2/07/10\" author=\"XJK\">\r<Key>" + key +
             "</Key>\r<Value>quantity = 1.2345e6 unit</Value>\r</Category>\r";
    }
    return x + "</PhysicalData>";
}

// One window for every benchmark, put into the mode of each.
Window1 &window()
{
    static Window1 *w = [] {
        writeDataFile(*g_box, "convert.txt", convertFixture());
        writeDataFile(*g_box, "physicaldata.txt", physicalData());
        return &Window1::instance();
    }();
    return *w;
}

constexpr int kRequests = 2000; // timed together: a calculation takes a few microseconds

// A request made in the mode that `setup` chooses, and the start of its answer.
struct Request {
    const char *work;
    std::function<void(Window1 &)> setup;
    std::function<void(Window1 &)> ask;
    QString answerStart;
};

Request dropping(const char *work, std::function<void(Window1 &)> setup, const QString &text, const QString &answerStart)
{
    return {work, std::move(setup), [text](Window1 &w) { drop(w, text); }, answerStart};
}

// The time of one request: kRequests of them in a row, the best of `runs`.
// The log grows by a few lines a request, which costs each request the same,
// so nothing is put back between requests.
Times requestTimes(const Request &r, Report &report, int runs = kRuns)
{
    Window1 &w = window();
    r.setup(w);
    bool answered = true;
    Times t = bestTimes(runs, nullptr, [&] {
        for (int i = 0; i < kRequests; ++i) {
            g_box->services.clipboard.clear();
            r.ask(w);
            answered = answered && g_box->services.clipboard.startsWith(r.answerStart);
        }
    });
    if (!answered)
        report.fail(std::string(r.work) + ": no answer on the clipboard");
    t.wallMs /= kRequests;
    t.cpuMs /= kRequests;
    return t;
}

// A calculation at the start of a session, and after a long one, when the
// activity log holds 10,000 lines.
void freshLog(Window1 &w)
{
    chooseMode(w, "Calculate");
    w.EditField2->setText(QString());
}

void longLog(Window1 &w)
{
    chooseMode(w, "Calculate");
    QString log;
    for (int i = 0; i < 5000; ++i)
        log += "Entered: " + QString::number(i) + "*2\nOutput:" + QString::number(2 * i) + " \n";
    w.EditField2->setText(log);
}

const Request calculation = dropping("drop, calculation", freshLog, "5! + sin(30)", "120.5 ");
const Request afterALongSession =
    dropping("drop, calculation, on a log of 10,000 lines", longLog, "5! + sin(30)", "120.5 ");

const Request others[] = {
    dropping(
        "drop, conversion",
        [](Window1 &w) {
            w.CheckBox2->setValue(true);
            chooseMode(w, "Convert");
            selectRow(w.PopupMenu2, "Length");
            selectRow(w.popconvert, "foot(ft)->m");
        },
        "12 ft", "3.6576 m"),
    dropping(
        "drop, physical data",
        [](Window1 &w) {
            chooseMode(w, "Physical Data");
            w.RadioButton5->setValue(true);
        },
        "the speed of light", "\nspeed light: "),
    // The same asked on the Search page of the expanded window: "Search" also
    // shows the results row by row.
    {"Search page, physical data",
     [](Window1 &w) {
         chooseMode(w, "Physical Data");
         w.RadioButton5->setValue(true);
         if (w.wincon == 0)
             w.ImageWell1_MouseDown(5, 5);
         w.TextField3->setText("the speed of light");
     },
     [](Window1 &w) { w.PushButton47->Push(); }, "\nspeed light: "},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Report report(argc, argv);
    Sandbox box;
    g_box = &box;
    // A calculation on a fresh log and on a long one, in turn; compared
    // by whole batches, which take long enough to measure.
    Times fresh, onALongLog;
    for (int i = 0; i < kRuns; ++i) {
        fresh.keepBest(requestTimes(calculation, report, 1));
        onALongLog.keepBest(requestTimes(afterALongSession, report, 1));
    }
    report.goal(calculation.work, fresh.wallMs, kFrameMs);
    report.goal(afterALongSession.work, onALongLog.wallMs, kFrameMs);
    report.flat(afterALongSession.work, onALongLog.cpuMs / fresh.cpuMs, "on a fresh log");
    for (const Request &r : others)
        report.goal(r.work, requestTimes(r, report).wallMs, kFrameMs);
    delete Window1::existing();
    return report.exitCode();
}
