#pragma once
// Shared entry for the test programs: a headless QApplication and a private
// home folder, set up before Qt reads the environment.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "timing.h"

namespace velarnix_test {

inline int runAllTests(int argc, char **argv)
{
    velarnix_timing::steadyHeap();
    ::testing::InitGoogleTest(&argc, argv);
    // A private home even when the test binary is started by hand.
    static QTemporaryDir home(QDir::tempPath() + "/velarnix-test-home-XXXXXX");
    const QByteArray h = home.path().toUtf8();
    velarnix_temporaries::add(QFile::encodeName(home.path()).toStdString()); // for a program its watchdog ends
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
