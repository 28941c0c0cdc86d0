// From a drop's text to the delivered answer, for a calculation, a
// conversion through the clipboard and a physical-data search, and the same
// search asked on the Search page. Each must stay well within one frame
// (16 ms): the program fails when one does not.
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace vx;
using namespace velarnix_test;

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

// Makes the request `ask` again and again in the mode that `setup` chooses.
// The log grows by a few lines a request, which costs each request the same,
// so nothing is put back between requests.
void requestLoop(benchmark::State &state, const std::function<void(Window1 &)> &setup,
                 const std::function<void(Window1 &)> &ask, const QString &answerStart)
{
    Window1 &w = window();
    setup(w);
    for (auto _ : state) {
        ask(w);
        state.PauseTiming();
        if (!g_box->services.clipboard.startsWith(answerStart)) {
            state.SkipWithError("no answer on the clipboard");
            break;
        }
        g_box->services.clipboard.clear();
        state.ResumeTiming();
    }
}

void dropLoop(benchmark::State &state, const std::function<void(Window1 &)> &setup, const QString &text,
              const QString &answerStart)
{
    requestLoop(state, setup, [&](Window1 &w) { drop(w, text); }, answerStart);
}

void BM_DropCalculate(benchmark::State &state)
{
    dropLoop(state, [](Window1 &w) { chooseMode(w, "Calculate"); }, "5! + sin(30)", "120.5 ");
}

void BM_DropConvert(benchmark::State &state)
{
    dropLoop(
        state,
        [](Window1 &w) {
            w.CheckBox2->setValue(true);
            chooseMode(w, "Convert");
            selectRow(w.PopupMenu2, "Length");
            selectRow(w.popconvert, "foot(ft)->m");
        },
        "12 ft", "3.6576 m");
}

void BM_DropPhysicalData(benchmark::State &state)
{
    dropLoop(
        state,
        [](Window1 &w) {
            chooseMode(w, "Physical Data");
            w.RadioButton5->setValue(true);
        },
        "the speed of light", "\nspeed light: ");
}

// The same asked on the Search page of the expanded window: "Search" also
// shows the results row by row.
void BM_SearchPagePhysicalData(benchmark::State &state)
{
    requestLoop(
        state,
        [](Window1 &w) {
            chooseMode(w, "Physical Data");
            w.RadioButton5->setValue(true);
            if (w.wincon == 0)
                w.ImageWell1_MouseDown(5, 5);
            w.TextField3->setText("the speed of light");
        },
        [](Window1 &w) { w.PushButton47->Push(); }, "\nspeed light: ");
}

// The same after a long session: the activity log already holds 10,000 lines.
void BM_DropCalculateLongLog(benchmark::State &state)
{
    dropLoop(
        state,
        [](Window1 &w) {
            chooseMode(w, "Calculate");
            QString log;
            for (int i = 0; i < 5000; ++i)
                log += "Entered: " + QString::number(i) + "*2\nOutput:" + QString::number(2 * i) + " \n";
            w.EditField2->setText(log);
        },
        "5! + sin(30)", "120.5 ");
}

// A fiftieth of a second each (tens to thousands of requests) is plenty to
// tell a request of a fraction of a millisecond from one that takes a frame.
BENCHMARK(BM_DropCalculate)->Unit(benchmark::kMillisecond)->MinTime(0.02);
BENCHMARK(BM_DropCalculateLongLog)->Unit(benchmark::kMillisecond)->MinTime(0.02);
BENCHMARK(BM_DropConvert)->Unit(benchmark::kMillisecond)->MinTime(0.02);
BENCHMARK(BM_DropPhysicalData)->Unit(benchmark::kMillisecond)->MinTime(0.02);
BENCHMARK(BM_SearchPagePhysicalData)->Unit(benchmark::kMillisecond)->MinTime(0.02);

// Shows the figures and notes any that miss the bound.
class FrameBound : public benchmark::ConsoleReporter {
public:
    bool ok = true;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred) {
                std::fprintf(stderr, "%s failed: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
                ok = false;
                continue;
            }
            const double ms = r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                              benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (ms >= kFrameMs) {
                std::fprintf(stderr, "%s takes %.3f ms, not under %.0f ms\n", r.benchmark_name().c_str(), ms,
                             kFrameMs);
                ok = false;
            }
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Sandbox box;
    g_box = &box;
    FrameBound reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    delete Window1::existing();
    benchmark::Shutdown();
    return reporter.ok ? 0 : 1;
}
