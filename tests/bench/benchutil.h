#pragma once
// Timing for the benchmarks that check a bound of their own: the best of a
// few runs of just the work named, and the check that the work grows linearly.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <time.h>

namespace velarnix_bench {

// How long a piece of work took: on the clock, and on the processor for the
// calling thread alone, which leaves out whatever else the machine was doing.
struct Times {
    double wallMs = std::numeric_limits<double>::max();
    double cpuMs = std::numeric_limits<double>::max();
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
        best.wallMs = std::min(best.wallMs, double(t.nsecsElapsed()) / 1e6);
        best.cpuMs = std::min(best.cpuMs, threadCpuMs() - cpu0);
        if (check)
            check();
    }
    return best;
}

// The same, on the clock only, in milliseconds.
inline double bestMs(int runs, const std::function<void()> &prepare, const std::function<void()> &work,
                     const std::function<void()> &check = nullptr)
{
    return bestTimes(runs, prepare, work, check).wallMs;
}

// Collects the figures and the bounds they miss.
class Report {
public:
    bool ok = true;

    void figure(const std::string &name, double ms)
    {
        std::printf("%-52s %10.3f ms\n", name.c_str(), ms);
        std::fflush(stdout);
    }

    // `ms` must stay under `limitMs`.
    void within(const std::string &name, double ms, double limitMs)
    {
        figure(name, ms);
        if (!(ms < limitMs)) {
            std::fprintf(stderr, "%s takes %.3f ms, not under %.0f ms\n", name.c_str(), ms, limitMs);
            ok = false;
        }
    }

    // Eight times the work may take at most twelve times as long.
    static constexpr double kLinearLimit = 12.0;
    void linear(const std::string &name, double smallMs, double largeMs)
    {
        linearRatio(name, ratio(smallMs, largeMs));
    }
    // The same, for a growth worked out by the caller.
    void linearRatio(const std::string &name, double growth)
    {
        check(name, growth, kLinearLimit, "for 8 times the work");
    }

    // The same work on 8 times as much data around it may take at most twice
    // as long.
    void flat(const std::string &name, double smallMs, double largeMs)
    {
        check(name, ratio(smallMs, largeMs), 2.0, "with 8 times the data around it");
    }

    // Times too short to measure reliably count as one millisecond.
    static double ratio(double smallMs, double largeMs) { return std::max(largeMs, 1.0) / std::max(smallMs, 1.0); }

private:
    void check(const std::string &name, double growth, double limit, const char *what)
    {
        std::printf("%-52s %10.2f x %s\n", name.c_str(), growth, what);
        std::fflush(stdout);
        if (growth > limit) {
            std::fprintf(stderr, "%s grows %.2f-fold %s, more than %.0f-fold\n", name.c_str(), growth, what, limit);
            ok = false;
        }
    }
};

} // namespace velarnix_bench
