// What the test programs leave in the temporary folder when they are killed
// beyond any clean-up: the next test program removes it, and nothing of a
// process that still runs.
#include "datafixtures.h"
#include "tempfolder.h"
#include "temporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process killed with SIGKILL, as CTest kills a test at its TIMEOUT: its
// id and start time, taken while it ran.
std::string aKilledProcess()
{
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    const std::string pid = std::to_string(child);
    const std::string owner = pid + "." + velarnix_temporaries::startOf(pid);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return owner;
}

// A test program started with a temporary folder that holds the folders of a
// killed program, of this one (which still runs), of a process that had this
// one's id before it, and others of other names, removes those of the
// processes that are gone, and leaves the folder as it found it otherwise.
TEST(TemporaryFolders, WhatAKilledProgramLeftIsRemovedByTheNext)
{
    const std::string killed = aKilledProcess();
    const std::string pid = std::to_string(getpid());
    const std::string ours = pid + "." + velarnix_temporaries::startOf(pid);
    const struct {
        std::string name;
        bool stays;
    } folders[] = {
        {"velarnix-test-" + killed + "-home-AbCdEf", false},
        {"velarnix-test-" + killed + "-sandbox-GhIjKl", false},
        {"velarnix-test-" + pid + ".1-home-MnOpQr", false}, // the id taken again since
        {"velarnix-test-" + ours + "-sandbox-StUvWx", true},
        {"velarnix-test-home-YzAbCd", true}, // named for no process
        {"velarnix-test-" + pid + "-home-EfGhIj", true},
        {"velarnix_tests-KlMnOp", true},
    };
    velarnix_test::TempFolder scratch("scratch");
    ASSERT_TRUE(scratch.isValid());
    for (const auto &f : folders) {
        const QString path = scratch.filePath(QString::fromStdString(f.name));
        ASSERT_TRUE(QDir().mkpath(path + "/appdata"));
        velarnix_test::writeBytes(path + "/appdata/convert.txt", "<Conversions/>");
    }

    QProcess next;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", scratch.path());
    next.setProcessEnvironment(env);
    next.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NoSuchSuite.NoSuchTest"});
    ASSERT_TRUE(next.waitForFinished(120000)) << next.errorString().toStdString();
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();

    QStringList stay;
    for (const auto &f : folders) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(QFileInfo::exists(scratch.filePath(QString::fromStdString(f.name))), f.stays);
        if (f.stays)
            stay << QString::fromStdString(f.name);
    }
    stay.sort();
    // Nor does the program leave anything of its own there.
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              stay);
}

} // namespace
