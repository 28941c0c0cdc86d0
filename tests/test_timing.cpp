// The timed checks' own machinery: work far past its limit is stopped and
// named, not waited for, and the stopped program leaves nothing behind.
#include "datafixtures.h"
#include "timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
// but does.
void checkEndlessWork()
{
    velarnix_timing::against(
        {"endless work", 2.0}, [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1e9); }); },
        [] { return velarnix_timing::sampleOnce(nullptr, [] { spin(1); }); });
}

// Work that never ends is cut short once it is kStop times past its limit,
// and the test program ends naming the test and the check.
TEST(TimedCheckDeathTest, WorkThatDoesNotEndIsStoppedByItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkEndlessWork(), ::testing::ExitedWithCode(1),
                "TimedCheckDeathTest.WorkThatDoesNotEndIsStoppedByItsName: endless work: stopped");
}

// A program stopped by a check's watchdog leaves nothing in the temporary
// folder: its temporary home and a sandbox with a data file in it are gone.
// A child forked for the check (the "fast" death test) shares its parent's
// home, which stays; the sandbox it made is gone.
TEST(TimedCheckDeathTest, AStoppedCheckLeavesNothingInTheTemporaryFolder)
{
    // The stopped program writes the paths it had into a folder that the
    // test makes; a child started anew (the "threadsafe" death test) runs
    // this test from its start and finds the folder in its environment.
    const char *const kProbe = "VELARNIX_STOPPED_CHECK_PROBE";
    std::optional<QTemporaryDir> made;
    if (qEnvironmentVariableIsEmpty(kProbe)) {
        made.emplace();
        ASSERT_TRUE(made->isValid());
        qputenv(kProbe, QFile::encodeName(made->path()));
    }
    const QString probe = qEnvironmentVariable(kProbe);
    const auto stopInASandbox = [&] {
        velarnix_test::Sandbox box;
        velarnix_test::writeBytes(box.path("appdata") + "/physicaldata.txt", QByteArray(1 << 20, 'x'));
        velarnix_test::writeBytes(probe + "/home", qgetenv("HOME"));
        velarnix_test::writeBytes(probe + "/sandbox", QFile::encodeName(box.dir.path()));
        checkEndlessWork();
    };
    const QString ourHome = qEnvironmentVariable("HOME");
    for (const char *style : {"threadsafe", "fast"}) {
        SCOPED_TRACE(style);
        GTEST_FLAG_SET(death_test_style, style);
        QFile::remove(probe + "/home");
        QFile::remove(probe + "/sandbox");
        EXPECT_EXIT(stopInASandbox(), ::testing::ExitedWithCode(1), "endless work: stopped");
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
    EXPECT_TRUE(QFileInfo::exists(probe)); // what was not registered stays
    qunsetenv(kProbe);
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
