// Start-up, the application object and the menu bar.
#include "fakes.h"
#include "platform/savefile.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "shell/window1.h"
#include "shell/window2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

// Each test gets a fresh Sandbox; TearDown deletes whatever windows start-up left, Window2 before
// Window1, so that every test starts with neither window existing (deleting a null pointer does
// nothing).
class AppTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete Window2::existing();
        delete Window1::existing();
        // Restored here because the copy-and-paste test turns it off, and a failed check there
        // would otherwise leave it off for the tests after it.
        QApplication::setQuitOnLastWindowClosed(true);
    }
    // Supplies the folders the tests write into by name ("prefs", "app", "elsewhere"); the
    // flag-file test shows start-up reading the "prefs" one.
    Sandbox box;
};

// Without the flag file, start-up makes and shows the introduction and never makes the main
// window.
TEST_F(AppTest, StartupMakesTheApplicationAndOpensOnlyTheIntroduction)
{
    App::startup();
    ASSERT_NE(App::instance(), nullptr);
    ASSERT_NE(Window2::existing(), nullptr);
    EXPECT_TRUE(Window2::existing()->isVisible());
    EXPECT_EQ(Window1::existing(), nullptr);
}

TEST_F(AppTest, WithTheFlagFileTheMainWindowComesThroughTheIntroduction)
{
    // The file is created empty: only that it exists is under test.
    QFile flag(QDir(box.path("prefs")).filePath("VLXInstr"));
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.close();
    App::startup();
    ASSERT_NE(Window1::existing(), nullptr);
    EXPECT_EQ(Window1::existing()->Width(), 64);
    // instance() must hand back the window start-up made rather than make a second one.
    EXPECT_EQ(&Window1::instance(), Window1::existing());
    // The introduction may be deleted or only hidden; either passes.
    if (Window2::existing())
        EXPECT_FALSE(Window2::existing()->isVisible());
}

TEST_F(AppTest, EventsKeepCopyAndPasteEnabledAndSetAutoQuit)
{
    App::startup();
    App &app = *App::instance();
    ASSERT_NE(app.EditCopy(), nullptr);
    ASSERT_NE(app.EditPaste(), nullptr);
    // The application's copy and paste items must be the very actions the menu bar holds under
    // those names.
    EXPECT_EQ(app.EditCopy(), MenuBar1::instance().item("EditCopy"));
    EXPECT_EQ(app.EditPaste(), MenuBar1::instance().item("EditPaste"));
    // Disabled first so that the checks below prove Event_EnableMenuItems turned them on, not that
    // they started enabled.
    app.EditCopy()->setEnabled(false);
    app.EditPaste()->setEnabled(false);
    app.Event_EnableMenuItems();
    EXPECT_TRUE(app.EditCopy()->isEnabled());
    EXPECT_TRUE(app.EditPaste()->isEnabled());

    // Turned off first for the same reason: Event_Activate must set it back to true.
    QApplication::setQuitOnLastWindowClosed(false);
    app.Event_Activate();
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

// A save cut short by a kill leaves its temporary file, the file's name with
// "." and six letters, beside the program's own file. Start-up removes those
// and nothing that only looks like them.
TEST_F(AppTest, StartupRemovesWhatInterruptedSavesLeft)
{
    const QString prefs = box.path("prefs"), app = box.path("app"), elsewhere = box.path("elsewhere");
    // Worked cases: "VLXPreferences.puQjDO" is the file's name, a dot and six letters, so it goes;
    // ".abcdefg" has seven, ".abc12f" holds digits, "vlmemory" differs in case, and
    // "VLXPreferences.AbCdEf" in the app folder is beside no file of that name, so all are kept;
    // "elsewhere" is never looked in.
    const struct {
        QString folder, name;
        bool removed;
    } files[] = {
        {prefs, "VLXPreferences", false},
        {prefs, "VLXPreferences.puQjDO", true},
        {prefs, "VLXInstr.qKWDkQ", true},
        {prefs, "VLXPreferences.bak", false},
        {prefs, "VLXPreferences.abcdefg", false},
        {prefs, "VLXPreferences.abc12f", false},
        {prefs, "VLXPreferencesAbCdEf", false},
        {prefs, "XVLXPreferences.AbCdEf", false},
        {prefs, "other.AbCdEf", false},
        {app, "VLmemory.txt", false},
        {app, "VLmemory.txt.XyZabc", true},
        {app, "VLLog7-15-09.txt.abcdef", true},
        {app, "VLLog12-31-09.txt.QQQQQQ", true},
        {app, "VLLog7-15-09.txt", false},
        {app, "VLLognotes.txt.abcdef", false},
        {app, "VLmemory.txt.abcdef.old", false},
        {app, "vlmemory.txt.abcdef", false},
        {app, "VLXPreferences.AbCdEf", false},
        {elsewhere, "VLmemory.txt.XyZabc", false},
    };
    // Each file gets content, so only its existence decides the check below.
    for (const auto &f : files) {
        QFile file(f.folder + "/" + f.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // A folder and a link of such names are no temporary files.
    ASSERT_TRUE(QDir().mkpath(prefs + "/VLXPreferences.AbCdEf"));
    // The link points at the kept file in "elsewhere"; neither the link nor its target may be
    // removed.
    ASSERT_TRUE(QFile::link(elsewhere + "/VLmemory.txt.XyZabc", app + "/VLmemory.txt.LinkEd"));

    App::startup();
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(f.folder + "/" + f.name), !f.removed) << f.name.toStdString();
    EXPECT_TRUE(QFileInfo(prefs + "/VLXPreferences.AbCdEf").isDir());
    EXPECT_TRUE(QFileInfo(app + "/VLmemory.txt.LinkEd").isSymLink());
}

// The names start-up removes are the ones a save gives its temporary files:
// watched as a save makes them, then made again as a kill would leave them.
TEST_F(AppTest, StartupRemovesTheTemporaryFilesThatSavesMake)
{
    const QString prefs = box.path("prefs"), app = box.path("app");
    const QString files[] = {prefs + "/VLXPreferences", app + "/VLmemory.txt", app + "/VLLog12-31-09.txt"};
    QStringList made;
    for (const QString &path : files) {
        QString error;
        ASSERT_TRUE(saveWholeFile(path, "first", &error)) << error.toStdString();
        const QString folder = QFileInfo(path).path();
        // The watch starts after the first save, so what it reports is what a save over an
        // existing file creates.
        const int fd = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(fd, 0);
        ASSERT_GE(inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE), 0);
        ASSERT_TRUE(saveWholeFile(path, "second", &error)) << error.toStdString();
        // Aligned so the bytes can be read as inotify_event; the non-blocking read returns the
        // events queued while the second save ran.
        alignas(inotify_event) char events[4096];
        const ssize_t n = read(fd, events, sizeof events);
        close(fd);
        for (ssize_t at = 0; at < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(events + at);
            // Every name created other than the saved file's own is taken for a temporary file of
            // the save.
            if (e->len && QFile::decodeName(e->name) != QFileInfo(path).fileName())
                made << folder + "/" + QFile::decodeName(e->name);
            // Each event is its header followed by e->len bytes of name, padding included.
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    // At least one per saved file, three files in all.
    ASSERT_GE(made.size(), 3) << "each save makes a temporary file";
    // The save took its temporaries away again, so they are made anew as a kill would have left
    // them.
    for (const QString &path : made) {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    App::startup();
    for (const QString &path : made)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    // Start-up must leave each program file itself, with the second save's content.
    for (const QString &path : files) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "second");
    }
}

// Needs no fixture: MenuBar1::instance() returns one shared bar, as the last check confirms.
TEST(MenuBar, ItemsInMenuOrderWithTheirNamesTextsAndShortcuts)
{
    MenuBar1 &bar = MenuBar1::instance();
    EXPECT_EQ(bar.FileMenu()->title(), "&File");
    EXPECT_EQ(bar.EditMenu()->title(), "&Edit");
    EXPECT_EQ(bar.item("FileMenu"), bar.FileMenu()->menuAction());
    EXPECT_EQ(bar.item("EditMenu"), bar.EditMenu()->menuAction());

    struct Row {
        const char *name, *text;
        QKeySequence key;
    };
    // A row with a null text stands for a separator; an empty key sequence means no shortcut.
    const Row file[] = {{"FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    const Row edit[] = {
        {"EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"UntitledMenu1", nullptr, {}},
        {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditClear", "&Delete", {}},
        {"UntitledMenu0", nullptr, {}},
        {"EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
    };
    // Compares a menu's actions against the rows in order: count first, then each action's name,
    // its lookup by name, whether it is a separator, its text and its shortcut.
    auto check = [&](QMenu *menu, const Row *rows, int count) {
        const auto actions = menu->actions();
        ASSERT_EQ(actions.size(), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(actions[i]->objectName(), rows[i].name);
            EXPECT_EQ(bar.item(rows[i].name), actions[i]); // found by name
            EXPECT_EQ(actions[i]->isSeparator(), rows[i].text == nullptr);
            if (rows[i].text)
                EXPECT_EQ(actions[i]->text(), rows[i].text);
            EXPECT_EQ(actions[i]->shortcut(), rows[i].key);
        }
    };
    check(bar.FileMenu(), file, 1);
    check(bar.EditMenu(), edit, 8);
    // A name that matches no item gives null, not an error.
    EXPECT_EQ(bar.item("NoSuchItem"), nullptr);
    EXPECT_EQ(&MenuBar1::instance(), &bar);
}

} // namespace
