// Drops of a megabyte in Calculate mode answer, or fail with the engine's
// error, and one in Physical Data mode is searched for in the installed data,
// at a cost in proportion to the text: each within some five times what it
// costs here against copying and scanning the same megabyte (the goal:
// within 100 ms). And a line appended to the activity log costs the same
// however long the log already is.
#include "benchutil.h"
#include "fakes.h"
#include "shell/activitylog.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <limits>

using namespace vx;
using namespace velarnix_test;
using namespace velarnix_bench;

namespace {

constexpr double kDropGoalMs = 100;
// The machine's memory is shared with what else runs, and a drop writes out
// up to 11 megabytes: a few more runs than elsewhere.
constexpr int kDropRuns = 5;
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
    Against drop; // against copying and scanning the text
    bool answered = true; // on the clipboard, or an "ERROR: " or not-found log line
    double growth = 1;    // the expression run, against the text dropped
};

// The best of `runs` drops of `text`, and of its floor, taken in turn.
DropFigures dropFigures(Sandbox &box, Window1 &w, const QString &text, const Limit &limit, int runs)
{
    DropFigures f;
    f.drop = against(
        limit,
        [&] {
            return sampleOnce(
                [&] { box.services.clipboard.clear(); }, [&] { drop(w, text); },
                [&] {
                    const QString log = w.EditField2->Text();
                    const qsizetype lastLine = log.lastIndexOf(u'\n', -2) + 1;
                    const QString last = log.mid(lastLine);
                    f.answered = f.answered && (!box.services.clipboard.isEmpty() || last.startsWith("ERROR: ") ||
                                                last.startsWith("Try words in a different order"));
                    f.growth = std::max(1.0, double(w.EditField1->Spliced().size()) / double(text.size()));
                });
        },
        [&] { return copyAndScan(text); }, runs);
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

Times thousandAppends(Window1 &w, int logLines)
{
    return sampleOnce(
        [&] { fillLog(w, logLines); },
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
    Report report(argc, argv);
    {
        Sandbox box;
        writeDataFile(box, "convert.txt", convertFixture());
        QFile physical(QString(VELARNIX_SOURCE_DIR) + "/data/physicaldata.txt");
        if (!physical.open(QIODevice::ReadOnly)) {
            report.fail("the installed physical data cannot be read");
            return report.exitCode();
        }
        writeDataFile(box, "physicaldata.txt", physical.readAll());
        Window1 &w = Window1::instance();
        chooseMode(w, "Calculate");

        // PI and the degree factors are written out in full before the engine
        // sees the text, which grows 11 times. Factorials are exact: 170! has
        // 307 digits, so the last expression is 62 times the text dropped, 64
        // million characters, which stand spliced in rather than written out.
        // The other roads a text takes: inverse functions in degrees, short
        // factorials, typographic signs, and nesting the engine refuses.
        // Each with its limit against copying and scanning the text, some
        // five times its figure here (in the comment): a drop that did its
        // work ten times over fails.
        const struct {
            const char *name;
            QString text;
            double limit;
        } drops[] = {
            {"\"1+\"", repeated("1+", "1"), 20},                                 // 3.6-4.2
            {"\"PI+\"", repeated("PI+", "1"), 28},                               // 5.6
            {"\"sin(\"", repeated("sin(", "1"), 28},                             // 5.7
            {"\"170!+\"", repeated("170!+", "1"), 25},                           // 4.5-5.2
            {"\"asin(\"", repeated("asin(", "1"), 28},                           // 5.1-5.6
            {"\"5!+\"", repeated("5!+", "1"), 26},                               // 5.2
            {"\"1-\" (U+2212 minus)", repeated(QStringLiteral("1\u2212"), "1"), 33}, // 6.6
            {"\"(\"", repeated("(", "1"), 28},                                   // 5.5
        };
        for (const auto &d : drops) {
            char name[96];
            std::snprintf(name, sizeof name, "1 MB drop %s repeated", d.name);
            const DropFigures f = dropFigures(box, w, d.text, {name, d.limit}, kDropRuns);
            std::snprintf(name, sizeof name, "1 MB drop %s repeated (expression x %.0f)", d.name, f.growth);
            if (!f.answered)
                report.fail(std::string(name) + " gave no answer and no error line");
            report.goal(name, f.drop.work.wallMs, kDropGoalMs);
            report.against(name, f.drop, "copying and scanning the text");
        }

        // A term without letters, searched for in the installed data: the
        // search finds out once, not for every record, that case does not
        // matter to it.
        chooseMode(w, "Physical Data");
        {
            const char *name = "1 MB drop \".\" repeated, Physical Data";
            const DropFigures f = dropFigures(box, w, QString(kMegabyte, u'.'), {name, 28}, kDropRuns); // 5.6
            if (!f.answered)
                report.fail(std::string(name) + " gave no answer and no not-found lines");
            report.goal(name, f.drop.work.wallMs, kDropGoalMs);
            report.against(name, f.drop, "copying and scanning the text");
        }

        // The log on screen, where each line goes into its laid-out document
        // (while it is not seen, lines wait until it is): the Log page of the
        // expanded window.
        fillLog(w, 0);
        w.show();
        w.ImageWell1_MouseDown(5, 5);
        w.TabPanel1->setValue(2);
        if (!w.EditField2->isOnScreen())
            report.fail("the log could not be shown");
        const Against appends = scaling({"1,000 log lines appended to 64,000 against to 1,000", kFlatLimit}, 1000,
                                        [&](int lines) { return thousandAppends(w, lines); });
        report.figure("1,000 log lines appended to 1,000", appends.floor.wallMs);
        report.figure("1,000 log lines appended to 64,000", appends.work.wallMs);
        report.against("1,000 log lines appended to 64,000", appends, "appended to 1,000");

        delete Window1::existing();
    }
    return report.exitCode();
}
