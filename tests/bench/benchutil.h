#pragma once
// Timing for the benchmarks that check a bound of their own: the best of a
// few runs of just the work named, and the check that the work grows linearly.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace velarnix_bench {

// The shortest of `runs` runs of `work`, in milliseconds; `prepare` runs
// before each one and `check` after it, both untimed.
inline double bestMs(int runs, const std::function<void()> &prepare, const std::function<void()> &work,
                     const std::function<void()> &check = nullptr)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
        if (check)
            check();
    }
    return best;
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
    void linear(const std::string &name, double smallMs, double largeMs)
    {
        growth(name, smallMs, largeMs, 12.0, "for 8 times the work");
    }

    // The same work on 8 times as much data around it may take at most twice
    // as long.
    void flat(const std::string &name, double smallMs, double largeMs)
    {
        growth(name, smallMs, largeMs, 2.0, "with 8 times the data around it");
    }

private:
    // Times too short to measure reliably count as one millisecond.
    void growth(const std::string &name, double smallMs, double largeMs, double limit, const char *what)
    {
        const double ratio = std::max(largeMs, 1.0) / std::max(smallMs, 1.0);
        std::printf("%-52s %10.2f x %s\n", name.c_str(), ratio, what);
        std::fflush(stdout);
        if (ratio > limit) {
            std::fprintf(stderr, "%s grows %.2f-fold %s, more than %.0f-fold\n", name.c_str(), ratio, what, limit);
            ok = false;
        }
    }
};

} // namespace velarnix_bench
