#pragma once
// The main window for the fuzz targets that drive it: made once, offscreen,
// with recording services (no message box waits, no sound plays) and every
// special folder in a temporary sandbox that holds the installed data files.
#include "fakes.h"
#include "fuzz_check.h"
#include "shell/window1.h"

#include <QByteArray>
#include <QString>

namespace velarnix_fuzz {

// The window, opened with the installed data files; made on the first call.
vx::Window1 &window();
// The recording services in use.
velarnix_test::RecordingServices &services();
// A file in the sandbox: `folder` is "appdata/VLXSupport", "prefs" or "app".
QString sandboxFile(const QString &folder, const QString &name);
// Replaces a sandbox file by `bytes`.
void writeFile(const QString &path, const QByteArray &bytes);
// Puts an installed data file ("convert.txt", "physicaldata.txt") back.
void restoreDataFile(const QString &name);
// Starts an input: the recordings and the activity log emptied, so that
// nothing piles up from one input to the next.
void beginInput();
// Chooses a mode menu item by its text, as the user would.
void chooseMode(const QString &item);
// Runs what the event loop has queued (timers, deferred deletes), so that
// nothing piles up from one input to the next.
void settle();

} // namespace velarnix_fuzz
