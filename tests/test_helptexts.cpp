// The help answers of every mode and the Directions texts.
#include "fakes.h"
#include "platform/text.h"
#include "query/helptexts.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace velarnix_test;

namespace {

// The preamble the opened window keeps in placeit, with its doubled blank and closing line end.
// The Action help answer puts the help text right after it; other modes add "\n" in between.
const QString kPlaceit = "For maximum compatability all output  is in ASCII\n"
                         "That's what can be typed on your keyboard using only the shift key as a modifier\n";
const QString kPlaceit2 = "Because of this restriction subscripts are denoted by [ ], thus 'A subscriot 0' will be "
                          "written as A[0]. A superscript will be represented by '^', thus meter squared will be m^2.";

class HelpTest : public ::testing::Test {
protected:
    // A fresh window per test: TearDown deletes the one SetUp made.
    void SetUp() override { w = &Window1::instance(); }
    void TearDown() override { delete Window1::existing(); }
    Sandbox box;
    Window1 *w = nullptr;
};

// A text ending in '\n' gives a trailing empty element, which callers drop or index past.
QStringList linesOf(const QString &s) { return s.split('\n'); }

} // namespace

// emptyAfter lists the paragraph numbers followed by one empty line. For example, Settings with 9
// paragraphs and {3, 4, 5, 7} has 13 lines: three paragraphs, an empty line, the fourth, an empty
// line, the fifth, an empty line, the sixth and seventh, an empty line, the eighth and ninth.
TEST(HelpTexts, ParagraphsAndEmptyLines)
{
    // Lines of each text (the last element is what follows the final line end).
    struct Case {
        const char *mode;
        int paragraphs;
        std::vector<int> emptyAfter;
    } cases[] = {
        {"Evaluate", 3, {}}, {"Action", 13, {7}}, {"Calculate", 16, {}}, {"Convert", 5, {}},
        {"Physical Data", 6, {}}, {"Solve", 9, {4}}, {"Settings", 9, {3, 4, 5, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString h = helptexts::help(c.mode);
        ASSERT_TRUE(h.endsWith('\n'));
        QStringList l = linesOf(h);
        l.removeLast();
        ASSERT_EQ(l.size(), c.paragraphs + int(c.emptyAfter.size()));
        int line = 0;
        for (int p = 1; p <= c.paragraphs; ++p) {
            EXPECT_FALSE(l[line++].isEmpty()) << "paragraph " << p;
            if (std::find(c.emptyAfter.begin(), c.emptyAfter.end(), p) != c.emptyAfter.end())
                EXPECT_TRUE(l[line++].isEmpty()) << "after paragraph " << p;
        }
    }
    // Mode names match regardless of case, and a name with no help gives an empty text.
    EXPECT_EQ(helptexts::help("calculate"), helptexts::help("Calculate"));
    EXPECT_TRUE(helptexts::help("Back").isEmpty());

    // Blanks at the ends and doubled blanks are part of the texts.
    const QStringList action = linesOf(helptexts::help("Action"));
    EXPECT_EQ(action[2], "You can click on the target which will expand the window. This will show tabs allowing access to ");
    EXPECT_EQ(action[11], QString(18, '_'));
    EXPECT_EQ(action[13], QString(18, '_'));
    const QStringList calc = linesOf(helptexts::help("Calculate"));
    EXPECT_EQ(calc[4], "-----");
    EXPECT_TRUE(calc[2].startsWith("  However, for example, if you drag and drop from a web page  the number 2x10"));
    EXPECT_EQ(linesOf(helptexts::help("Physical Data"))[5],
              " Using smart search will help in removing extraneous words dragged from a web page.");
    // section(2, 2) is the third line of the Evaluate help.
    EXPECT_EQ(helptexts::help("Evaluate").section('\n', 2, 2), "The answer will be in the clipboard (and log).");
}

// The line count is the number of line ends, plus one when the last line has none. Calculate ends
// in '\n' and has 12 ends, so 12 lines. Convert's header has no colon.
TEST(HelpTexts, DirectionsHeadersAndEnds)
{
    struct Case {
        const char *mode;
        const char *header;
        int lines;
        bool lineEndAtEnd;
    } cases[] = {
        {"Calculate", "Calculate:", 12, true}, {"Convert", "Convert", 6, false},
        {"Solve", "Solve:", 6, true},          {"Physical Data", "Physical Data:", 4, false},
        {"Evaluate", "Evaluate:", 5, false},   {"Settings", "Settings:", 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        const QString d = helptexts::directions(c.mode);
        EXPECT_EQ(d.section('\n', 0, 0), c.header);
        EXPECT_EQ(d.endsWith('\n'), c.lineEndAtEnd);
        EXPECT_EQ(d.count('\n') + (c.lineEndAtEnd ? 0 : 1), c.lines);
    }
    const QString ev = helptexts::directions("Evaluate");
    EXPECT_TRUE(ev.contains("the value for y.Pressing the '='"));
    EXPECT_TRUE(ev.endsWith("\nYour answer ewill be in the clipboard."));
    // Four of the Calculate directions are Calculate help paragraphs.
    const QString calc = helptexts::help("Calculate");
    // mid(4, 3) takes the fifth to seventh directions lines, and each must appear in the help
    // followed by a line end.
    for (const QString &line : linesOf(helptexts::directions("Calculate")).mid(4, 3))
        EXPECT_TRUE(calc.contains(line + "\n"));
    EXPECT_EQ(helptexts::directions("Settings"),
              "Settings:\nFor most purposes the default settings will be what most users want. Detailed "
              "instructions on the various choices  can be found under the 'Help' tab. Use the 'Save Preferences' "
              "buttons to save your choices.");
    EXPECT_TRUE(helptexts::directions("Action").isEmpty());
}

// The clipboard gets "<dropped> (Caption <caption>): " and a body. Evaluate and Settings have no
// preamble; Action puts its help right after it; Physical Data and Solve add placeit2. Solve and
// Settings log nothing, and Evaluate alone does not blink. Each drop beeps once, makes no sound
// and leaves caption, width and unit as they were.
TEST_F(HelpTest, AnswerOfEveryMode)
{
    // The preambles as the opening sets them.
    ASSERT_EQ(w->placeit, kPlaceit);
    ASSERT_EQ(w->placeit2, kPlaceit2);
    struct Case {
        const char *caption;
        const char *dropped;
        QString body;
        QString entry; // empty: nothing logged
        bool blink;
    };
    const QString H = "Help(Caption:";
    const Case cases[] = {
        {"Evaluate", "?", helptexts::help("Evaluate"), H + "Evaluate):\n" + helptexts::help("Evaluate"), false},
        {"Evaluate", "HELP", helptexts::help("Evaluate"), H + "Evaluate):\n" + helptexts::help("Evaluate"), false},
        {"Action", "?", kPlaceit + helptexts::help("Action"), H + "Action):" + kPlaceit + "\n" + helptexts::help("Action"),
         true},
        {"Calculate", "HELP", kPlaceit + "\n" + helptexts::help("Calculate"),
         H + "Calculate):\n" + kPlaceit + "\n" + helptexts::help("Calculate"), true},
        {"calculate", "?", kPlaceit + "\n" + helptexts::help("Calculate"),
         H + "calculate):\n" + kPlaceit + "\n" + helptexts::help("Calculate"), true},
        {"Convert", "Help", kPlaceit + "\n" + helptexts::help("Convert"),
         H + "Convert):\n" + kPlaceit + "\n" + helptexts::help("Convert"), true},
        {"Physical Data", "?", kPlaceit + "\n" + kPlaceit2 + "\n" + helptexts::help("Physical Data"),
         H + "Physical Data):\n" + kPlaceit + "\n" + kPlaceit2 + "\n" + helptexts::help("Physical Data"), true},
        {"Solve", "help", kPlaceit + "\n" + kPlaceit2 + "\n" + helptexts::help("Solve"), QString(), true},
        {"Settings", "help", helptexts::help("Settings"), QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.dropped);
        // Each case gets a new window so no blinking or log from the case before is counted.
        delete Window1::existing();
        w = &Window1::instance();
        w->BevelButton1->setCaption(c.caption);
        box.services.clipboard = "previous answer";
        const int beeps = box.services.beeps;
        const int sounds = box.services.sounds.size();
        LogWatch log(*w);
        drop(*w, c.dropped);
        EXPECT_EQ(box.services.clipboard, QString(c.dropped) + " (Caption " + c.caption + "): " + c.body);
        EXPECT_EQ(log.added(), c.entry);
        EXPECT_EQ(blinking(*w), c.blink);
        EXPECT_EQ(box.services.beeps, beeps + 1);
        EXPECT_EQ(box.services.sounds.size(), sounds);
        EXPECT_EQ(w->BevelButton1->Caption(), c.caption);
        EXPECT_EQ(w->Width(), 64);
        EXPECT_EQ(w->unt, " ");
    }
}

TEST_F(HelpTest, FirstLinesAsTheReaderSeesThem)
{
    w->BevelButton1->setCaption("Action");
    LogWatch log(*w);
    drop(*w, "?");
    // The log puts the header and the preamble's first line on one line. The preamble's closing
    // line end plus the added "\n" make the third line empty.
    EXPECT_EQ(log.lines()[0], "Help(Caption:Action):For maximum compatability all output  is in ASCII");
    EXPECT_TRUE(log.lines()[2].isEmpty());
    // The clipboard has no added line end, so the Action help's first line follows the preamble
    // directly.
    EXPECT_TRUE(box.services.clipboard.startsWith(
        "? (Caption Action): For maximum compatability all output  is in ASCII\nThat's what can be typed on your "
        "keyboard using only the shift key as a modifier\nFor help, use 'help', or '?'"));

    w->BevelButton1->setCaption("Settings");
    drop(*w, "help");
    EXPECT_TRUE(box.services.clipboard.startsWith("help (Caption Settings): You can access the settings in two ways."));
}

// Only the whole text "help" or "?", in any case, asks for help. A blank, a doubled mark or more
// words make an ordinary drop: it is logged, the clipboard is kept and one sound plays.
TEST_F(HelpTest, OnlyTheWholeWordIsAHelpRequest)
{
    // Settings mode: an ordinary drop is only logged and gets the short sound.
    w->BevelButton1->setCaption("Settings");
    for (const char *t : {"help me", " ?", "? ", "??", "help "}) {
        SCOPED_TRACE(t);
        box.services.clipboard = "kept";
        LogWatch log(*w);
        const int sounds = box.services.sounds.size();
        drop(*w, t);
        EXPECT_EQ(log.lines(), QStringList{QString("Entered: ") + t});
        EXPECT_EQ(box.services.clipboard, "kept");
        EXPECT_EQ(box.services.sounds.size(), sounds + 1);
    }
}
