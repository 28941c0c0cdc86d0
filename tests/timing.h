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
//
// Processor time can stall: a virtual machine that keeps no steal time counts
// a pause of its processor by the host as time of the thread that was
// running, and a long page fault counts too. A stall of a few hundred
// milliseconds spoils the sample it falls in, and no more: a check keeps the
// best of its samples, is judged on no single one, and its watchdog leaves
// room for a stall (kStallMs).
//
// A check that names its limit (Limit) measures its floor first and stops as
// soon as the work stays far past it: once the best of two or more samples
// is kStop times past the limit, no more are taken, and a sample still
// running at kStop times the limit and a stall on top is cut short by a
// watchdog that names the check and ends the test program, so that work
// grown out of proportion fails by its check's name within moments instead
// of running on for minutes; what the program registered in the temporary
// folder (temporaries.h) is removed first. A floor has nothing to be held
// against: one that runs away meets the test program's time limit
// (deadline.h), which names it. A check that ends prints its figure.
#include "deadline.h"
#include "temporaries.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <malloc.h>
#include <pthread.h>
#include <string>
#include <thread>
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

inline double cpuMsOf(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double threadCpuMs() { return cpuMsOf(CLOCK_THREAD_CPUTIME_ID); }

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
// Work this many times past its check's limit ends the check: once the best
// of two samples is there, no more are taken, and a sample still running
// when it gets there (and kStallMs on) is cut short.
constexpr double kStop = 3.0;
// The processor time a stall of the machine may add to one sample, on top of
// what the watchdog allows the work: a stall lasts a few hundred
// milliseconds, and work that does not end is still cut short within
// seconds.
constexpr double kStallMs = 1000.0;

// What a check holds a figure to, and the check's name in what it prints.
struct Limit {
    std::string what;
    double times = 0;
};

// Prints a check's figure, and records it as a property of the test (in the
// test's XML report) when a test is running.
inline void reportFigure(const Limit &limit, double figure, const char *of, double workMs, double floorMs,
                         bool stopped)
{
    std::printf("figure: %s: %.2f x %s (limit %g; %.2f ms against %.2f ms of processor time)%s\n",
                limit.what.c_str(), figure, of, limit.times, workMs, floorMs,
                stopped ? ", stopped: far past the limit" : "");
    std::fflush(stdout);
    if (!velarnix_deadline::currentTest().empty()) {
        std::string key;
        for (const char c : limit.what)
            key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", figure);
        ::testing::Test::RecordProperty(key, value);
    }
}

// Watches the processor time of the thread that made it. While a sample of
// the work is under way, the time of its timed runs (not what prepares or
// checks them) is added up, and a sample that runs past its budget (kStop
// times the limit, and room for a stall) ends the program with the check's
// name: the work cannot be stopped in the middle, and would otherwise run on.
class Watchdog;
inline thread_local Watchdog *t_watching = nullptr; // the sample under way, if any

class Watchdog {
public:
    explicit Watchdog(const Limit &limit) : m_limit(limit)
    {
        pthread_getcpuclockid(pthread_self(), &m_clock);
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        t_watching = nullptr;
        m_done = true;
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // A sample of the work begins, whose floor took `floorMs` a run.
    void beginSample(double floorMs)
    {
        m_floorMs = floorMs;
        m_budgetMs = kStop * m_limit.times * std::max(floorMs, kMinSampleMs) + kStallMs;
        m_spentMs = 0;
        t_watching = this;
    }
    void endSample() { t_watching = nullptr; }

    // A timed run of the sample's work begins at `cpuMs` of the thread's
    // processor time, and ends having taken `runMs`.
    void resume(double cpuMs)
    {
        m_runStartMs = cpuMs;
        m_running = true;
    }
    void pause(double runMs)
    {
        m_running = false;
        m_spentMs = m_spentMs + runMs;
    }

private:
    void watch()
    {
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!m_running)
                continue;
            const double spent = m_spentMs + cpuMsOf(m_clock) - m_runStartMs;
            if (m_running && spent > m_budgetMs) {
                std::fprintf(stderr,
                             "%s: %s: stopped: a sample of the work passed %.0f ms of processor time, %g times its "
                             "limit of %g x a floor of %.2f ms and %.0f ms for a stall\n",
                             velarnix_deadline::owner().c_str(), m_limit.what.c_str(), spent, kStop, m_limit.times,
                             m_floorMs.load(), kStallMs);
                velarnix_temporaries::endProgram();
            }
        }
    }

    const Limit m_limit;
    clockid_t m_clock{};
    std::thread m_thread;
    std::atomic<bool> m_done{false}, m_running{false};
    std::atomic<double> m_budgetMs{0}, m_floorMs{0}, m_spentMs{0}, m_runStartMs{0};
};

// One timed run of `work`, `prepare` before it and `check` after it, both
// untimed.
inline Times timeOnce(const std::function<void()> &prepare, const std::function<void()> &work,
                      const std::function<void()> &check = nullptr)
{
    if (prepare)
        prepare();
    Watchdog *const dog = t_watching;
    QElapsedTimer t;
    const double cpu0 = threadCpuMs();
    if (dog)
        dog->resume(cpu0);
    t.start();
    work();
    const Times once{double(t.nsecsElapsed()) / 1e6, threadCpuMs() - cpu0};
    if (dog)
        dog->pause(once.cpuMs);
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
// that both meet the machine alike. Where two sizes are compared, the work is
// the larger size and its floor the smaller one.
struct Against {
    Times work, floor;
    Limit limit;
    bool stopped = false; // the best of two or more samples was kStop times past the limit
    double ratio() const { return work.cpuMs / floor.cpuMs; }
    bool within() const { return !stopped && ratio() <= limit.times; }
};

inline std::ostream &operator<<(std::ostream &o, const Against &a)
{
    return o << a.limit.what << ": " << a.ratio() << " x its floor, limit " << a.limit.times << " ("
             << a.work.cpuMs << " ms against " << a.floor.cpuMs << " ms)" << (a.stopped ? ", stopped" : "");
}

// The floor first, then the work and the floor in turn; stops once the best
// of two or more samples of the work is kStop times past the limit (one such
// sample may be a stall, and is taken again), and prints the figure against
// the floor, which `floorName` names.
inline Against against(const Limit &limit, const std::function<Times()> &work, const std::function<Times()> &floor,
                       int runs = kRuns, const char *floorName = "its floor")
{
    Against a;
    a.limit = limit;
    Watchdog dog(limit);
    // For the message of a test stopped at its time limit (deadline.h).
    const auto measure = [&](const char *part, const std::function<Times()> &what) {
        const velarnix_deadline::Doing doing(std::string(part) + " of the timed check \"" + limit.what + "\"");
        return what();
    };
    a.floor.keepBest(measure("the floor", floor));
    for (int i = 0; i < runs; ++i) {
        dog.beginSample(a.floor.cpuMs);
        const Times w = measure("the work", work);
        dog.endSample();
        a.work.keepBest(w);
        if (i > 0 && a.work.cpuMs > kStop * limit.times * a.floor.cpuMs) {
            a.stopped = true;
            break;
        }
        if (i + 1 < runs)
            a.floor.keepBest(measure("the floor", floor));
    }
    reportFigure(limit, a.ratio(), floorName, a.work.cpuMs, a.floor.cpuMs, a.stopped);
    return a;
}

// The floor of work on a text: a copy of it, and two passes that read every
// character ignoring case, as cleaning a text and then rewriting it do at the
// least. One sample.
inline void copyAndScanOnce(const QString &text)
{
    const QString copy(text.constData(), text.size());
    for (int pass = 0; pass < 2; ++pass) // never there, so every character is read
        static_cast<void>(copy.indexOf(QStringLiteral("\x01\x02"), 0, Qt::CaseInsensitive));
}

inline Times copyAndScan(const QString &text)
{
    return sampleOnce(nullptr, [&] { copyAndScanOnce(text); });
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
inline Against againstCopyAndScan(const Limit &limit, const QString &text,
                                  const std::function<void(const QString &)> &work, int runs = kRuns)
{
    return against(
        limit, [&] { return sampleOnce(nullptr, [&] { work(text); }); }, [&] { return copyAndScan(text); }, runs);
}

// The work at size n against the same work at kApart times n, sampled in
// turn: the smaller size is the larger one's floor.
inline Against scaling(const Limit &limit, int n, const std::function<Times(int)> &sample, int runs = kRuns)
{
    return against(
        limit, [&] { return sample(kApart * n); }, [&] { return sample(n); }, runs, "the smaller size");
}

} // namespace velarnix_timing
