/*
 * Builds the shared state that the fuzz targets drive. An offscreen QApplication and a sandbox are
 * made on first use and never freed, then the main window is opened over copies of the installed
 * data files. At the start of each input, beginInput runs the queued events and clears what the
 * recording services and the activity log kept. Files are reached through sandboxFile, which
 * creates its folder on demand; any failed step aborts through require.
 */
#include "fuzz_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace velarnix_fuzz {
namespace {

struct World {
    QApplication *app = nullptr;
    velarnix_test::Sandbox *box = nullptr;
};

World &world()
{
    // Made once and never destroyed: libFuzzer ends the process from inside
    // a run, and the window must not outlive its application at exit.
    static World w = [] {
        World made;
        // Set before QApplication is constructed, because Qt picks its platform plugin during
        // construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QApplication keeps references to argc and argv for as long as
        // it lives.
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        made.app = new QApplication(argc, argv);
        made.box = new velarnix_test::Sandbox;
        return made;
    }();
    return w;
}

} // namespace

QString sandboxFile(const QString &folder, const QString &name)
{
    const QString dir = world().box->dir.path() + "/" + folder;
    QDir().mkpath(dir);
    return dir + "/" + name;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A file that cannot be opened, or is only partly written, aborts the run, so no target goes
    // on over a damaged file.
    require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "sandbox file can be written");
    require(f.write(bytes) == bytes.size(), "sandbox file written whole");
}

void restoreDataFile(const QString &name)
{
    QFile source(QStringLiteral(VELARNIX_SOURCE_DIR "/data/") + name);
    require(source.open(QIODevice::ReadOnly), "installed data file readable");
    writeFile(sandboxFile("appdata/VLXSupport", name), source.readAll());
}

vx::Window1 &window()
{
    static vx::Window1 *w = [] {
        // world() comes first, so the application and the sandbox exist before the data files are
        // copied and the window is made over them.
        world();
        restoreDataFile("convert.txt");
        restoreDataFile("physicaldata.txt");
        return &vx::Window1::instance();
    }();
    return *w;
}

velarnix_test::RecordingServices &services() { return world().box->services; }

void settle() { QCoreApplication::processEvents(); }

void beginInput()
{
    vx::Window1 &w = window();
    // Queued events run before the recordings are cleared, so anything the last input left pending
    // is recorded now and then wiped.
    settle();
    velarnix_test::RecordingServices &s = services();
    s.messages.clear();
    s.sounds.clear();
    s.urls.clear();
    s.beeps = 0;
    s.clipboard.clear();
    w.EditField2->setText(QString());
}

void chooseMode(const QString &item)
{
    vx::Window1 &w = window();
    // Exact, case-sensitive match on the menu text; an item not found aborts the run.
    for (int i = 0; i < w.BevelButton1->MenuCount(); ++i)
        if (w.BevelButton1->List(i) == item) {
            w.BevelButton1->choose(i);
            return;
        }
    require(false, "the mode menu has the item");
}

} // namespace velarnix_fuzz
