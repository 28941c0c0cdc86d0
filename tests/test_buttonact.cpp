// The expanded window's own way to ask: a text handed to ButtonAct (by
// "Search" or "More Instructions") is answered in the current mode as a drop
// would be, without a blink of its own, and search results fill the Search
// page's result list.
#include "handed_text.h"
#include "shell/window1.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace vx;
using namespace velarnix_test;
using namespace velarnix_test::handed;

namespace {

const QString kPlaceit1 = "For maximum compatability all output  is in ASCII";

QStringList rowsOf(Listbox *l)
{
    QStringList r;
    for (int i = 0; i < l->ListCount(); ++i)
        r << l->Cell(i, 0);
    return r;
}

QStringList linesOf(const QString &text)
{
    QStringList l = text.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The expanded window in a mode chosen as the user would, then opened with a
// click on the target.
std::function<void(Window1 &)> in(const QString &item, std::function<void(Window1 &)> more = {})
{
    return [=](Window1 &w) {
        if (!item.isEmpty())
            chooseMode(w, item);
        if (w.wincon == 0)
            w.ImageWell1_MouseDown(5, 5);
        if (more)
            more(w);
    };
}

std::function<void(Window1 &)> convert(bool useClipboard, const QString &category, const QString &conversion)
{
    return in("Convert", [=](Window1 &w) {
        w.CheckBox2->setValue(useClipboard);
        ASSERT_TRUE(selectRow(w.PopupMenu2, category));
        ASSERT_TRUE(selectRow(w.popconvert, conversion));
    });
}

// An answer of the expression runner, with the expression it ran.
Expect computed(const QString &entered, const QString &answer, const QString &expression, QStringList extra = {})
{
    Expect e = handed::answer(entered, answer, extra);
    e.expression = expression;
    return e;
}

// A help answer: the clipboard text, the log entry's lines, one beep.
Expect help(const QString &clipboard, QStringList log = {})
{
    Expect e;
    e.clipboard = clipboard;
    e.log = log;
    e.beeps = 1;
    return e;
}

Expect found(const QString &entered, const QStringList &resultLines, const QStringList &rows)
{
    Expect e;
    e.clipboard = "\n" + resultLines.join('\n');
    e.log = QStringList{"Entered: " + entered, "Output:"} + resultLines;
    e.beeps = 1;
    e.rows = QStringList{""} + rows;
    return e;
}

Expect notFound(const QString &entered)
{
    Expect e = logOnly({"Entered: " + entered, kNotFound, kTryWords});
    e.rows = {};
    return e;
}

const QString kMoon16 = ": Moon orbital radius = 384.4e6 m\t(3-16)";
const QString kMoon18 = ": Moon diameter = 3476e3 m\t(3-18)";
const QString kMoon19 = ": Moon mass = 7.35e22 kg\t(3-19)";
const QString kLight = ": Speed of light c=2.99792458e8 m/s\t(3-86)";

const Case kCases[] = {
    // Evaluate: the text goes behind the formula of the calculation field.
    {"EvaluateOneValue", in("Evaluate", [](Window1 &w) { w.EditField4->setText("x^2+1:"); }), "3",
     with(computed("3^2+1", "10 ", "3^2+1"), [](Expect &e) { e.calcField = "x^2+1:"; })},
    {"EvaluateEmptyTextGoesToTheField", in("Evaluate", [](Window1 &w) { w.EditField4->setText("x^2+y:3;4"); }), "",
     with(logOnly({"Entered: ^2+y", "ERROR: *"}), [](Expect &e) { e.calcField = "x^2+y:"; })},
    {"EvaluateHelpWordIsAValue", in("Evaluate", [](Window1 &w) { w.EditField4->setText("x*2"); }), "help",
     with(logOnly({"Entered: help*2", "ERROR: *"}), [](Expect &e) { e.calcField = "x*2:"; })},
    {"EvaluateQuestionMark", in("Evaluate", [](Window1 &w) { w.EditField4->setText("x*2"); }), "?",
     with(help("? (Caption Evaluate): 'Evaluate' is similar to 'Calculate'.*",
               {"Help(Caption:Evaluate):", "'Evaluate' is similar to 'Calculate'.*", "You can use the 'm' key*",
                "The answer will be in the clipboard (and log)."}),
          [](Expect &e) { e.calcField = "x*2"; })},
    // Nothing to process.
    {"EmptyTextIsIgnored", in("Calculate"), "", Expect{}},
    {"EmptyTextIsIgnoredInPhysicalData", in("Physical Data"), "", Expect{}},
    // Help answers: no blink, and the log only where the mode has an entry.
    {"HelpInCapitals", in("Calculate"), "HELP",
     help("HELP (Caption Calculate): " + kPlaceit1 + "*", {"Help(Caption:Calculate):", kPlaceit1, "*"})},
    {"HelpBeforeAnyMode", in(""), "?",
     help("? (Caption Action): " + kPlaceit1 + "*", {"Help(Caption:Action):" + kPlaceit1, "*"})},
    {"HelpAfterTheDefaultAction", in("", [](Window1 &w) { w.ButtonAct("1+1"); }), "?",
     help("? (Caption calculate): " + kPlaceit1 + "*", {"Help(Caption:calculate):", "*"})},
    {"HelpInSolveIsNotLogged", in("Solve"), "?", help("? (Caption Solve): " + kPlaceit1 + "*")},
    {"HelpInSettingsHasNoPreamble", in("Settings"), "help",
     help("help (Caption Settings): You can access the settings in two ways.*")},
    {"HelpInPhysicalDataLeavesTheResultList", in("Physical Data"), "Help",
     help("Help (Caption Physical Data): " + kPlaceit1 + "*", {"Help(Caption:Physical Data):", "*"})},
    // Calculate.
    {"DefaultActionSwitchesToCalculate", in(""), "2+3",
     with(computed("2+3", "5 ", "2+3"), [](Expect &e) {
         e.log.prepend(">>>Calculate (default action)");
         e.caption = "calculate";
     })},
    {"ThousandsSeparatorAndBlanks", in("Calculate"), "1,000 + 5", computed("1,000 + 5", "1005 ", "1000+5")},
    {"EnDashIsUnprettified", in("Calculate"), "5\u20133", computed("5\u20133", "2 ", "5-3", {"Unprettfied: 5-3"})},
    {"PlainMinusLogsNoUnprettified", in("Calculate"), "5-3", computed("5-3", "2 ", "5-3")},
    {"PowerOfTenWithoutPurgePretty", in("Calculate", [](Window1 &w) { w.CheckBox1->setValue(false); }), "6.02x1023",
     computed("6.02x1023", "6.02e+23 ", "6.02e23")},
    {"WorkedExample", in("Calculate"), "5! + sin(30)",
     computed("5! + sin(30)", "120.5 ", "120+sin((3.1415926535897932384626433832795/180)*30)")},
    {"DegreesForInverseAndDirectFunctions", in("Calculate"), "Asin(0.5)+sin(30)",
     computed("Asin(0.5)+sin(30)", "30.5 ",
              "(180/3.1415926535897932384626433832795)*Asin(0.5)+sin((3.1415926535897932384626433832795/180)*30)")},
    {"Base10Logarithm", in("Calculate", [](Window1 &w) { w.RadioButton4->setValue(true); }), "log(100)",
     computed("log(100)", "2 ", "0.43429448190325182765*log(100)")},
    {"RepeatedFactorial", in("Calculate"), "3!+3!", computed("3!+3!", "12 ", "6+6")},
    {"FactorialsEachWhereTheyStand", in("Calculate"), "5!+15!",
     computed("5!+15!", "1.307674e+12 ", "120+1307674368000")},
    {"FactorialOfZeroAndPi", in("Calculate"), "0!+pi*2",
     computed("0!+pi*2", "7.283185 ", "1+3.1415926535897932384626433832795*2")},
    {"NoExpressionIsOnlyLogged", in("Calculate"), "2*", logOnly({"Entered: 2*", "ERROR: *"})},
    // Convert: always the default conversion to the clipboard.
    {"ConvertByFactor", convert(false, "Length", "foot(ft)->m"), "5 ft", computed("5 ft", "1.524 m", "5*0.3048")},
    {"ConvertByFactorUseClipboard", convert(true, "Length", "foot(ft)->m"), "5 ft",
     computed("5 ft", "1.524 m", "5*0.3048")},
    {"ConvertKeepsEveryDigit", convert(false, "Length", "foot(ft)->m"), "123456789 ft",
     computed("123456789 ft", "3.762963e+7 m", "123456789*0.3048")},
    {"ConvertByTemperature", convert(false, "Temperature", "Fahrenheit(F)->C"), "212",
     computed("212", "100 C", "(212-32)/1.8")},
    {"ConvertNumberBaseTakesTheTextAsItIs", convert(false, "Number", "Hex->Decimal"), "ff",
     with(Expect{}, [](Expect &e) {
         e.clipboard = "255";
         e.log = {"Entered: ff", "Output:255"};
         e.beeps = 1;
     })},
    // No action in Solve and Settings: the short sound.
    {"SolveGetsTheShortSound", in("Solve"), "x+1", logOnly({"Entered: x+1"}, 1)},
    {"SettingsGetsTheShortSound", in("Settings"), "2*3", logOnly({"Entered: 2*3"}, 1)},
    // Physical data, with the result list.
    {"MoonInRows", in("Physical Data"), "moon",
     found("moon", {"moon" + kMoon16, "\t" + kMoon18, "\t" + kMoon19}, {"moon" + kMoon16, kMoon18, kMoon19})},
    {"SmartSearchDropsFillerWords", in("Physical Data"), "the speed of light",
     found("the speed of light", {"speed light" + kLight}, {"speed light" + kLight})},
    {"LiteralSearchKeepsTheLeadingBlank",
     in("Physical Data", [](Window1 &w) { w.RadioButton6->setValue(true); }), " index refraction vacuum",
     found(" index refraction vacuum", {" index refraction vacuum:  Index refraction Vacuum     = 1.00000\t(3-111)"},
           {"index refraction vacuum:  Index refraction Vacuum     = 1.00000\t(3-111)"})},
    {"ValueOfThreeLinesGivesThreeRows", in("Physical Data", [](Window1 &w) { w.RadioButton6->setValue(true); }),
     "proton-electron ratios",
     found("proton-electron ratios",
           {"proton-electron ratios: Proton-electron ratios m[p]/m[e] = 1836.152701", "mu[e]/mu[p] = 658.2106881",
            "gamma[e]/gamma[p] = 658.2275841 (protons in water\t(3-100)"},
           {"proton-electron ratios: Proton-electron ratios m[p]/m[e] = 1836.152701", "mu[e]/mu[p] = 658.2106881",
            "gamma[e]/gamma[p] = 658.2275841 (protons in water\t(3-100)"})},
    {"PhysicalDataTextIsNotPrepared", in("Physical Data"), "1,000 kg", notFound("1,000 kg")},
    {"NothingFoundEmptiesTheList", in("Physical Data"), "xyzzy", notFound("xyzzy")},
    {"DataFileMissing",
     in("Physical Data", [](Window1 &) { QFile::remove(vx::folders::dataFolder() + "/physicaldata.txt"); }), "moon",
     with(notFound("moon"), [](Expect &e) {
         e.clipboard = kMissing;
         e.log.insert(1, kMissing);
         e.sounds = 1;
     })},
};

class ButtonActTest : public HandedTextTest {};

TEST_P(ButtonActTest, Mode)
{
    const Case &c = GetParam();
    Window1 &w = Window1::instance();
    if (c.setup)
        c.setup(w);
    const QString caption = w.BevelButton1->Caption();
    const QSize size(w.Width(), w.Height());
    const int left = w.TabPanel1->Value(), right = w.TabPanel2->Value(), wincon = w.wincon;
    w.Listbox5->DeleteAllRows();
    for (const QString &r : kEarlierRows)
        w.Listbox5->AddRow(r);
    w.EditField1->setText("earlier expression");
    quietStart(w, box.services, kKept);
    LogWatch log(w);

    w.ButtonAct(c.text);

    expectTheAnswer(w, log, caption);
    const Expect &e = c.expect;
    EXPECT_EQ(rowsOf(w.Listbox5), e.rows);
    if (e.expression)
        EXPECT_EQ(w.EditField1->Text(), *e.expression);
    if (e.calcField)
        EXPECT_EQ(w.EditField4->Text(), *e.calcField);
    // The window is left as it was.
    EXPECT_EQ(QSize(w.Width(), w.Height()), size);
    EXPECT_EQ(w.TabPanel1->Value(), left);
    EXPECT_EQ(w.TabPanel2->Value(), right);
    EXPECT_EQ(w.wincon, wincon);
}

INSTANTIATE_TEST_SUITE_P(Modes, ButtonActTest, ::testing::ValuesIn(kCases), caseName);

// The Search page and "More Instructions" over the installer's data, in the
// expanded window.
class SearchPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeDataFile(box, "convert.txt", convertFixture());
        writeDataFile(box, "physicaldata.txt", realPhysicalData());
        w = &Window1::instance();
        in("Physical Data")(*w);
    }
    void TearDown() override { delete Window1::existing(); }

    // A click on a primary term, as the list delivers it.
    void clickTerm(const QString &term)
    {
        for (int r = 0; r < w->Listbox4->ListCount(); ++r)
            if (w->Listbox4->Cell(r, 0) == term) {
                EXPECT_FALSE(w->Listbox4->CellClick(r, 0, 3, 3));
                return;
            }
        ADD_FAILURE() << "no primary term " << term.toStdString();
    }
    int termRow(const QString &term)
    {
        for (int r = 0; r < w->Listbox4->ListCount(); ++r)
            if (w->Listbox4->Cell(r, 0) == term)
                return r;
        return -1;
    }
    QStringList popupRows()
    {
        QStringList r;
        for (int i = 0; i < w->PopupMenu1->ListCount(); ++i)
            r << w->PopupMenu1->List(i);
        return r;
    }
    void choosePhrase(const QString &phrase, bool shift)
    {
        box.services.shift = shift;
        EXPECT_TRUE(selectRow(w->PopupMenu1, phrase)) << phrase.toStdString();
        box.services.shift = false;
    }

    Sandbox box;
    Window1 *w = nullptr;
};

TEST_F(SearchPageTest, PrimaryTermOffersItsPhrases)
{
    struct {
        const char *term;
        QStringList rows;
    } cases[] = {
        {"moon", {"Optional Adds", "mass  ", "orbital radius ", "radius diameter "}},
        {"speed", {"Optional Adds", "light c= ", "sound  "}},
        {"ice", {"Optional Adds", "density  "}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term);
        clickTerm(c.term);
        EXPECT_EQ(w->TextField3->Text(), c.term);
        EXPECT_EQ(popupRows(), c.rows);
        EXPECT_EQ(w->PopupMenu1->ListIndex(), 0);
    }
}

TEST_F(SearchPageTest, PhrasesAddToTheSearchText)
{
    LogWatch log(*w);
    clickTerm("moon");
    choosePhrase("orbital radius ", false);
    EXPECT_EQ(w->TextField3->Text(), "moon orbital radius ");
    choosePhrase("mass  ", false);
    EXPECT_EQ(w->TextField3->Text(), "moon orbital radius  mass  ");
    // The title row is no phrase.
    choosePhrase("Optional Adds", false);
    EXPECT_EQ(w->TextField3->Text(), "moon orbital radius  mass  ");
    // Nothing has been searched.
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(w->Listbox5->ListCount(), 0);
}

TEST_F(SearchPageTest, PhraseWithShiftSearchesAtOnce)
{
    clickTerm("moon");
    w->TextArea7->setText("details of before");
    LogWatch log(*w);
    choosePhrase("orbital radius ", true);
    EXPECT_EQ(w->TextField3->Text(), "orbital radius ");
    const QStringList rows = rowsOf(w->Listbox5);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], "orbital radius: Moon orbital radius = 384.4e6 m\t(3-16)");
    EXPECT_TRUE(rows[2].startsWith(": Earth orbital radius")) << rows[2].toStdString();
    EXPECT_EQ(log.lines().first(), "Entered: orbital radius ");
    EXPECT_EQ(box.services.beeps, 1);
    EXPECT_EQ(w->TextArea7->Text(), "");
}

TEST_F(SearchPageTest, SearchButtonAndDetails)
{
    clickTerm("moon");
    w->PushButton47->Push();
    const QStringList rows = rowsOf(w->Listbox5);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(box.services.clipboard, "\nmoon" + kMoon16 + "\n\t" + kMoon18 + "\n\t" + kMoon19);

    // Clicked rows collect in the details area; the empty first row adds a
    // line end only.
    EXPECT_FALSE(w->Listbox5->CellClick(1, 0, 2, 2));
    EXPECT_FALSE(w->Listbox5->CellClick(3, 0, 2, 2));
    EXPECT_FALSE(w->Listbox5->CellClick(0, 0, 2, 2));
    EXPECT_EQ(w->TextArea7->Text(), "\nmoon" + kMoon16 + "\n" + kMoon19 + "\n");

    // "Search" empties it, also when nothing is found or there is no text;
    // a search that finds nothing leaves no rows of the last one.
    for (const QString &text : {QString("xyzzy"), QString()}) {
        w->TextArea7->setText("details");
        w->TextField3->setText(text);
        w->PushButton47->Push();
        EXPECT_EQ(w->TextArea7->Text(), "");
        EXPECT_EQ(w->Listbox5->ListCount(), 0);
    }
}

// Where the dark pixels of a drawn row end, and whether any lie below its
// first line.
struct Ink {
    int right = -1;
    bool belowFirstLine = false;
};

Ink inkOf(const QImage &image, const QRect &row, int line)
{
    Ink ink;
    // The grid lines at the row's right and bottom edges are left out.
    for (int y = row.top(); y < row.bottom(); ++y)
        for (int x = row.left(); x < row.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ink.right = std::max(ink.right, x);
                ink.belowFirstLine = ink.belowFirstLine || y >= row.top() + line;
            }
    return ink;
}

// Result rows of the real data at the list's own width: a row that fits
// shows on one line, whole, its tab as spacing; a wider one still shows
// whole, on more lines.
TEST_F(SearchPageTest, ResultRowsShowOnOneLineWhereTheyFit)
{
    w->show();
    Listbox *l = w->Listbox5;
    const QFontMetricsF fm(l->font());
    const int line = l->verticalHeader()->defaultSectionSize();
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const struct {
        const char *search;
        int row;
    } cases[] = {
        {"speed of light", 1}, {"moon", 1}, {"moon", 2}, {"orbital radius", 2}, {"density", 5}, {"density", 11},
        // Rows that fit the cell they are drawn in but not that cell less a
        // scroll bar's width, in a list that shows none (303 to 314 px in
        // 315 px at scale 1).
        {"Lande", 1}, {"refraction Ice", 1}, {"Acetone", 1}, {"Sapphire", 1}, {"Sun mass", 1},
        {"constant alcohol", 1},
        // Beside a scroll bar that is shown: too wide there.
        {"density", 8},
    };
    int atTabStop = 0, closer = 0, tooWide = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.search) + ", row " + std::to_string(c.row));
        w->TextField3->setText(c.search);
        w->PushButton47->Push();
        QCoreApplication::processEvents();
        ASSERT_GT(l->ListCount(), c.row);
        const QString text = l->Cell(c.row, 0);
        ASSERT_TRUE(text.contains('\t')) << text.toStdString();
        l->scrollToItem(l->item(c.row, 0));
        const QRect r = l->visualItemRect(l->item(c.row, 0));
        ASSERT_TRUE(l->viewport()->rect().contains(r));
        // A row fits the cell it is drawn in: the viewport, less a scroll
        // bar where one is shown, less the grid line. The least spacing a tab
        // can show is a blank.
        const int room = l->viewport()->width() - 1 - 2 * margin;
        const QString spaced = QString(text).replace('\t', " ");
        const bool fits = fm.horizontalAdvance(spaced) <= room;
        ++(!fits ? tooWide : fm.horizontalAdvance(text) <= room ? atTabStop : closer);
        const Ink ink = inkOf(l->viewport()->grab().toImage(), r, line);
        EXPECT_LT(ink.right, r.right() - margin + 2);
        if (fits) {
            EXPECT_EQ(l->rowHeight(c.row), line);
            EXPECT_GE(ink.right, r.left() + margin + int(fm.horizontalAdvance(spaced)) - 2)
                << "whole, the tab as spacing";
        } else {
            EXPECT_GT(l->rowHeight(c.row), line);
            EXPECT_TRUE(ink.belowFirstLine);
        }
    }
    // Rows of each kind: fitting with their tab at its tab stop, fitting with
    // a narrower tab, and too wide.
    EXPECT_GT(atTabStop, 0);
    EXPECT_GT(closer, 0);
    EXPECT_GT(tooWide, 0);
}

TEST_F(SearchPageTest, SearchInAnotherModeCalculates)
{
    chooseMode(*w, "Calculate");
    w->Listbox5->AddRow("kept");
    w->TextField3->setText("2+3");
    w->PushButton47->Push();
    EXPECT_EQ(box.services.clipboard, "5 ");
    EXPECT_EQ(rowsOf(w->Listbox5), QStringList{"kept"});
}

TEST_F(SearchPageTest, TermAndIndexThatDisagree)
{
    clickTerm("moon");
    const QStringList before = popupRows();
    const int row = termRow("speed");
    ASSERT_GE(row, 0);
    w->knum3[row] = "spied:light c= ;";
    LogWatch log(*w);
    EXPECT_FALSE(w->Listbox4->CellClick(row, 0, 1, 1));
    EXPECT_EQ(log.lines(), QStringList{"### Error in Search no match: speed and spied"});
    EXPECT_TRUE(w->TextArea7->Text().startsWith("Possible Error\nNo Optional Ads available"));
    EXPECT_TRUE(w->TextArea7->Text().contains("Please Save and Send Log File to"));
    EXPECT_EQ(popupRows(), before);
    EXPECT_EQ(w->TextField3->Text(), "speed");
}

TEST_F(SearchPageTest, MoreInstructionsShowsTheModesHelp)
{
    const QString notice =
        ">>>Detailed instructions have been put in your clipboardand can be viewed in the Clipboard Viewer under the "
        "'Welcome' Tab. Also they have been added to the Log File where they can be  saved to the log file in the "
        "the folder containing this application.<<<";
    ASSERT_EQ(notice.size(), 255);
    struct {
        const char *mode;
        QString start;
        bool logged;
    } cases[] = {
        {"Physical Data", "? (Caption Physical Data): " + kPlaceit1, true},
        {"Solve", "? (Caption Solve): " + kPlaceit1, false},
        {"Evaluate", "? (Caption Evaluate): 'Evaluate' is similar", true},
        {"Settings", "? (Caption Settings): You can access", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        chooseMode(*w, c.mode);
        const QString directions = w->EditField10->Text();
        LogWatch log(*w);
        box.services.beeps = 0;
        w->PushButton43->Push();
        EXPECT_TRUE(box.services.clipboard.startsWith(c.start)) << box.services.clipboard.left(60).toStdString();
        EXPECT_EQ(w->TextArea8->Text(), box.services.clipboard);
        EXPECT_EQ(w->EditField10->Text(), notice + "\n" + directions);
        EXPECT_EQ(!log.added().isEmpty(), c.logged);
        EXPECT_EQ(box.services.beeps, 1);
        EXPECT_FALSE(blinking(*w));
        // A second press puts a second notice in front.
        w->PushButton43->Push();
        EXPECT_EQ(w->EditField10->Text(), notice + "\n" + notice + "\n" + directions);
    }
}

TEST(MoreInstructions, BeforeAnyModeGivesTheGeneralHelp)
{
    Sandbox box;
    Window1 &w = Window1::instance();
    w.ImageWell1_MouseDown(5, 5);
    w.PushButton43->Push();
    EXPECT_TRUE(box.services.clipboard.startsWith("? (Caption Action): " + kPlaceit1));
    EXPECT_EQ(w.TextArea8->Text(), box.services.clipboard);
    EXPECT_EQ(w.BevelButton1->Caption(), "Action");
    delete Window1::existing();
}

} // namespace

