// The main window as built: properties, controls, places, texts and sizes.
#include "fakes.h"
#include "shell/menubar.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

// Each test gets a freshly built window. SetUp runs after the members are constructed, so the
// window is made while `box` already exists. TearDown deletes it before `box` goes, and the next
// test's instance() then returns a new one.
class Window1Test : public ::testing::Test {
protected:
    void SetUp() override { w = &Window1::instance(); }
    // Deleting what existing() returns leaves no window behind; if none exists, deleting a null
    // pointer does nothing.
    void TearDown() override { delete Window1::existing(); }
    Sandbox box;
    Window1 *w = nullptr;
};

// Gives a control's place in canvas coordinates: its top-left corner is mapped from its own widget
// up to the canvas and paired with its size. For example, EditA inside TabPanel2 reports 394,101
// rather than a place relative to its panel. The control must exist, since `c` is dereferenced.
QRect windowRect(Window1 *w, const QString &name)
{
    QWidget *c = w->control(name);
    return QRect(c->mapTo(w->canvas(), QPoint(0, 0)), c->size());
}

} // namespace

TEST_F(Window1Test, PropertiesStartAtTheirInitialValues)
{
    // The opening sets the working values; the rest are the initialiser's.
    EXPECT_EQ(w->fmt, QString("\"0.0#############e+##\""));
    // The size counts the two quote characters: "0.0", thirteen "#", "e+" and "##" make 20, plus 2
    // quotes gives 22.
    EXPECT_EQ(w->fmt.size(), 22);
    EXPECT_EQ(w->formnumber, 1);
    EXPECT_EQ(w->quad, 0);
    EXPECT_EQ(w->twodim, 0);
    EXPECT_EQ(w->tabclk, 0);
    EXPECT_EQ(w->pcconvert, 0);
    EXPECT_EQ(w->popcon, 0);
    EXPECT_TRUE(w->convertit.isEmpty());
    // The three dictionaries start unset; nothing in the opening fills them.
    EXPECT_EQ(w->dict, nullptr);
    EXPECT_EQ(w->dict2, nullptr);
    EXPECT_EQ(w->dict5, nullptr);
}

TEST_F(Window1Test, HasEveryControlOnceInCreationOrder)
{
    const QStringList &names = w->controlNames();
    // Together with the set below, 139 names and 139 distinct names mean no control is listed
    // twice.
    ASSERT_EQ(names.size(), 139);
    EXPECT_EQ(names.first(), "PushButton1");
    EXPECT_EQ(names.last(), "StaticText27");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 139);
    // A few neighbours that pin the order between the panels.
    EXPECT_EQ(names.indexOf("TabPanel2"), names.indexOf("PushButton43") + 1);
    EXPECT_EQ(names.indexOf("TextField1"), names.indexOf("PushButton4") + 1);
    EXPECT_EQ(names.indexOf("Listbox3"), names.indexOf("PushButton45") + 1);
    EXPECT_EQ(names.indexOf("PagePanel1"), names.indexOf("StaticText33") + 1);
    EXPECT_EQ(names.indexOf("TextArea8"), names.indexOf("TextArea7") + 1);

    // Each control is sorted by trying the classes in turn. The StaticText test skips any
    // ImageWell so that one is counted under its own name. A control matching no listed class
    // would be counted under an empty name and make the map differ.
    std::map<std::string, int> perClass;
    for (const QString &n : names) {
        QObject *o = w->controlObject(n);
        std::string cls;
        if (dynamic_cast<PushButton *>(o)) cls = "PushButton";
        else if (dynamic_cast<StaticText *>(o) && !dynamic_cast<ImageWell *>(o)) cls = "StaticText";
        else if (dynamic_cast<TextField *>(o)) cls = "TextField";
        else if (dynamic_cast<TextArea *>(o)) cls = "TextArea";
        else if (dynamic_cast<RadioButton *>(o)) cls = "RadioButton";
        else if (dynamic_cast<GroupBox *>(o)) cls = "GroupBox";
        else if (dynamic_cast<Listbox *>(o)) cls = "Listbox";
        else if (dynamic_cast<PopupMenu *>(o)) cls = "PopupMenu";
        else if (dynamic_cast<TabPanel *>(o)) cls = "TabPanel";
        else if (dynamic_cast<CheckBox *>(o)) cls = "CheckBox";
        else if (dynamic_cast<Timer *>(o)) cls = "Timer";
        else if (dynamic_cast<Separator *>(o)) cls = "Separator";
        else if (dynamic_cast<PagePanel *>(o)) cls = "PagePanel";
        else if (dynamic_cast<ImageWell *>(o)) cls = "ImageWell";
        else if (dynamic_cast<BevelButton *>(o)) cls = "BevelButton";
        ++perClass[cls];
    }
    // These counts sum to 139, so every control named must fall into exactly one listed class.
    const std::map<std::string, int> expected = {
        {"PushButton", 48}, {"StaticText", 29}, {"TextField", 14}, {"TextArea", 12}, {"RadioButton", 11},
        {"GroupBox", 8},    {"Listbox", 5},     {"PopupMenu", 3}, {"TabPanel", 2}, {"CheckBox", 2},
        {"Timer", 1},       {"Separator", 1},   {"PagePanel", 1}, {"ImageWell", 1}, {"BevelButton", 1}};
    EXPECT_EQ(perClass, expected);
}

// Places are whole rectangles in the canvas's coordinates, including controls nested inside tab
// panels.
TEST_F(Window1Test, ControlsStandAtTheirPlacesInWindowCoordinates)
{
    struct Case {
        const char *name;
        QRect rect;
    } cases[] = {
        // The mode menu has grown to the target window's edge, to show "Physical Data" in full.
        {"BevelButton1", {2, 1, 62, 22}},      {"ImageWell1", {2, 28, 62, 62}},
        {"PushButton2", {8, 546, 80, 20}},     {"TabPanel1", {100, 16, 250, 574}},
        {"normbutton", {117, 69, 74, 20}},     {"EditField2", {110, 160, 207, 357}},
        {"PushButton43", {170, 545, 142, 30}}, {"TabPanel2", {368, 12, 360, 578}},
        {"PushButton40", {630, 264, 54, 20}},  {"PushButton23", {392, 141, 26, 20}},
        {"EditA", {394, 101, 36, 22}},         {"F2", {606, 303, 41, 22}},
        {"Listbox4", {387, 141, 141, 139}},    {"TextArea7", {390, 418, 300, 100}},
        {"PushButton48", {619, 550, 80, 20}},  {"StaticText27", {12, 211, 76, 98}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(windowRect(w, c.name), c.rect) << c.name;
}

TEST_F(Window1Test, DesignStatesAndTexts)
{
    EXPECT_EQ(w->BevelButton1->Caption(), "Action");
    // isVisibleTo(w) judges visibility relative to the window, so it holds whether or not the
    // window itself is shown.
    EXPECT_FALSE(w->PushButton1->isVisibleTo(w));
    EXPECT_FALSE(w->EditField1->isVisibleTo(w));
    EXPECT_EQ(w->StaticText7->text(), "Click the image above for more options.\n");
    EXPECT_EQ(w->StaticText27->text(), "Use the Help Tab for help in using the Settings");
    // Settings as a new user sees them.
    EXPECT_TRUE(w->normbutton->Value());
    EXPECT_TRUE(w->RadioButton3->Value());
    EXPECT_TRUE(w->RadioButton2->Value());
    EXPECT_TRUE(w->RadioButton5->Value());
    EXPECT_TRUE(w->CheckBox1->Value());
    EXPECT_FALSE(w->CheckBox2->Value());
    EXPECT_TRUE(w->RadioButton7->Value());
    EXPECT_FALSE(w->RadioButton8->Value());
    // Texts with blanks that matter.
    EXPECT_TRUE(w->EditField10->Text().section('\n', 2, 2).startsWith(' '));
    EXPECT_TRUE(w->EditField10->Text().section('\n', 2, 2).endsWith(' '));
    EXPECT_TRUE(w->TextArea6->Text().section('\n', 1, 1).endsWith(' '));
    EXPECT_TRUE(w->TextArea8->Text().endsWith("drop-down menu."));
    // Eight line breaks mean nine lines, the last without a break.
    EXPECT_EQ(w->TextArea8->Text().count('\n'), 8);
    EXPECT_EQ(w->StaticText12->text(), "x + ");
    EXPECT_EQ(w->StaticText11->text(), "x^2 + ");
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):");
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
    // The button's caption is the single Greek letter pi.
    EXPECT_EQ(w->PushButton30->text(), QString::fromUtf8("\u03c0"));
    EXPECT_TRUE(w->StaticText24->text().endsWith("/Velarno/"));
    // The keypad waits for the window's opening; the formula extras for Evaluate.
    EXPECT_FALSE(w->Listbox3->isVisibleTo(w));
    EXPECT_FALSE(w->PushButton46->isVisibleTo(w));
    ASSERT_EQ(w->PopupMenu1->ListCount(), 1);
    EXPECT_EQ(w->PopupMenu1->Text(), "Optional Adds");
    EXPECT_EQ(w->PagePanel1->PanelCount(), 5);
    // The page panel holds five pages and starts on the first, index 0.
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(w->Timer1->Period(), 1000);
    EXPECT_EQ(w->Timer1->Mode(), 0);
}

TEST_F(Window1Test, TabCaptionsAndPages)
{
    const QStringList left = {"Settings", "Help", "Log", "Directions"};
    const QStringList right = {"Welcome", "Calculate", "Solve", "Convert", "Search"};
    // Tabs are checked by index, so both the captions and their order are pinned.
    for (int i = 0; i < left.size(); ++i)
        EXPECT_EQ(w->TabPanel1->tabBar()->tabText(i), left[i]);
    for (int i = 0; i < right.size(); ++i)
        EXPECT_EQ(w->TabPanel2->tabBar()->tabText(i), right[i]);
    EXPECT_EQ(w->TabPanel1->Value(), 0);
    EXPECT_EQ(w->TabPanel2->Value(), 0);
}

TEST_F(Window1Test, OpensAsTheTargetAndShowsTheLayoutsTopLeft)
{
    EXPECT_EQ(w->windowTitle(), "VELARNO");
    EXPECT_EQ(w->Width(), 64);
    EXPECT_EQ(w->Height(), 96);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // the user cannot resize it
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    // What each size shows follows from the places: only the mode menu and
    // the target fit the 64 x 96 target.
    auto seen = [&](int width, int height) {
        QStringList out;
        for (const QString &n : w->controlNames()) {
            QWidget *c = w->control(n);
            // Skips controls hidden themselves or inside a hidden parent; both are judged relative
            // to the window, not the screen.
            if (!c || !c->isVisibleTo(w) || !c->parentWidget()->isVisibleTo(w))
                continue;
            // Only direct children of the canvas count, so controls inside a tab panel are seen
            // through their panel.
            if (c->parentWidget() != w->canvas())
                continue;
            // A control counts if its rectangle overlaps the visible area from the origin.
            // TabPanel1 begins at x 100, outside 64 but inside 350; TabPanel2 begins at x 368, so
            // it needs the 800-wide size.
            if (QRect(0, 0, width, height).intersects(windowRect(w, n)))
                out << n;
        }
        return out;
    };
    EXPECT_EQ(seen(64, 96), (QStringList{"BevelButton1", "ImageWell1"}));
    EXPECT_EQ(seen(350, 600), (QStringList{"BevelButton1", "ImageWell1", "PushButton2", "TabPanel1"}));
    EXPECT_EQ(seen(800, 600), (QStringList{"BevelButton1", "ImageWell1", "PushButton2", "TabPanel1", "TabPanel2"}));
}

TEST_F(Window1Test, OneWindowWhileOpen)
{
    // Asking again returns the same window rather than building a second one.
    EXPECT_EQ(&Window1::instance(), w);
    EXPECT_EQ(Window1::existing(), w);
}

TEST_F(Window1Test, MenuItemsAreFoundByName)
{
    EXPECT_EQ(w->EditCopy()->text(), "&Copy");
    EXPECT_EQ(w->EditPaste()->text(), "&Paste");
    EXPECT_EQ(w->FileQuit()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(w->UntitledMenu0()->isSeparator());
    EXPECT_TRUE(w->UntitledMenu1()->isSeparator());
    EXPECT_TRUE(w->EditClear()->shortcut().isEmpty());
    // Copy is disabled first, so the following check shows that Event_EnableMenuItems turns it
    // back on.
    w->EditCopy()->setEnabled(false);
    w->Event_EnableMenuItems();
    EXPECT_TRUE(w->EditCopy()->isEnabled());
    EXPECT_TRUE(w->EditPaste()->isEnabled());
}

TEST_F(Window1Test, EmptyMethodsDoNothing)
{
    // evaluator has no body of use here: any text gives an empty string.
    EXPECT_EQ(w->evaluator("2+2"), QString());
    w->planets();
    w->physfor5();
    // The calls above changed nothing visible; the window keeps its target width.
    EXPECT_EQ(w->Width(), 64);
}

// The log is laid out only while the user can see it: in a window big enough
// to show it, on the Log page. Elsewhere its lines wait as plain text, also
// with the Log page selected in the target, and go in once it is seen.
TEST_F(Window1Test, LogIsLaidOutOnlyWhileOnTheScreen)
{
    // The window must be shown for the log to count as on the screen in any step.
    w->show();
    struct Step {
        const char *name;
        std::function<void()> act;
        bool onScreen;
    };
    // Each step changes the window or page, then one line is appended. Whether that line is laid
    // out depends only on the state the step leaves.
    const Step steps[] = {
        {"target, Settings page", [] {}, false},
        {"target, Log page", [&] { w->TabPanel1->setValue(2); }, false},
        {"expanded by a click, Log page",
         [&] {
             w->ImageWell1_MouseDown(5, 5);
             w->TabPanel1->setValue(2);
         },
         true},
        {"expanded, Help page", [&] { w->TabPanel1->setValue(1); }, false},
        {"expanded, Log page again", [&] { w->TabPanel1->setValue(2); }, true},
        {"back to the target by a click, Log page still selected", [&] { w->ImageWell1_MouseDown(5, 5); }, false},
        // No mode chosen yet: the click leaves the pages as they are.
        {"expanded again by a click, Log page still selected", [&] { w->ImageWell1_MouseDown(5, 5); }, true},
        {"Back", [&] { w->PushButton2->Push(); }, false},
        {"settings window, Log page",
         [&] {
             velarnix_test::chooseMode(*w, "Settings");
             w->TabPanel1->setValue(2);
         },
         true},
        {"window hidden", [&] { w->hide(); }, false},
        {"window shown again", [&] { w->show(); }, true},
    };
    // `n` numbers the lines, so step k appends "line k", and a missing line shows which step held
    // it back.
    int n = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        const QString line = "line " + QString::number(++n);
        w->EditField2->AppendText(line + "\n");
        // The document holds only what has been laid out, while Text() keeps every appended line,
        // including those still waiting.
        const QString laidOut = w->EditField2->document()->toPlainText();
        EXPECT_EQ(w->EditField2->isOnScreen(), s.onScreen);
        // The newest line appears in the laid-out text exactly when the log is on the screen.
        EXPECT_EQ(laidOut.endsWith(line + "\n"), s.onScreen);
        // The plain text always has the line, whether or not it was laid out.
        EXPECT_TRUE(w->EditField2->Text().endsWith(line + "\n"));
        // Seen, it shows every line, also those that waited.
        if (s.onScreen)
            EXPECT_EQ(laidOut, w->EditField2->Text());
    }
}
