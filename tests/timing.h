#pragma once
// Timing for the checks that work does not grow out of proportion. No bound
// is in milliseconds: the work is held against a floor measured in the same
// run (the same work at an eighth of the size, or copying and scanning the
// text it handles), which a busy or a small machine slows alike. Each figure
// is the best of a few runs, on the processor time of the calling thread,
// which leaves out other programs' turns; the margins are wide enough that
// what the machine is doing cannot cross them, while a cost that grows with
// the square of the work, or a tenfold slowdown, does.
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <functional>
#include <limits>
#include <time.h>

namespace velarnix_timing {

// How long a piece of work took: on the clock, and on the processor for the
// calling thread alone.
struct Times {
    double wallMs = std::numeric_limits<double>::max();
    double cpuMs = std::numeric_limits<double>::max();

    Times &keepBest(const Times &t)
    {
        wallMs = std::min(wallMs, t.wallMs);
        cpuMs = std::min(cpuMs, t.cpuMs);
        return *this;
    }
};

inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The shortest of `runs` runs of `work`, each time taken on its own;
// `prepare` runs before each one and `check` after it, both untimed.
inline Times bestTimes(int runs, const std::function<void()> &prepare, const std::function<void()> &work,
                       const std::function<void()> &check = nullptr)
{
    Times best;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        const double cpu0 = threadCpuMs();
        t.start();
        work();
        best.keepBest({double(t.nsecsElapsed()) / 1e6, threadCpuMs() - cpu0});
        if (check)
            check();
    }
    return best;
}

constexpr int kRuns = 3;
// Eight times the work may cost up to 24 times as much.
constexpr double kLinearLimit = 24.0;
// The same work with eight times the data around it may cost up to 3 times,
// and so may work that amounts to copying and scanning a text against that.
constexpr double kFlatLimit = 3.0;
// Work on a text may cost up to 20 times copying and scanning it.
constexpr double kFloorLimit = 20.0;

// Times too short to measure reliably count as one millisecond.
inline double ratio(double floorMs, double ms) { return std::max(ms, 1.0) / std::max(floorMs, 1.0); }

// The work at size n and at 8n, the sizes timed in turn so that both meet the
// machine alike; the best of `runs` runs of each.
struct Scaling {
    Times small, large;
    double growth() const { return ratio(small.cpuMs, large.cpuMs); }
};

inline Scaling scaling(int n, const std::function<Times(int)> &once, int runs = kRuns)
{
    Scaling s;
    for (int i = 0; i < runs; ++i) {
        s.small.keepBest(once(n));
        s.large.keepBest(once(8 * n));
    }
    return s;
}

// The same for work that is simply run at a size.
inline double growth(int n, const std::function<void(int)> &work, int runs = kRuns)
{
    return scaling(
               n, [&](int size) { return bestTimes(1, nullptr, [&] { work(size); }); }, runs)
        .growth();
}

// A text a test makes at any size, and the size it is checked at: how the
// work on it grows is timed from an eighth of that size.
struct SizedText {
    int n;
    QString (*make)(int n);
};

inline double growth(const SizedText &t, const std::function<void(const QString &)> &work, int runs = kRuns)
{
    return growth(t.n / 8, [&](int n) { work(t.make(n)); }, runs);
}

// The floor of work on a text: a copy of it, and two passes that read every
// character ignoring case, as cleaning a text and then rewriting it do at the
// least. Processor time, the best of `runs`.
inline double copyAndScanMs(const QString &text, int runs = kRuns)
{
    return bestTimes(runs, nullptr, [&] {
               const QString copy(text.constData(), text.size());
               for (int pass = 0; pass < 2; ++pass) // never there, so every character is read
                   static_cast<void>(copy.indexOf(QStringLiteral("\x01\x02"), 0, Qt::CaseInsensitive));
           })
        .cpuMs;
}

} // namespace velarnix_timing
