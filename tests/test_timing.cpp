// The timed checks' own machinery: work far past its limit, or a floor that
// runs away, is stopped and named, not waited for, and the stopped program
// leaves nothing behind.
#include "datafixtures.h"
#include "deadline.h"
#include "tempfolder.h"
#include "timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Spins the processor for `ms` of this thread's time.
void spin(double ms)
{
    const double start = velarnix_timing::threadCpuMs();
    while (velarnix_timing::threadCpuMs() - start < ms) {
    }
}

// A check of work that never ends, as a quadratic step on a large input all
// but does. The watchdog cuts it short at kStop x 2 x kMinSampleMs of
// processor time and the room for a stall, some 1.1 s: within a minute on the
// clock even on a small and busy machine. Past that minute the test
// program's time limit, set here in the program that is to be stopped, ends
// it with another message, and the test fails.
void checkEndlessWork()
{
    velarnix_deadline::stopAfter(60);
    velarnix_timing::against(
        {"endless work", 2.0}, [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1e9); }); },
        [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1); }); });
}

// A check whose floor never ends, as one that runs away: the watchdog holds
// the work against the floor and cannot see it, so the test program's time
// limit (deadline.h) ends it. The limit is set short here, in the program
// that is to be stopped.
void checkEndlessFloor()
{
    velarnix_deadline::stopAfter(2);
    velarnix_timing::against(
        {"endless floor", 2.0}, [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1); }); },
        [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1e9); }); });
}

// Work that never ends is cut short once it is kStop times past its limit,
// and the room for a stall on top; a floor that never ends, at the test
// program's time limit. The test program ends naming the test, the check,
// and for the limit what the test was doing.
TEST(TimedCheckDeathTest, WorkThatDoesNotEndIsStoppedByItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkEndlessWork(), ::testing::ExitedWithCode(1),
                "TimedCheckDeathTest.WorkThatDoesNotEndIsStoppedByItsName: endless work: stopped");
}

TEST(TimedCheckDeathTest, AFloorThatDoesNotEndIsStoppedByItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkEndlessFloor(), ::testing::ExitedWithCode(1),
                "TimedCheckDeathTest.AFloorThatDoesNotEndIsStoppedByItsName: stopped: still running at the test "
                "program's time limit of 2 s, in the floor of the timed check \"endless floor\"");
}

// A program stopped by a check's watchdog, or at its time limit, leaves
// nothing in the temporary folder: its temporary home and a sandbox with a
// data file in it are gone. A child forked for the check (the "fast" death
// test) shares its parent's home, which stays; the sandbox it made is gone.
TEST(TimedCheckDeathTest, AStoppedCheckLeavesNothingInTheTemporaryFolder)
{
    // The stopped program writes the paths it had into a folder that the
    // test makes; a child started anew (the "threadsafe" death test) runs
    // this test from its start and finds the folder in its environment.
    const char *const kProbe = "VELARNIX_STOPPED_CHECK_PROBE";
    std::optional<velarnix_test::TempFolder> made;
    if (qEnvironmentVariableIsEmpty(kProbe)) {
        made.emplace("probe");
        ASSERT_TRUE(made->isValid());
        qputenv(kProbe, QFile::encodeName(made->path()));
    }
    const QString probe = qEnvironmentVariable(kProbe);
    const struct {
        void (*check)();
        const char *stopped;
    } stops[] = {
        {checkEndlessWork, "endless work: stopped"},
        {checkEndlessFloor, "time limit of 2 s, in the floor of the timed check \"endless floor\""},
    };
    const auto stopInASandbox = [&](void (*check)()) {
        velarnix_test::Sandbox box;
        velarnix_test::writeBytes(box.path("appdata") + "/physicaldata.txt", QByteArray(1 << 20, 'x'));
        velarnix_test::writeBytes(probe + "/home", qgetenv("HOME"));
        velarnix_test::writeBytes(probe + "/sandbox", QFile::encodeName(box.dir.path()));
        check();
    };
    const QString ourHome = qEnvironmentVariable("HOME");
    for (const auto &stop : stops) {
        for (const char *style : {"threadsafe", "fast"}) {
            SCOPED_TRACE(std::string(style) + ", " + stop.stopped);
            GTEST_FLAG_SET(death_test_style, style);
            QFile::remove(probe + "/home");
            QFile::remove(probe + "/sandbox");
            EXPECT_EXIT(stopInASandbox(stop.check), ::testing::ExitedWithCode(1), stop.stopped);
            if (!made)
                continue; // a child started anew only goes on to the stop it is to make
            const QString home = QString::fromUtf8(velarnix_test::readBytes(probe + "/home"));
            const QString sandbox = QString::fromUtf8(velarnix_test::readBytes(probe + "/sandbox"));
            ASSERT_TRUE(home.startsWith(QDir::tempPath() + "/")) << home.toStdString();
            ASSERT_TRUE(sandbox.startsWith(QDir::tempPath() + "/")) << sandbox.toStdString();
            EXPECT_FALSE(QFileInfo::exists(sandbox));
            if (std::string(style) == "fast") {
                EXPECT_EQ(home, ourHome);
                EXPECT_TRUE(QFileInfo::exists(home));
            } else {
                EXPECT_NE(home, ourHome);
                EXPECT_FALSE(QFileInfo::exists(home));
            }
        }
    }
    EXPECT_TRUE(QFileInfo::exists(probe)); // what the stopped program did not make stays
    qunsetenv(kProbe);
}

// Work that stays far past its limit is stopped after its second sample,
// the first one far past being taken again, and fails with a figure line
// that names the check; work past its limit but not far is sampled kRuns
// times and fails; work within its limit is sampled kRuns times and passes.
TEST(TimedCheck, SamplesUntilTheWorkStaysFarPastItsLimit)
{
    const struct {
        const char *what;
        double limit, workMs, floorMs;
        int samples;
        bool stopped, within;
    } cases[] = {
        {"work 40 times its floor", 2.0, 40, 1, 2, true, false},
        {"work 4 times its floor", 2.0, 8, 2, velarnix_timing::kRuns, false, false},
        {"work as long as its floor", 4.0, 2, 2, velarnix_timing::kRuns, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int samples = 0;
        ::testing::internal::CaptureStdout();
        const auto a = velarnix_timing::against(
            {c.what, c.limit},
            [&] {
                ++samples;
                return velarnix_timing::sampleOnce(nullptr, [&] { spin(c.workMs); });
            },
            [&] { return velarnix_timing::sampleOnce(nullptr, [&] { spin(c.floorMs); }); });
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(samples, c.samples);
        EXPECT_EQ(a.stopped, c.stopped);
        EXPECT_EQ(a.within(), c.within) << a;
        EXPECT_EQ(printed.rfind(std::string("figure: ") + c.what + ": ", 0), 0u) << printed;
        EXPECT_EQ(printed.find("stopped: far past the limit") != std::string::npos, c.stopped) << printed;
    }
}

// A stall of the machine, put into a check as processor time of the test
// thread itself, as a paused virtual processor is counted: it spoils the
// sample it falls in, and no more. The check neither fails nor stops nor
// ends the program, takes all its samples, and its figure is what it is
// without the stall. The work and its floor are the same spin (figure 1),
// under a limit of 2, where a stall of 100 ms makes its sample more than
// kStop times the limit, and one of 300 ms is past kStop x 2 x kMinSampleMs,
// all a sample of the work was allowed before the watchdog left room for a
// stall.
TEST(TimedCheck, OneStalledSampleFailsNothing)
{
    using velarnix_timing::kRuns;
    enum Part { Work, Floor };
    const struct {
        const char *what;
        Part part;
        int sample, run; // where the stall falls, counted from 0
        double stallMs, runMs;
    } stalls[] = {
        {"in the first sample of the work", Work, 0, 0, 100, 2},
        {"in a later sample of the work", Work, 1, 0, 100, 2},
        {"in the last sample of the work", Work, kRuns - 1, 0, 100, 2},
        {"in the first sample of the floor", Floor, 0, 0, 100, 2},
        {"in a later sample of the floor", Floor, 1, 0, 100, 2},
        {"in the middle of a sample of short runs of the work", Work, 0, 20, 100, 0.5},
        {"in the middle of a sample of short runs of the floor", Floor, 1, 20, 100, 0.5},
        {"of 300 ms in the work, past kStop x the limit x kMinSampleMs", Work, 0, 0, 300, 2},
    };
    for (const auto &c : stalls) {
        SCOPED_TRACE(c.what);
        int samples[2] = {0, 0};
        bool stalled = false;
        const auto sample = [&](Part part) {
            const int at = samples[part]++;
            int run = 0;
            return velarnix_timing::sampleOnce(nullptr, [&] {
                if (part == c.part && at == c.sample && run++ == c.run) {
                    spin(c.stallMs);
                    stalled = true;
                }
                spin(c.runMs);
            });
        };
        const auto a = velarnix_timing::against(
            {std::string("a spin against the same, a stall ") + c.what, 2.0}, [&] { return sample(Work); },
            [&] { return sample(Floor); });
        EXPECT_TRUE(stalled);
        EXPECT_EQ(samples[Work], kRuns);
        EXPECT_EQ(samples[Floor], kRuns);
        EXPECT_FALSE(a.stopped) << a;
        EXPECT_TRUE(a.within()) << a;
        EXPECT_GT(a.ratio(), 0.8) << a;
        EXPECT_LT(a.ratio(), 1.25) << a;
    }
}

} // namespace
