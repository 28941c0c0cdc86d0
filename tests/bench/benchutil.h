#pragma once
// The benchmarks' two uses. Run plainly (by the test command) a benchmark
// holds each figure against a floor measured in the same run, with margins
// that a busy machine does not cross (see timing.h), and fails when one is
// crossed. Run with --goals (by tools/bench.sh) it holds each figure against
// its goal and prints one row per goal, "work<TAB>figure<TAB>goal<TAB>met",
// which the benchmark command gathers into its table; it fails when a goal is
// missed. The figures are measured alike in both.
#include "timing.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace velarnix_bench {

using namespace velarnix_timing;

class Report {
public:
    Report(int argc, char **argv)
    {
        for (int i = 1; i < argc; ++i)
            m_goals = m_goals || std::strcmp(argv[i], "--goals") == 0;
        if (!m_goals) { // under CTest, held to its TIMEOUT
            steadyHeap();
            velarnix_deadline::stopAfter(VELARNIX_TEST_LIMIT_S);
        }
    }

    bool goals() const { return m_goals; }
    int exitCode() const { return m_ok ? 0 : 1; }
    // A failure that is not a figure (no answer, a window that would not show).
    void fail(const std::string &what)
    {
        std::fprintf(stderr, "%s\n", what.c_str());
        m_ok = false;
    }

    // A figure for the reader of the test command's output.
    void figure(const std::string &work, double ms)
    {
        if (!m_goals)
            std::printf("%-60s %12s\n", work.c_str(), milliseconds(ms).c_str());
        std::fflush(stdout);
    }

    // A figure on the clock and the goal it must stay under.
    void goal(const std::string &work, double ms, double goalMs)
    {
        char target[32];
        std::snprintf(target, sizeof target, "%.0f ms", goalMs);
        row(work, milliseconds(ms), target, ms < goalMs);
    }

    // Work against its floor of the same size, `floor` naming it; the test
    // command holds the ratio to the check's limit, and with a goal the
    // benchmark command holds it to the goal.
    void against(const std::string &work, const Against &a, const std::string &floor, double goal = 0)
    {
        relative(work, a.ratio(), a.limit.times, floor.c_str(), a.stopped);
        if (goal > 0) {
            char figure[32], target[32];
            std::snprintf(figure, sizeof figure, "%.2f x", a.ratio());
            std::snprintf(target, sizeof target, "%.0f x", goal);
            row(work + ", against " + floor, figure, target, a.ratio() <= goal);
        }
    }
    // A figure that is no time (bytes against bytes), held to `limit`.
    void bounded(const std::string &work, double figure, double limit, const std::string &against)
    {
        relative(work, figure, limit, against.c_str(), false);
    }

private:
    // Three digits at least, so that a fraction of a millisecond shows.
    static std::string milliseconds(double ms)
    {
        char s[32];
        std::snprintf(s, sizeof s, ms < 1 ? "%.3f ms" : ms < 10 ? "%.2f ms" : "%.1f ms", ms);
        return s;
    }

    // Goals are the benchmark command's: the test command shows them only.
    void row(const std::string &work, const std::string &figure, const std::string &target, bool met)
    {
        if (m_goals) {
            std::printf("%s\t%s\t%s\t%s\n", work.c_str(), figure.c_str(), target.c_str(), met ? "yes" : "NO");
            m_ok = m_ok && met;
        } else {
            std::printf("%-60s %12s   (goal %s)\n", work.c_str(), figure.c_str(), target.c_str());
        }
        std::fflush(stdout);
    }

    // Ratios are the test command's: the benchmark command leaves them out.
    void relative(const std::string &work, double times, double limit, const char *against, bool stopped)
    {
        if (m_goals)
            return;
        std::printf("%-60s %9.2f x %s\n", work.c_str(), times, against);
        std::fflush(stdout);
        if (stopped || times > limit) {
            std::fprintf(stderr, "%s costs %.2f times %s, more than %.0f\n", work.c_str(), times, against, limit);
            m_ok = false;
        }
    }

    bool m_goals = false;
    bool m_ok = true;
};

} // namespace velarnix_bench
