// The mode menu, the three window sizes, the target click, "Back", the
// right-hand tabs and the Welcome page's buttons.
#include "fakes.h"
#include "query/helptexts.h"
#include "shell/links.h"
#include "shell/window1.h"
#include "shell/window1_texts.h"
#include "window_harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vx;
using namespace velarnix_test;

namespace {

// Each test gets a freshly built window and a log watcher on it, and TearDown deletes the window.
// box is declared first, so it is built before the other members and destroyed after them.
class ModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &Window1::instance();
        log = std::make_unique<LogWatch>(*w);
    }
    void TearDown() override { delete Window1::existing(); }
    QSize size() const { return QSize(w->Width(), w->Height()); }
    QStringList lines() const { return log->lines(); }

    Sandbox box;
    Window1 *w = nullptr;
    // The watcher is held in a unique_ptr because it needs the window, which exists only once
    // SetUp has run.
    std::unique_ptr<LogWatch> log;
};

} // namespace

// Before any choice the caption is "Action", the window is 64 by 96 and wincon is 0.
TEST_F(ModesTest, MenuHasTheSixModesAndStartsAsAction)
{
    ASSERT_EQ(w->BevelButton1->MenuCount(), 6);
    const QStringList items{"Calculate", "Convert", "Solve", "Physical Data", "Evaluate", "Settings"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->BevelButton1->List(i), items[i]);
    EXPECT_EQ(w->BevelButton1->Caption(), "Action");
    EXPECT_NE(w->BevelButton1->HasMenu(), 0);
    EXPECT_EQ(size(), QSize(64, 96));
    EXPECT_EQ(w->wincon, 0);
}

// One row of the target-window table: the menu item, the Use Clipboard box, the expected size,
// wincon, the left and right tab values, whether both labels show, and the exact log lines.
struct TargetChoice {
    const char *item;
    bool useClipboard;
    QSize size;
    int wincon;
    int left, right;
    bool labels;
    QStringList log;
};

TEST_F(ModesTest, ChoiceInTheTargetWindow)
{
    const QString conv = "---Tabs set to Directions and Convert";
    const QString solve = "---Tabs set to Directions and Solve";
    // From the small window, Convert expands to 800 by 600 unless Use Clipboard is on, Solve
    // expands either way, and both log their tab line twice. Settings gives 350 by 600 with the
    // labels shown but leaves wincon at 0. The other choices stay 64 by 96.
    const TargetChoice cases[] = {
        {"Calculate", false, {64, 96}, 0, 0, 0, false, {">>>Calculate"}},
        {"Convert", false, {800, 600}, 1, 3, 3, false, {">>>Convert", "--Expanded Window Mode", conv, conv}},
        {"Convert", true, {64, 96}, 0, 0, 0, false, {">>>Convert"}},
        {"Solve", false, {800, 600}, 1, 3, 2, false, {">>>Solve", "--Expanded Window Mode", solve, solve}},
        {"Solve", true, {800, 600}, 1, 3, 2, false, {">>>Solve", "--Expanded Window Mode", solve, solve}},
        {"Physical Data", false, {64, 96}, 0, 0, 0, false, {">>>Physical Data"}},
        {"Evaluate", false, {64, 96}, 0, 0, 0, false, {">>>Evaluate"}},
        {"Settings", false, {350, 600}, 0, 0, 0, true,
         {">>>Settings", "--Settings Window Mode", "---Tabs set to Settings and Welcome."}},
    };
    for (const TargetChoice &c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.useClipboard ? " with Use Clipboard" : ""));
        // A new window for each case. The fixture's watcher belongs to the old window, so a local
        // LogWatch is made after the box is set and before the choice.
        delete Window1::existing();
        w = &Window1::instance();
        w->CheckBox2->setValue(c.useClipboard);
        LogWatch watch(*w);
        chooseMode(*w, c.item);
        EXPECT_EQ(w->BevelButton1->Caption(), c.item);
        EXPECT_EQ(watch.lines(), c.log);
        EXPECT_EQ(size(), c.size);
        EXPECT_EQ(w->wincon, c.wincon);
        EXPECT_EQ(w->TabPanel1->Value(), c.left);
        EXPECT_EQ(w->TabPanel2->Value(), c.right);
        EXPECT_EQ(!w->StaticText7->isHidden(), c.labels);
        EXPECT_EQ(!w->StaticText27->isHidden(), c.labels);
        EXPECT_EQ(w->EditField10->Text(), helptexts::directions(c.item));
        // Evaluate chosen in the target window leaves the extras alone.
        EXPECT_TRUE(extrasHidden(*w));
    }
}

TEST_F(ModesTest, SettingsWindowThenAnotherModeShrinksAndHidesTheLabels)
{
    chooseMode(*w, "Settings");
    for (const char *item : {"Calculate", "Physical Data", "Evaluate"}) {
        // Settings is chosen again at each turn because the previous choice shrank the window back
        // to 64 by 96.
        chooseMode(*w, "Settings");
        ASSERT_EQ(size(), QSize(350, 600));
        log->reset();
        chooseMode(*w, item);
        EXPECT_EQ(lines(), QStringList{QString(">>>") + item});
        EXPECT_EQ(size(), QSize(64, 96));
        EXPECT_TRUE(w->StaticText7->isHidden());
        EXPECT_TRUE(w->StaticText27->isHidden());
    }
}

TEST_F(ModesTest, ChoiceInTheExpandedWindowSetsBothPagesAndLogsOneLine)
{
    struct Case {
        const char *item;
        int left, right;
        const char *line;
    } cases[] = {
        {"Calculate", 3, 1, "---Tabs set to Directions and Calculate"},
        {"Convert", 3, 3, "---Tabs set to Directions and Convert"},
        {"Solve", 3, 2, "---Tabs set to Directions and Solve"},
        {"Physical Data", 3, 4, "---Tabs set to Directions and Search"},
        {"Evaluate", 3, 1, "---Tabs set to Directions and Calculate"},
        {"Settings", 0, 0, "---Tabs set to Instructions and Welcome"},
    };
    // Clicking the target first puts the window in expanded mode. Every choice then logs one tab
    // line and keeps it at 800 by 600 with wincon 1.
    w->ImageWell1_MouseDown(10, 10);
    ASSERT_EQ(w->wincon, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        log->reset();
        chooseMode(*w, c.item);
        EXPECT_EQ(lines(), QStringList{c.line});
        EXPECT_EQ(size(), QSize(800, 600));
        EXPECT_EQ(w->TabPanel1->Value(), c.left);
        EXPECT_EQ(w->TabPanel2->Value(), c.right);
        EXPECT_EQ(w->EditField10->Text(), helptexts::directions(c.item));
        // The page change made by code brings the extras in line.
        EXPECT_TRUE(QString(c.item) == "Evaluate" ? extrasShown(*w) : extrasHidden(*w));
    }
    EXPECT_EQ(w->wincon, 1);
}

TEST_F(ModesTest, TargetClickExpandsByTheCaption)
{
    struct Case {
        const char *caption;
        int left, right;
        QStringList log;
        bool extras;
    } cases[] = {
        {"Action", 0, 0, {"--Expanded Window Mode"}, false},
        {"Settings", 0, 0, {"--Expanded Window Mode"}, false},
        {"calculate", 3, 1, {"--Expanded Window Mode", "---Tabs set to Directions and Calculate"}, false},
        {"Calculate", 3, 1, {"--Expanded Window Mode", "---Tabs set to Directions and Calculate"}, false},
        {"Convert", 3, 3, {"--Expanded Window Mode", "---Tabs set to Directions and Convert"}, false},
        {"Evaluate", 3, 1, {"--Expanded Window Mode", "---Tabs set to Directions and Convert/Evaluate"}, true},
        {"Solve", 3, 2, {"--Expanded Window Mode", "---Tabs set to Directions and Solve"}, false},
        {"Physical Data", 3, 4, {"--Expanded Window Mode", "---Tabs set to Directions and Search"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        delete Window1::existing();
        w = &Window1::instance();
        // As a drop's default action or an earlier choice leaves it.
        w->BevelButton1->setCaption(c.caption);
        LogWatch watch(*w);
        EXPECT_FALSE(w->ImageWell1_MouseDown(5, 5));
        EXPECT_EQ(watch.lines(), c.log);
        EXPECT_EQ(size(), QSize(800, 600));
        EXPECT_EQ(w->wincon, 1);
        EXPECT_EQ(w->TabPanel1->Value(), c.left);
        EXPECT_EQ(w->TabPanel2->Value(), c.right);
        EXPECT_TRUE(c.extras ? extrasShown(*w) : extrasHidden(*w));
    }
}

TEST_F(ModesTest, TargetClickInTheExpandedWindowGoesBack)
{
    w->ImageWell1->MouseDown(5, 5);
    chooseMode(*w, "Solve");
    // The page values are recorded to show that going back leaves both tab panels and the caption
    // untouched.
    const int left = w->TabPanel1->Value(), right = w->TabPanel2->Value();
    log->reset();
    EXPECT_FALSE(w->ImageWell1->MouseDown(5, 5));
    EXPECT_EQ(lines(), QStringList{"--Back to Normal Window Mode"});
    EXPECT_EQ(size(), QSize(64, 96));
    EXPECT_EQ(w->wincon, 0);
    EXPECT_EQ(w->BevelButton1->Caption(), "Solve");
    EXPECT_EQ(w->TabPanel1->Value(), left);
    EXPECT_EQ(w->TabPanel2->Value(), right);
}

TEST_F(ModesTest, BackFromTheSettingsWindowAndLabelsSurviveAClick)
{
    chooseMode(*w, "Settings");
    w->ImageWell1->MouseDown(5, 5);
    // The labels shown for the settings window stay in the expanded one.
    EXPECT_FALSE(w->StaticText7->isHidden());
    EXPECT_FALSE(w->StaticText27->isHidden());
    // PushButton2 goes back to the small window. Choosing Settings there and going back again
    // gives 64 by 96, not 350 by 600, and one log line.
    w->PushButton2->Push();
    chooseMode(*w, "Settings");
    log->reset();
    w->PushButton2->Push();
    EXPECT_EQ(lines(), QStringList{"--Back to Normal Window Mode"});
    EXPECT_EQ(size(), QSize(64, 96));
    EXPECT_EQ(w->wincon, 0);
    EXPECT_FALSE(w->StaticText7->isHidden());
}

TEST_F(ModesTest, TabClickChoosesTheMatchingMode)
{
    struct Case {
        int page;
        const char *caption;
        int left;
        const char *line;
    } cases[] = {
        {4, "Physical Data", 3, "---Tabs set to Directions and Search"},
        {1, "Calculate", 3, "---Tabs set to Directions and Calculate"},
        {2, "Solve", 3, "---Tabs set to Directions and Solve"},
        {3, "Convert", 3, "---Tabs set to Directions and Convert"},
        {0, "Settings", 0, "---Tabs set to Instructions and Welcome"},
    };
    w->ImageWell1->MouseDown(5, 5);
    chooseMode(*w, "Evaluate");
    ASSERT_TRUE(extrasShown(*w));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        log->reset();
        // The left panel is set to 2 first, so its expected value proves the click set it.
        w->TabPanel1->setValue(2);
        // Press, page change, release: the press marks a click as pending, and the release turns
        // the page change into a mode choice, after which tabclk is 0 again.
        EXPECT_FALSE(w->TabPanel2->MouseDown(40, 8));
        w->TabPanel2->setValue(c.page);
        w->TabPanel2->MouseUp(40, 8);
        EXPECT_EQ(lines(), (QStringList{">>Tab " + QString::number(c.page) + " chosen", c.line}));
        EXPECT_EQ(w->BevelButton1->Caption(), c.caption);
        EXPECT_EQ(w->TabPanel2->Value(), c.page);
        EXPECT_EQ(w->TabPanel1->Value(), c.left);
        EXPECT_EQ(w->EditField10->Text(), helptexts::directions(c.caption));
        EXPECT_EQ(w->tabclk, 0);
        // Calculate chosen while Evaluate was the mode: extras away, "mr" back.
        EXPECT_TRUE(extrasHidden(*w));
        EXPECT_EQ(size(), QSize(800, 600));
    }
}

TEST_F(ModesTest, PageChangesByCodeChooseNoMode)
{
    w->ImageWell1->MouseDown(5, 5);
    chooseMode(*w, "Calculate");
    // A press that changed no page is forgotten when the mouse comes up.
    w->TabPanel2->MouseDown(40, 8);
    w->TabPanel2->MouseUp(40, 8);
    // A click at x 0 is taken as code, like any change while nothing is pending.
    w->TabPanel2->MouseDown(0, 8);
    log->reset();
    w->TabPanel2->setValue(4);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(w->BevelButton1->Caption(), "Calculate");
    EXPECT_EQ(w->tabclk, 0);
}

TEST_F(ModesTest, RealClickOnTheSearchTab)
{
    w->ImageWell1->MouseDown(5, 5);
    // The window is shown so the tab bar has geometry. The assertion makes sure the centre of tab
    // 4's rect really hits tab 4 before the events are sent.
    w->show();
    QTabBar *bar = w->TabPanel2->tabBar();
    const QPoint p = bar->tabRect(4).center();
    ASSERT_EQ(bar->tabAt(p), 4);
    log->reset();
    QMouseEvent press(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(lines(), (QStringList{">>Tab 4 chosen", "---Tabs set to Directions and Search"}));
    EXPECT_EQ(w->BevelButton1->Caption(), "Physical Data");
    // MenuValue 3 is the menu index of "Physical Data": Calculate 0, Convert 1, Solve 2.
    EXPECT_EQ(w->BevelButton1->MenuValue(), 3);
    EXPECT_EQ(w->TabPanel1->Value(), 3);
    EXPECT_EQ(w->TabPanel2->Value(), 4);
    EXPECT_EQ(w->tabclk, 0);

    // Pressing the tab already shown changes nothing, now or later.
    QMouseEvent again(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    // Pressing the tab already shown changes no page, so tabclk stays 0. The later Evaluate choice
    // therefore logs only its tab line, with no ">>Tab" line.
    QApplication::sendEvent(bar, &again);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(w->tabclk, 0);
    log->reset();
    chooseMode(*w, "Evaluate");
    EXPECT_EQ(lines(), QStringList{"---Tabs set to Directions and Calculate"});
    EXPECT_EQ(w->BevelButton1->Caption(), "Evaluate");
    EXPECT_TRUE(extrasShown(*w));
}

TEST_F(ModesTest, WelcomePageLinkMailAndReset)
{
    auto &s = box.services;
    w->StaticText24->MouseDown(3, 3);
    ASSERT_EQ(s.urls.size(), 1);
    const QUrl web(s.urls[0]);
    // Only the path and the end of the host are checked, and opening the link writes nothing to
    // the log.
    EXPECT_EQ(web.path(), "/Velarno/");
    EXPECT_TRUE(web.host().endsWith("example.com"));
    EXPECT_TRUE(log->lines().isEmpty());

    w->PushButton4->Push();
    EXPECT_EQ(lines(), QStringList{"--eMailed"});
    ASSERT_EQ(s.urls.size(), 2);
    EXPECT_EQ(s.urls[1], "mailto:" + links::kSupportMail +
                             "?subject=VeLarno&body=Put your question here and save and attach the current log to "
                             "this email if you are having a problem or reporting an error");
    EXPECT_TRUE(links::kSupportMail.endsWith("example.com"));

    // The clipboard is preset to "kept" and the text area to other text, so the check shows that
    // the reset rewrites the text but leaves the clipboard and the log alone.
    s.clipboard = "kept";
    w->TextArea8->setText("? (Caption Calculate): help");
    log->reset();
    w->PushButton48->Push();
    EXPECT_EQ(w->TextArea8->Text(),
              "Velarnix:\n"
              "Can function as a small window desk accessory to which you drag 'questions' or operations and receive "
              "the answers back through the clipboard.\n"
              "It can also function as a stand alone application simply by clicking the target and expanding to the "
              "full window mode as seen here.\n"
              "At the left;\n"
              "The Help tab provides information to aid in the selecting your preference settings.\n"
              "The Log tab displays the log of activities and provides for saving it, if desired.\n"
              "The Directions tab displays basic instructions on any chosen activity. At the bottom of this tab there "
              "is a button which moves additional information to the clipboard.  The clipboard information obtained "
              "in this manner will also be displayed in this window.\n"
              "Above;\n"
              "Each tab above, except 'Solve',  corresponds to one of the choices in the drop-down menu above the "
              "target picture.  In the full window mode they can be reached either by clicking on them or choosing "
              "the activity in the drop-down menu.\n");
    EXPECT_EQ(s.clipboard, "kept");
    EXPECT_TRUE(lines().isEmpty());
}
