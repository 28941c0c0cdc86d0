// The introduction window: its flag file, the Shift key at opening, the
// hand-over to the main window and the click map over its pictures.
#include "fakes.h"
#include "platform/folders.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "shell/window2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::RecordingServices;
using velarnix_test::Sandbox;

namespace {

// The exact text of the message that "Finished" shows; tests check that it appears once after that
// button and never when the window hands over at opening or after "Continue".
const QString kFinishedMessage = "To recall this window hold down the SHIFT key while launching Velarno";

// Runs `onMessage` while the (modal) message box would be up.
class ProbingServices : public RecordingServices {
public:
    // Called after the message has been recorded, so it sees the windows and the flag file as they
    // stand while the message is up; left empty, the class only records.
    std::function<void()> onMessage;
    void msgBox(const QString &text) override
    {
        // Recording comes first, so inside `onMessage` the list already holds the current message;
        // that is why the probe below treats a size above one as a later message.
        RecordingServices::msgBox(text);
        if (onMessage)
            onMessage();
    }
};

// Each test gets a fresh Sandbox for its folders and its recording services, and the two windows
// are reached only through their `existing()` and `instance()` accessors.
class Window2Test : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Either window may already be gone (handed over or deleted by the test); deleting a null
        // pointer does nothing, so no check is needed.
        delete Window2::existing();
        delete Window1::existing();
    }

    // The flag file is named VLXInstr and sits in the sandbox's "prefs" folder; tests both seed it
    // and inspect it.
    QString flagPath() { return QDir(box.path("prefs")).filePath("VLXInstr"); }
    void writeFlag(const QByteArray &content)
    {
        QFile f(flagPath());
        // A fatal assertion in a helper returns only from the helper, so a failed open leaves the
        // calling test running without a flag file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray readFlag()
    {
        QFile f(flagPath());
        // The "<missing>" marker keeps an absent file apart from an empty one, since an empty flag
        // file is one of the cases tested.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The window closed by the hand-over is deleted when the loop comes round.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The fake Shift state must be set before `instance()`, because the window reads Shift while
    // it opens.
    Window2 &open(bool shift)
    {
        box.services.shift = shift;
        return Window2::instance();
    }

    // After a hand-over the main window must be shown at 64 by 96. The introduction may still
    // exist, hidden, until its deferred deletion runs; after the flush it must be gone.
    void expectHandedOver()
    {
        Window1 *main = Window1::existing();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->Width(), 64);
        EXPECT_EQ(main->Height(), 96);
        if (Window2 *intro = Window2::existing())
            EXPECT_FALSE(intro->isVisible());
        flushDeletes();
        EXPECT_EQ(Window2::existing(), nullptr);
    }

    Sandbox box;
};

// Counts the introduction window's show events while it lives.
struct ShowWatch : QObject {
    // Counts Show events sent to any Window2 while this object lives.
    int introShows = 0;
    // The filter is installed on the application, so it sees events for every object, including a
    // window created after the watcher. Returning false lets each event carry on as usual.
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && dynamic_cast<Window2 *>(o))
            ++introShows;
        return false;
    }
};

TEST_F(Window2Test, BuiltWithItsControlsPictureAndText)
{
    Window2 &w = open(false);
    EXPECT_EQ(w.windowTitle(), "Velarno Intro.");
    EXPECT_EQ(w.ImageWell1->geometry(), QRect(5, 5, 600, 493));
    EXPECT_EQ(w.PushButton1->geometry(), QRect(29, 531, 141, 20));
    EXPECT_EQ(w.PushButton2->geometry(), QRect(402, 531, 80, 20));
    EXPECT_EQ(w.StaticText1->geometry(), QRect(651, 40, 214, 428));
    EXPECT_EQ(w.Separator1->geometry(), QRect(-1, 504, 621, 4));
    EXPECT_EQ(w.PushButton1->text(), "Finished");
    EXPECT_EQ(w.PushButton2->text(), "Continue");
    EXPECT_TRUE(w.PushButton2->isDefault());
    ASSERT_NE(w.ImageWell1->Image(), nullptr);
    // At opening the window shows the second picture, not the first.
    EXPECT_EQ(w.ImageWell1->Image(), fullwindow2());
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(1));
    EXPECT_TRUE(w.StaticText1->text().startsWith("Welcome to the Itrodution to Velarno.\nBoth the \"Finished\""));
    // The application's menus, in this window's own bar.
    const auto menus = w.menuBar()->actions();
    // The window's own menu bar holds exactly the File and Edit menus, in that order.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->objectName(), "FileMenu");
    EXPECT_EQ(menus[1]->objectName(), "EditMenu");
}

TEST_F(Window2Test, WithoutFlagFileStaysOpenWithBothButtons)
{
    Window2 &w = open(false);
    EXPECT_TRUE(w.isVisible());
    // `isVisibleTo(&w)` asks whether the button would show whenever the window shows, whatever the
    // window's own state.
    EXPECT_TRUE(w.PushButton1->isVisibleTo(&w));
    EXPECT_TRUE(w.PushButton2->isVisibleTo(&w));
    EXPECT_EQ(Window1::existing(), nullptr);
}

TEST_F(Window2Test, AnyFlagFileHandsOverAtOpeningWithoutShift)
{
    // Three contents, one of them empty: only the file's presence counts, not what it holds. Each
    // pass deletes the main window at its end, so the next pass starts with no windows.
    for (const QByteArray content : {QByteArray("do not show"), QByteArray(), QByteArray("anything\n")}) {
        SCOPED_TRACE(content.toStdString());
        writeFlag(content);
        // The introduction never flashes up before it hands over.
        ShowWatch shows;
        open(false);
        EXPECT_EQ(shows.introShows, 0);
        expectHandedOver();
        EXPECT_FALSE(box.services.messages.contains(kFinishedMessage));
        // Handing over at opening leaves the file exactly as it was.
        EXPECT_EQ(readFlag(), content);
        delete Window1::existing();
    }
}

TEST_F(Window2Test, ShiftAtOpeningKeepsTheWindowAndHidesFinished)
{
    // Shift keeps the window open whether or not a flag file exists. The pass with a flag runs
    // first and removes its file at the end, so the second pass really has none.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "flag file present" : "no flag file");
        if (flag)
            writeFlag("do not show");
        Window2 &w = open(true);
        EXPECT_TRUE(w.isVisible());
        // Under Shift only "Finished" is hidden; "Continue" stays.
        EXPECT_FALSE(w.PushButton1->isVisibleTo(&w));
        EXPECT_TRUE(w.PushButton2->isVisibleTo(&w));
        EXPECT_EQ(Window1::existing(), nullptr);

        // "Continue" hands over and leaves the flag file as it was.
        w.PushButton2->click();
        expectHandedOver();
        EXPECT_EQ(readFlag(), flag ? QByteArray("do not show") : QByteArray("<missing>"));
        delete Window1::existing();
        QFile::remove(flagPath());
    }
}

TEST_F(Window2Test, FinishedShowsTheMessageThenWritesTheFlagAndHandsOver)
{
    // The probe replaces the installed services for this test. `install` returns the services it
    // replaced, and Restore puts them back when the scope ends, even after a failed ASSERT.
    ProbingServices probe;
    struct Restore {
        Services *previous;
        ~Restore() { Services::install(previous); }
    } restore{Services::install(&probe)};
    // Both start as true, so the expectations below also fail if the probe never ran.
    bool flagDuringMessage = true;
    bool mainDuringMessage = true;
    probe.onMessage = [&] {
        // Only the first message is probed; the main window's opening may show messages of its
        // own.
        if (probe.messages.size() > 1)
            return;
        // The expected order is: message shown, then flag written, then hand-over. While the
        // message is up, neither the file nor the main window may exist yet.
        flagDuringMessage = QFile::exists(flagPath());
        mainDuringMessage = Window1::existing() != nullptr;
    };
    Window2 &w = open(false);
    w.PushButton1->click();

    // The main window's opening may have its own messages; this one is first.
    ASSERT_FALSE(probe.messages.isEmpty());
    EXPECT_EQ(probe.messages.first().toStdString(), kFinishedMessage.toStdString());
    EXPECT_EQ(probe.messages.count(kFinishedMessage), 1);
    EXPECT_FALSE(flagDuringMessage);
    EXPECT_FALSE(mainDuringMessage);
    EXPECT_EQ(readFlag(), QByteArray("do not show"));
    expectHandedOver();

    // The next start skips the window.
    delete Window1::existing();
    // With the flag now written, a fresh open hands over at once.
    open(false);
    expectHandedOver();
}

TEST_F(Window2Test, ContinueWritesNothing)
{
    Window2 &w = open(false);
    w.PushButton2->click();
    expectHandedOver();
    EXPECT_FALSE(QFile::exists(flagPath()));
    EXPECT_FALSE(box.services.messages.contains(kFinishedMessage));
}

// A plain file named "plain" makes any folder below it impossible to create, so writing the flag
// fails.
TEST_F(Window2Test, FinishedHandsOverEvenWhenTheFlagCannotBeWritten)
{
    // A plain file stands where the preferences folder should be made.
    const QString blocker = box.path("prefs") + "/plain";
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString unwritable = blocker + "/prefs";
    // Points the preferences folder below that plain file.
    vx::folders::setOverride(vx::folders::Kind::Preferences, unwritable);
    Window2 &w = open(false);
    ASSERT_TRUE(w.isVisible());
    w.PushButton1->click();
    ASSERT_FALSE(box.services.messages.isEmpty());
    EXPECT_EQ(box.services.messages.first(), kFinishedMessage);
    expectHandedOver();
    // The window still handed over, though nothing could be written.
    EXPECT_FALSE(QFileInfo::exists(unwritable + "/VLXInstr"));
}

TEST_F(Window2Test, PressesWithoutShift)
{
    Window2 &w = open(false);
    struct Case {
        int x, y;
        // Without Shift, a press in x -1 to 54 and y 46 to 91 toggles the picture; every other
        // press shows text 4. The cases test the region's edges, e.g. (30, 45) and (30, 92) fall
        // just outside it.
        int text; // 0: the picture toggles instead
    } cases[] = {{55, 60, 4}, {30, 45, 4}, {30, 92, 4}, {300, 300, 4}, {-1, 46, 0}, {54, 46, 0}, {54, 91, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "X " << c.x << ", Y " << c.y);
        // The text is reset before each press, so each case is judged on its own press.
        w.StaticText1->setText(Window2::introText(1));
        const Picture before = w.ImageWell1->Image();
        EXPECT_FALSE(w.ImageWell1_MouseDown(c.x, c.y));
        if (c.text) {
            EXPECT_EQ(w.ImageWell1->Image(), before);
            EXPECT_EQ(w.StaticText1->text(), Window2::introText(c.text));
        } else {
            EXPECT_NE(w.ImageWell1->Image(), before);
            // Put the first picture back for the next case.
            if (w.ImageWell1->Image() == fullwindow1())
                w.ImageWell1_MouseDown(c.x, c.y);
        }
    }
}

// Toggling alternates the two pictures: to fullwindow1 with text 2, then back to fullwindow2 with
// text 3.
TEST_F(Window2Test, TwoTogglesBringBackTheFirstPictureWithText3)
{
    Window2 &w = open(false);
    w.ImageWell1_MouseDown(54, 46);
    EXPECT_EQ(w.ImageWell1->Image(), fullwindow1());
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(2));
    w.ImageWell1_MouseDown(20, 70);
    EXPECT_EQ(w.ImageWell1->Image(), fullwindow2());
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(3));

    // A picture that is neither of the two is left alone.
    w.ImageWell1->setImage(target());
    w.StaticText1->setText("unchanged");
    w.ImageWell1_MouseDown(20, 70);
    EXPECT_EQ(w.ImageWell1->Image(), target());
    EXPECT_EQ(w.StaticText1->text(), "unchanged");
}

TEST_F(Window2Test, PressesWithShiftExplainThePicturedControls)
{
    Window2 &w = open(false);
    // Shift is set after opening, so the window opens normally, yet presses see Shift held. This
    // shows Shift is read at each press.
    box.services.shift = true;
    struct Case {
        int x, y;
        // Bounds are inclusive on both sides: for example, e-mail spans x 470 to 561, so (561,
        // 147) gives text 17 and (562, 140) gives nothing. Points between regions, such as (82,
        // 40), leave the text alone.
        int text; // 0: the text stays as it was
    } cases[] = {
        {30, 32, 6},   {30, 33, 7},   {51, 94, 7},   {52, 10, 0},   {30, 95, 0},   {82, 40, 0},
        {83, 40, 8},   {134, 40, 8},  {135, 40, 9},  {180, 40, 10}, {215, 40, 11}, {281, 40, 12},
        {365, 40, 13}, {430, 40, 14}, {477, 40, 15}, {541, 40, 16}, {590, 40, 16}, {591, 40, 0},
        {200, 28, 0},  {200, 29, 10}, {200, 49, 10}, {200, 50, 0},  {469, 140, 0}, {470, 140, 17},
        {561, 147, 17}, {562, 140, 0}, {9, 460, 18}, {69, 472, 18}, {70, 466, 0},  {142, 456, 19},
        {250, 478, 19}, {251, 467, 0}, {505, 460, 20}, {567, 476, 20}, {568, 468, 0}, {300, 300, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "X " << c.x << ", Y " << c.y);
        w.StaticText1->setText("before");
        EXPECT_FALSE(w.ImageWell1_MouseDown(c.x, c.y));
        EXPECT_EQ(w.StaticText1->text().toStdString(),
                  (c.text ? Window2::introText(c.text) : QString("before")).toStdString());
        // Under Shift no press changes the picture.
        EXPECT_EQ(w.ImageWell1->Image(), fullwindow2());
    }
    // The toggle region does not toggle while Shift is held.
    w.ImageWell1_MouseDown(54, 46);
    EXPECT_EQ(w.ImageWell1->Image(), fullwindow2());
}

TEST_F(Window2Test, LeavingThePictureShowsItsOwnText)
{
    // On leaving, the text follows the picture: fullwindow2 gives text 3, fullwindow1 gives text
    // 5, and with no picture the text stays as it was.
    Window2 &w = open(false);
    w.ImageWell1_MouseDown(300, 300);
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(4));
    w.ImageWell1_MouseExit();
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(3));

    w.ImageWell1_MouseDown(54, 46);
    w.ImageWell1_MouseExit();
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(5));

    w.ImageWell1->setImage(nullptr);
    w.StaticText1->setText("unchanged");
    w.ImageWell1_MouseExit();
    EXPECT_EQ(w.StaticText1->text(), "unchanged");
}

TEST_F(Window2Test, MouseEventsReachTheHandlers)
{
    Window2 &w = open(false);
    const QPointF at(54, 46);
    // A real left press, in local and global coordinates, at a point inside the toggle region.
    QMouseEvent press(QEvent::MouseButtonPress, at, w.ImageWell1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.ImageWell1, &press);
    EXPECT_EQ(w.ImageWell1->Image(), fullwindow1());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.ImageWell1, &leave);
    // The Leave event reached the exit handler; with the first picture showing, that gives text 5.
    EXPECT_EQ(w.StaticText1->text(), Window2::introText(5));
}

// The pictures show the main window at 0.8 of its size with its content's top
// left at (5, 18), the target and the mode menu 8 points higher. Each click-map
// rectangle's centre must therefore fall on the control it explains.
TEST_F(Window2Test, ClickMapPointsAtTheMainWindowsControls)
{
    Window1 &main = Window1::instance();
    // The expected mapping assumes the main window is 800 by 600.
    main.setSize(800, 600);
    auto toWindow = [](QPointF pic) {
        // Picture points with x below 85 and y below 90 are drawn 8 points higher. For example,
        // the target's centre (25.5, 63.5) maps to (20.5 / 0.8, 53.5 / 0.8) = (25.625, 66.875).
        const double raise = (pic.x() < 85 && pic.y() < 90) ? 8 : 0;
        return QPointF((pic.x() - 5) / 0.8, (pic.y() - 18 + raise) / 0.8);
    };
    // Maps the control's top-left into canvas coordinates and keeps its size.
    auto rectOf = [&](QWidget *c) { return QRectF(c->mapTo(main.canvas(), QPoint(0, 0)), QSizeF(c->size())); };
    auto tabOf = [&](TabPanel *panel, int i) {
        // `tabRect` is in the tab bar's own coordinates, so its corner is mapped through the bar.
        const QRect r = panel->tabBar()->tabRect(i);
        return QRectF(panel->tabBar()->mapTo(main.canvas(), r.topLeft()), QSizeF(r.size()));
    };
    struct Case {
        const char *what;
        QRectF map; // the bounds, inclusive
        QRectF control;
    };
    // Built from two corners, so the centre is ((x0 + x1) / 2, (y0 + y1) / 2). Settings gives
    // (108.5, 39), which is not raised and maps to (129.375, 26.25).
    auto bounds = [](int x0, int y0, int x1, int y1) { return QRectF(QPointF(x0, y0), QPointF(x1, y1)); };
    const Case cases[] = {
        {"mode menu", bounds(0, 0, 51, 32), rectOf(main.BevelButton1)},
        {"target", bounds(0, 33, 51, 94), rectOf(main.ImageWell1)},
        {"toggle region", bounds(0, 46, 54, 91), rectOf(main.ImageWell1)},
        {"Settings", bounds(83, 29, 134, 49), tabOf(main.TabPanel1, 0)},
        {"Help", bounds(135, 29, 179, 49), tabOf(main.TabPanel1, 1)},
        {"Log", bounds(180, 29, 214, 49), tabOf(main.TabPanel1, 2)},
        {"Directions", bounds(215, 29, 280, 49), tabOf(main.TabPanel1, 3)},
        {"Welcome", bounds(281, 29, 364, 49), tabOf(main.TabPanel2, 0)},
        {"Calculate", bounds(365, 29, 429, 49), tabOf(main.TabPanel2, 1)},
        {"Solve", bounds(430, 29, 476, 49), tabOf(main.TabPanel2, 2)},
        {"Convert", bounds(477, 29, 540, 49), tabOf(main.TabPanel2, 3)},
        {"Search", bounds(541, 29, 590, 49), tabOf(main.TabPanel2, 4)},
        {"e-mail", bounds(470, 130, 561, 147), rectOf(main.PushButton4)},
        {"Back", bounds(9, 460, 69, 472), rectOf(main.PushButton2)},
        {"More Instructions", bounds(142, 456, 250, 478), rectOf(main.PushButton43)},
        {"Reset", bounds(505, 460, 567, 476), rectOf(main.PushButton48)},
    };
    for (const Case &c : cases) {
        const QPointF centre = toWindow(c.map.center());
        EXPECT_TRUE(c.control.contains(centre)) << c.what << ": centre at " << centre.x() << ", " << centre.y()
                                                << " in the window";
    }
    // Tab captions are whole: each tab is wide enough for its text.
    for (TabPanel *panel : {main.TabPanel1, main.TabPanel2}) {
        QTabBar *bar = panel->tabBar();
        // Each caption's width must fit within its tab, less 4 points.
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->tabText(i)), bar->tabRect(i).width() - 4)
                << bar->tabText(i).toStdString();
    }
}

} // namespace
