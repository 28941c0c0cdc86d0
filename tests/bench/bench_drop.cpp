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

// A calculation at the start of a session, and after a long one.
void freshLog(Window1 &w)
{
    chooseMode(w, "Calculate");
    w.EditField2->setText(QString());
}

const Request calculation = dropping("drop, calculation", freshLog, "5! + sin(30)", "120.5 ");

// A log of `lines` lines of the usual kind.
QString logOf(int lines)
{
    QString log;
    for (int i = 0; i < lines / 2; ++i)
        log += "Entered: " + QString::number(i) + "*2\nOutput:" + QString::number(2 * i) + " \n";
    return log;
}

// One sample of 500 calculations dropped in a row onto a log of `lines`
// lines, put back before each run; 500 requests add 1,000 lines, so the
// smaller log stays within twice its size.
Times onALogOf(int lines, Report &report)
{
    Window1 &w = window();
    chooseMode(w, "Calculate");
    const QString log = logOf(lines);
    bool answered = true;
    Times t = sampleOnce([&] { w.EditField2->setText(log); },
                         [&] {
                             for (int i = 0; i < 500; ++i) {
                                 g_box->services.clipboard.clear();
                                 drop(w, "5! + sin(30)");
                                 answered = answered && g_box->services.clipboard == "120.5 ";
                             }
                         });
    if (!answered)
        report.fail("a drop on a log of " + std::to_string(lines) + " lines gave no answer");
    t.wallMs /= 500;
    t.cpuMs /= 500;
    return t;
}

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
    report.goal(calculation.work, requestTimes(calculation, report).wallMs, kFrameMs);
    // A calculation costs the same after a long session: on a log of 64,000
    // lines as on one of 1,000, where work that read the whole log for each
    // line would cost some 64 times as much.
    const Against longLog = scaling({"drop on a log of 64,000 lines against one of 1,000", kFlatLimit}, 1000,
                                    [&](int lines) { return onALogOf(lines, report); });
    report.goal("drop, calculation, on a log of 64,000 lines", longLog.work.wallMs, kFrameMs);
    report.against("drop, calculation, on a log of 64,000 lines", longLog, "on a log of 1,000");
    for (const Request &r : others)
        report.goal(r.work, requestTimes(r, report).wallMs, kFrameMs);
    delete Window1::existing();
    return report.exitCode();
}
