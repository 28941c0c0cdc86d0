// Start-up, the application object and the menu bar.
#include "fakes.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "shell/window1.h"
#include "shell/window2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

class AppTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete Window2::existing();
        delete Window1::existing();
        QApplication::setQuitOnLastWindowClosed(true);
    }
    Sandbox box;
};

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
    QFile flag(QDir(box.path("prefs")).filePath("VLXInstr"));
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.close();
    App::startup();
    ASSERT_NE(Window1::existing(), nullptr);
    EXPECT_EQ(Window1::existing()->Width(), 64);
    EXPECT_EQ(&Window1::instance(), Window1::existing());
    if (Window2::existing())
        EXPECT_FALSE(Window2::existing()->isVisible());
}

TEST_F(AppTest, EventsKeepCopyAndPasteEnabledAndSetAutoQuit)
{
    App::startup();
    App &app = *App::instance();
    ASSERT_NE(app.EditCopy(), nullptr);
    ASSERT_NE(app.EditPaste(), nullptr);
    EXPECT_EQ(app.EditCopy(), MenuBar1::instance().item("EditCopy"));
    EXPECT_EQ(app.EditPaste(), MenuBar1::instance().item("EditPaste"));
    app.EditCopy()->setEnabled(false);
    app.EditPaste()->setEnabled(false);
    app.Event_EnableMenuItems();
    EXPECT_TRUE(app.EditCopy()->isEnabled());
    EXPECT_TRUE(app.EditPaste()->isEnabled());

    QApplication::setQuitOnLastWindowClosed(false);
    app.Event_Activate();
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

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
    EXPECT_EQ(bar.item("NoSuchItem"), nullptr);
    EXPECT_EQ(&MenuBar1::instance(), &bar);
}

} // namespace
