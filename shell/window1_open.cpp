// The main window's opening: the log's start lines, the saved settings, the
// data files' report, and the shrink to the target.
#include "calculator/memory.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/app.h"
#include "shell/dates.h"
#include "shell/preferences.h"
#include "shell/window1.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vx {
namespace {

// "major.minor.bug" of the application object, or of the application's
// version text while there is no application object (as under test).
QString versionText()
{
    if (const App *app = App::instance())
        return Str(app->MajorVersion()) + "." + Str(app->MinorVersion()) + "." + Str(app->BugVersion());
    const QStringList parts = QCoreApplication::applicationVersion().split('.');
    auto part = [&](int i) { return Str(i < parts.size() ? parts[i].toInt() : 0); };
    return part(0) + "." + part(1) + "." + part(2);
}

} // namespace

// The window's opening: the start-up block of the activity log, the saved
// settings, the keypad, the help preambles, and then the 64 x 96 target.
void Window1::Event_Open()
{
    const QDateTime day = dates::now();
    const QDateTime time = dates::now();
    appendLog(*this, "Startup: Date " + dates::ShortDate(day) + " Time " + dates::ShortTime(time));
    appendLog(*this, "Application Version:" + versionText());
    // There is no system version number of the kind the log line reports on
    // this platform, so that line is never written.
    appendLog(*this, "Initial State:");

    // The settings' own handlers log each change right after "Initial State:".
    QString record;
    if (preferences::read(&record))
        preferences::apply(*this, record);

    // The loaders ran before the opening: a file that is there but could not
    // be loaded (no conversions loaded, no physical-data document parsed) is
    // reported as such, not as loaded.
    const QString data = folders::dataFolder();
    if (!QFileInfo::exists(data + "/convert.txt"))
        appendLog(*this, "Conversion Data from XML file not loaded" + EndOfLine() +
                             "A file called 'convert.txt' is missing from the folder 'VLXSupport' in your "
                             "application Support/Data folder");
    else if (iload == 0)
        appendLog(*this, "Conversion Data from XML file not loaded" + EndOfLine() +
                             "The file 'convert.txt' in the folder 'VLXSupport' in your application Support/Data "
                             "folder could not be read");
    else
        appendLog(*this, "Conversion Data from XML file loaded");
    if (!QFileInfo::exists(data + "/physicaldata.txt"))
        appendLog(*this, "Physical Data fromXML file not loaded" + EndOfLine() +
                             "A file called 'physicaldata.txt' is missing from the folder 'VLXSupport' in your "
                             "application Support/Data folder");
    else if (!doc || doc->documentElement().isNull())
        appendLog(*this, "Physical Data fromXML file not loaded" + EndOfLine() +
                             "The file 'physicaldata.txt' in the folder 'VLXSupport' in your application "
                             "Support/Data folder could not be read");
    else
        appendLog(*this, "Physical Data is ready to be loaded from XML file when needed");
    if (const QString memoryLine = memory::openingLogLine(Listbox3); !memoryLine.isEmpty())
        appendLog(*this, memoryLine);
    appendLog(*this, "----begin---");

    wincon = 0;
    // The keypad is laid out disabled; its keys are PushButton5 to PushButton40.
    for (int n = 5; n <= 40; ++n)
        if (QWidget *key = control("PushButton" + Str(n)))
            key->setEnabled(true);

    placeit = "For maximum compatability all output  is in ASCII" + EndOfLine() +
              "That's what can be typed on your keyboard using only the shift key as a modifier" + EndOfLine();
    placeit2 = "Because of this restriction subscripts are denoted by [ ], thus 'A subscriot 0' will be written as "
               "A[0]. A superscript will be represented by '^', thus meter squared will be m^2.";

    AcceptTextDrop();
    setSize(64, 96);
    unt = " ";
}

} // namespace vx
