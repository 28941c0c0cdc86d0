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
// and the check fails.
TEST(TimedCheck, ASampleFarPastTheLimitEndsTheCheck)
{
    int samples = 0;
    const auto a = velarnix_timing::against(
        {"work 40 times its floor", 2.0},
        [&] {
            ++samples;
            return velarnix_timing::sampleOnce(nullptr, [] { spin(40); });
        },
        [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1); }); });
    EXPECT_EQ(samples, 1);
    EXPECT_TRUE(a.stopped);
    EXPECT_FALSE(a.within());
}

// Work within its limit is sampled kRuns times and passes.
TEST(TimedCheck, WorkWithinItsLimitPasses)
{
    int samples = 0;
    const auto a = velarnix_timing::against(
        {"work as long as its floor", 4.0},
        [&] {
            ++samples;
            return velarnix_timing::sampleOnce(nullptr, [] { spin(2); });
        },
        [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(2); }); });
    EXPECT_EQ(samples, velarnix_timing::kRuns);
    EXPECT_TRUE(a.within()) << a;
}

} // namespace
