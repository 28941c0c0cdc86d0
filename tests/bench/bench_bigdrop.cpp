// Drops of a megabyte in Calculate mode answer, or fail with the engine's
// error, within 100 ms; and a line appended to the activity log costs the
// same however long the log already is.
#include "benchutil.h"
#include "fakes.h"
#include "shell/activitylog.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

using namespace vx;
using namespace velarnix_test;
using velarnix_bench::bestMs;

namespace {

constexpr double kDropBoundMs = 100;
constexpr int kMegabyte = 1 << 20;

// `piece` repeated to a megabyte, then `tail`.
QString repeated(const QString &piece, const QString &tail)
{
    QString s;
    s.reserve(kMegabyte + tail.size());
    while (s.size() + piece.size() <= kMegabyte)
        s += piece;
    return s + tail;
}

struct DropFigures {
    double ms = 0;
    bool answered = true; // on the clipboard, or an "ERROR: " log line
    double growth = 1;    // the expression run, against the text dropped
};

// The best of `runs` drops of `text`.
DropFigures dropFigures(Sandbox &box, Window1 &w, const QString &text, int runs)
{
    DropFigures f;
    f.ms = bestMs(
        runs, [&] { box.services.clipboard.clear(); }, [&] { drop(w, text); },
        [&] {
            const QString log = w.EditField2->Text();
            const qsizetype lastLine = log.lastIndexOf(u'\n', -2) + 1;
            f.answered = f.answered && (!box.services.clipboard.isEmpty() || log.mid(lastLine).startsWith("ERROR: "));
            f.growth = std::max(1.0, double(w.EditField1->Spliced().size()) / double(text.size()));
        });
    return f;
}

// A log of `lines` lines of the usual kind.
void fillLog(Window1 &w, int lines)
{
    QString log;
    for (int i = 0; i < lines / 2; ++i)
        log += "Entered: " + QString::number(i) + "*2\nOutput:" + QString::number(2 * i) + " \n";
    w.EditField2->setText(log); // untimed
}

double thousandAppends(Window1 &w, int logLines)
{
    return bestMs(
        2, [&] { fillLog(w, logLines); },
        [&] {
            for (int i = 0; i < 1000; ++i)
                appendLog(w, "Output:" + QString::number(i) + " ");
        });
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
        Window1 &w = Window1::instance();
        chooseMode(w, "Calculate");

        // PI and the degree factors are written out in full before the engine
        // sees the text, which grows 11 times. Factorials are exact: 170! has
        // 307 digits, so the last expression is 62 times the text dropped, 64
        // million characters, which stand spliced in rather than written out.
        const struct {
            const char *name;
            QString text;
            int runs;
            double boundMs;
        } drops[] = {
            {"1 MB drop \"1+\" repeated", repeated("1+", "1"), 3, kDropBoundMs},
            {"1 MB drop \"PI+\" repeated", repeated("PI+", "1"), 3, kDropBoundMs},
            {"1 MB drop \"sin(\" repeated", repeated("sin(", "1"), 3, kDropBoundMs},
            {"1 MB drop \"170!+\" repeated", repeated("170!+", "1"), 3, kDropBoundMs},
            // The other roads a text takes: inverse functions in degrees,
            // short factorials, typographic signs, and nesting the engine
            // refuses.
            {"1 MB drop \"asin(\" repeated", repeated("asin(", "1"), 1, kDropBoundMs},
            {"1 MB drop \"5!+\" repeated", repeated("5!+", "1"), 1, kDropBoundMs},
            {"1 MB drop \"\u2212\" repeated", repeated(QStringLiteral("1\u2212"), "1"), 1, kDropBoundMs},
            {"1 MB drop \"(\" repeated", repeated("(", "1"), 1, kDropBoundMs},
        };
        for (const auto &d : drops) {
            const DropFigures f = dropFigures(box, w, d.text, d.runs);
            char name[96];
            std::snprintf(name, sizeof name, "%s (expression x %.0f)", d.name, f.growth);
            report.within(name, f.answered ? f.ms : 1e9, d.boundMs);
        }

        // The log on screen, where each line goes into its laid-out document
        // (while it is not seen, lines wait until it is): the Log page of the
        // expanded window.
        fillLog(w, 0);
        w.show();
        w.ImageWell1_MouseDown(5, 5);
        w.TabPanel1->setValue(2);
        if (!w.EditField2->isOnScreen()) {
            std::fprintf(stderr, "the log could not be shown\n");
            report.ok = false;
        }
        const double a1 = thousandAppends(w, 5000);
        const double a8 = thousandAppends(w, 40000);
        report.figure("1,000 log lines appended to 5,000", a1);
        report.figure("1,000 log lines appended to 40,000", a8);
        report.flat("log appends", a1, a8);

        delete Window1::existing();
    }
    return report.ok ? 0 : 1;
}
