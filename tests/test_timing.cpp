// The timed checks' own machinery: work far past its limit is stopped and
// named, not waited for.
#include "timing.h"

#include <gtest/gtest.h>

namespace {

// Spins the processor for `ms` of this thread's time.
void spin(double ms)
{
    const double start = velarnix_timing::threadCpuMs();
    while (velarnix_timing::threadCpuMs() - start < ms) {
    }
}

// Work that never ends, as a quadratic step on a large input all but does,
// is cut short once it is kStop times past its limit, and the test program
// ends naming the test and the check.
TEST(TimedCheckDeathTest, WorkThatDoesNotEndIsStoppedByItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(velarnix_timing::against(
                    {"endless work", 2.0},
                    [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1e9); }); },
                    [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1); }); }),
                ::testing::ExitedWithCode(1),
                "TimedCheckDeathTest.WorkThatDoesNotEndIsStoppedByItsName: endless work: stopped");
}

// A sample far past the limit is not taken again: one sample of the work,
// and the check fails. Work within its limit is sampled kRuns times and
// passes.
TEST(TimedCheck, SamplesUntilASampleIsFarPastTheLimit)
{
    const struct {
        const char *what;
        double limit, workMs, floorMs;
        int samples;
        bool stopped;
    } cases[] = {
        {"work 40 times its floor", 2.0, 40, 1, 1, true},
        {"work as long as its floor", 4.0, 2, 2, velarnix_timing::kRuns, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int samples = 0;
        const auto a = velarnix_timing::against(
            {c.what, c.limit},
            [&] {
                ++samples;
                return velarnix_timing::sampleOnce(nullptr, [&] { spin(c.workMs); });
            },
            [&] { return velarnix_timing::sampleOnce(nullptr, [&] { spin(c.floorMs); }); });
        EXPECT_EQ(samples, c.samples);
        EXPECT_EQ(a.stopped, c.stopped);
        EXPECT_EQ(a.within(), !c.stopped) << a;
    }
}

} // namespace
