#pragma once
// Timing for the checks that work does not grow out of proportion. No bound
// is in milliseconds: the work is held against a floor of the same size,
// measured in the same run (copying and scanning the same text, reading and
// splitting the same file, the same work on a fresh log), which a busy or a
// small machine, its caches and its page faults, slow alike. Where two sizes
// must be compared they are 64 times apart, so that a cost linear per byte
// that the larger size's cache misses make dearer still stays far below a
// quadratic one.
//
// Every figure is processor time of the calling thread, which leaves out
// other programs' turns, from samples of at least kMinSampleMs: short work is
// repeated until it is that long, so no timer's grain ever turns a ratio into
// a time. The work and its floor are sampled in turn, each keeping its best.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <limits>
#include <malloc.h>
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

// Freed memory is kept for reuse, large blocks too, rather than handed back
// to the system and asked for anew: the price of fresh pages, dear on a
// virtual machine and changing with its load, is then paid once by a test
// program rather than by every sample, and a sample measures the work. The
// test programs call it first; the benchmark command measures the program
// as it runs for its users, without it.
inline void steadyHeap()
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

constexpr int kRuns = 3;
// The shortest sample of processor time a ratio is taken from.
constexpr double kMinSampleMs = 20.0;
// The same work with much more data around it (64 times) may cost up to 8
// times, where work that reads all the data costs some 64 times.
constexpr double kFlatLimit = 8.0;
// Sizes 64 times apart: linear work may cost up to 640 times (ten times per
// byte more at the larger size, for caches and fresh pages), where a
// quadratic step costs some 4,096 times.
constexpr int kApart = 64;
constexpr double kApartLimit = 640.0;

// One timed run of `work`, `prepare` before it and `check` after it, both
// untimed.
inline Times timeOnce(const std::function<void()> &prepare, const std::function<void()> &work,
                      const std::function<void()> &check = nullptr)
{
    if (prepare)
        prepare();
    QElapsedTimer t;
    const double cpu0 = threadCpuMs();
    t.start();
    work();
    const Times once{double(t.nsecsElapsed()) / 1e6, threadCpuMs() - cpu0};
    if (check)
        check();
    return once;
}

// One sample: `work` run as often as it takes to add up to kMinSampleMs of
// processor time, the time of a single run.
inline Times sampleOnce(const std::function<void()> &prepare, const std::function<void()> &work,
                        const std::function<void()> &check = nullptr)
{
    Times sum{0, 0};
    int n = 0;
    do {
        const Times t = timeOnce(prepare, work, check);
        sum.wallMs += t.wallMs;
        sum.cpuMs += t.cpuMs;
        ++n;
    } while (sum.cpuMs < kMinSampleMs);
    return {sum.wallMs / n, sum.cpuMs / n};
}

// The best of `runs` samples of `work` (each at least kMinSampleMs long).
inline Times bestTimes(int runs, const std::function<void()> &prepare, const std::function<void()> &work,
                       const std::function<void()> &check = nullptr)
{
    Times best;
    for (int i = 0; i < runs; ++i)
        best.keepBest(sampleOnce(prepare, work, check));
    return best;
}

// Work against its floor, each the best of `runs` samples taken in turn, so
// that both meet the machine alike.
struct Against {
    Times work, floor;
    double ratio() const { return work.cpuMs / floor.cpuMs; }
};

inline Against against(const std::function<Times()> &work, const std::function<Times()> &floor, int runs = kRuns)
{
    Against a;
    for (int i = 0; i < runs; ++i) {
        a.work.keepBest(work());
        a.floor.keepBest(floor());
    }
    return a;
}

// The floor of work on a text: a copy of it, and two passes that read every
// character ignoring case, as cleaning a text and then rewriting it do at the
// least. One sample.
inline Times copyAndScan(const QString &text)
{
    return sampleOnce(nullptr, [&] {
        const QString copy(text.constData(), text.size());
        for (int pass = 0; pass < 2; ++pass) // never there, so every character is read
            static_cast<void>(copy.indexOf(QStringLiteral("\x01\x02"), 0, Qt::CaseInsensitive));
    });
}

inline double copyAndScanMs(const QString &text, int runs = kRuns)
{
    Times best;
    for (int i = 0; i < runs; ++i)
        best.keepBest(copyAndScan(text));
    return best.cpuMs;
}

// The floor of work on a data file: reading it, decoding it and splitting it
// into its lines (the data files end their lines with CR), each kept. One
// sample.
inline Times readAndSplit(const QString &path)
{
    return sampleOnce(nullptr, [&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\r');
        static_cast<void>(lines);
    });
}

// Work on a text against copying and scanning the same text.
inline Against againstCopyAndScan(const QString &text, const std::function<void(const QString &)> &work,
                                  int runs = kRuns)
{
    return against([&] { return sampleOnce(nullptr, [&] { work(text); }); }, [&] { return copyAndScan(text); },
                   runs);
}

// The work at size n and at kApart times n, sampled in turn.
struct Scaling {
    Times small, large;
    double growth() const { return large.cpuMs / small.cpuMs; }
};

inline Scaling scaling(int n, const std::function<Times(int)> &sample, int runs = kRuns)
{
    Scaling s;
    for (int i = 0; i < runs; ++i) {
        s.small.keepBest(sample(n));
        s.large.keepBest(sample(kApart * n));
    }
    return s;
}

} // namespace velarnix_timing
