#pragma once
// Shared entry for the test programs: a headless QApplication and a private
// home folder, set up before Qt reads the environment, and the program's time
// limit, below CTest's TIMEOUT for its tests (VELARNIX_TEST_LIMIT_S, from
// tests/CMakeLists.txt).
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

#include "deadline.h"
#include "tempfolder.h"
#include "timing.h"

namespace velarnix_test {

inline int runAllTests(int argc, char **argv)
{
    velarnix_deadline::stopAfter(VELARNIX_TEST_LIMIT_S);
    velarnix_timing::steadyHeap();
    ::testing::InitGoogleTest(&argc, argv);
    // What earlier runs left in the temporary folder when they were killed.
    velarnix_temporaries::removeLeftBehind(QFile::encodeName(QDir::tempPath()).toStdString());
    // A private home even when the test binary is started by hand.
    static TempFolder home("home");
    const QByteArray h = home.path().toUtf8();
    setenv("HOME", h.constData(), 1);
    setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
    setenv("XDG_CACHE_HOME", (h + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (h + "/runtime").constData(), 1);
    QDir().mkpath(h + "/runtime");
    QFile::setPermissions(h + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace velarnix_test
