// Text dropped on the target, road by road: what reaches the clipboard, the
// log, the window, and how the drop is announced (blink, beep, short sound).
#include "handed_text.h"
#include "query/textprep.h"
#include "shell/window1.h"
#include "timing.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <functional>
#include <gtest/gtest.h>

using namespace vx;
using namespace velarnix_test;
using namespace velarnix_test::handed;

namespace {

// Mode set up as the user would, with the window left as that choice leaves it.
std::function<void(Window1 &)> mode(const QString &item, std::function<void(Window1 &)> more = {})
{
    return [=](Window1 &w) {
        chooseMode(w, item);
        if (more)
            more(w);
    };
}

// Convert in the target window: chosen with "Use Clipboard" on (so the window
// stays small), then the default conversion and the box as the case needs.
std::function<void(Window1 &)> convert(bool useClipboard, const QString &category, const QString &conversion)
{
    return [=](Window1 &w) {
        w.CheckBox2->setValue(true);
        chooseMode(w, "Convert");
        w.CheckBox2->setValue(useClipboard);
        ASSERT_TRUE(selectRow(w.PopupMenu2, category));
        ASSERT_TRUE(selectRow(w.popconvert, conversion));
    };
}

class DropTest : public HandedTextTest {};

TEST_P(DropTest, Road)
{
    const Case &c = GetParam();
    Window1 &w = Window1::instance();
    if (c.setup)
        c.setup(w);
    const QString caption = w.BevelButton1->Caption();
    quietStart(w, box.services, kKept);
    LogWatch log(w);

    drop(w, c.text);

    expectTheAnswer(w, log, caption);
    const Expect &e = c.expect;
    EXPECT_EQ(QSize(w.Width(), w.Height()), e.size);
    EXPECT_EQ(w.TabPanel1->Value(), e.left);
    EXPECT_EQ(w.TabPanel2->Value(), e.right);
    EXPECT_EQ(w.TextField1->Text(), e.textField1);
}

Expect expanded(const QString &entered, const QString &field, bool firstTime = true)
{
    Expect e;
    e.log = {"Entered: " + entered};
    if (firstTime)
        e.log << "--Expanded Window Mode" << "---Tabs set to Directions and Convert";
    e.size = {800, 600};
    e.left = e.right = 3;
    e.textField1 = field;
    return e;
}

const Case kCases[] = {
    // Calculate.
    {"WorkedRoadInDegrees", mode("Calculate"), "5! + sin(30)", answer("5! + sin(30)", "120.5 ")},
    {"DefaultActionSwitchesToCalculate", {}, "2*3",
     with(answer("2*3", "6 "), [](Expect &e) {
         e.log.prepend(">>>Calculate (default action)");
         e.caption = "calculate";
     })},
    {"PurgePrettyMakesADashAMinus", mode("Calculate"), "5\u20142", answer("5\u20142", "3 ", {"Unprettfied: 5-2"})},
    {"PurgePrettyMakesTheMinusSignAMinus", mode("Calculate"), "\u22125+2", answer("\u22125+2", "-3 ", {"Unprettfied: -5+2"})},
    {"PowerOfTenFromAWebPage", mode("Calculate"), "2\u00D7106", answer("2\u00D7106", "2000000 ", {"Unprettfied: 2x106"})},
    {"PurgePrettyOffKeepsTheDash", mode("Calculate", [](Window1 &w) { w.CheckBox1->setValue(false); }), "5\u20142",
     logOnly({"Entered: 5\u20142", "ERROR: *"})},
    {"NoExpressionIsOnlyLogged", mode("Calculate"), "2*", logOnly({"Entered: 2*", "ERROR: *"})},
    // No answer in Solve and Settings: the short sound only.
    {"SettingsModeGetsTheShortSound", mode("Settings"), "2*3",
     with(logOnly({"Entered: 2*3"}, 1), [](Expect &e) { e.size = {350, 600}; })},
    {"SolveModeGetsTheShortSound", mode("Solve"), "2*3",
     with(logOnly({"Entered: 2*3"}, 1), [](Expect &e) {
         e.size = {800, 600};
         e.left = 3;
         e.right = 2;
     })},
    {"HelpInSolveIsNoEntry", mode("Solve"), "help",
     with(Expect{}, [](Expect &e) {
         e.clipboard = "help (Caption Solve): For maximum compatability*";
         e.size = {800, 600};
         e.left = 3;
         e.right = 2;
         e.blink = true;
         e.beeps = 1;
     })},
    // Convert onto the Convert page.
    {"ConvertPageFromTheTargetWindow", convert(false, "Length", "foot(ft)->m"), "12 ft", expanded("12 ft", "12 ft")},
    {"ConvertPageThousandsSeparator", convert(false, "Length", "foot(ft)->m"), "1,234.5 ft",
     expanded("1,234.5 ft", "1234.5 ft")},
    {"ConvertPageNumberAlone", convert(false, "Length", "foot(ft)->m"), "12", expanded("12", "12")},
    {"ConvertPageRunsOfBlanksAreOne", convert(false, "Length", "foot(ft)->m"), "12  ft", expanded("12  ft", "12 ft")},
    {"ConvertPageTrimmed", convert(false, "Length", "foot(ft)->m"), " 12 ft ", expanded(" 12 ft ", "12 ft")},
    {"ConvertPageUnitWordZz", convert(false, "Length", "foot(ft)->m"), "12 zz", expanded("12 zz", "12")},
    // A number beyond a double shows as the runner prints it, not as an expression.
    {"ConvertPageNumberTooLarge", convert(false, "Length", "foot(ft)->m"), "1e400 ft", expanded("1e400 ft", "INF ft")},
    {"ConvertPageNumberTooSmall", convert(false, "Length", "foot(ft)->m"), "-1e400", expanded("-1e400", "-INF")},
    {"ConvertPageNumberBaseKeepsTheText", convert(false, "Number", "Hex->Decimal"), "FF", expanded("FF", "FF")},
    {"ConvertPageAlreadyExpanded",
     [](Window1 &w) {
         convert(false, "Length", "foot(ft)->m")(w);
         drop(w, "3 m");
     },
     "12 ft", expanded("12 ft", "12 ft", false)},
    // Convert through the clipboard with the default conversion.
    {"ConvertByFactor", convert(true, "Length", "foot(ft)->m"), "12 ft", answer("12 ft", "3.6576 m")},
    {"ConvertByTemperature", convert(true, "Temperature", "Fahrenheit(F)->C"), "212", answer("212", "100 C")},
    {"ConvertByNumberBase", convert(true, "Number", "Decimal(Integer)->Hex"), "255", answer("255", "FF")},
    // INF, -INF and NAN read as numbers only as the whole words the runner
    // prints; a word that begins with them is no number (the words are read
    // in test_textprep.cpp).
    {"ConvertPrintedInfinity", convert(true, "Length", "foot(ft)->m"), "INF", answer("INF", "INF m")},
    {"ConvertWordBeginningWithINF", convert(true, "Length", "foot(ft)->m"), "INFO", answer("INFO", "0 m")},
    // The drop starts the blink itself, so a conversion that fails has blinked
    // all the same; nothing else of an answer happens.
    {"ConvertThatFailsHasBlinked",
     [](Window1 &w) {
         convert(true, "Temperature", "Fahrenheit(F)->C")(w);
         w.popconvert->AddRow("Celsius->Reaumur");
         w.popconvert->setListIndex(w.popconvert->ListCount() - 1);
     },
     "10", with(logOnly({"Entered: 10", "ERROR: *"}), [](Expect &e) { e.blink = true; })},
    // Physical data.
    {"PhysicalDataSmart", mode("Physical Data"), "the speed of light",
     with(Expect{}, [](Expect &e) {
         e.clipboard = "\nspeed light: Speed of light c=2.99792458e8 m/s\t(3-86)";
         e.log = {"Entered: the speed of light", "Output:", "speed light: Speed of light c=2.99792458e8 m/s\t(3-86)"};
         e.beeps = 1;
     })},
    {"PhysicalDataLiteral", mode("Physical Data", [](Window1 &w) { w.RadioButton6->setValue(true); }),
     "the speed of light", logOnly({"Entered: the speed of light", kNotFound, kTryWords})},
    {"PhysicalDataNoMatch", mode("Physical Data"), "xyzzy", logOnly({"Entered: xyzzy", kNotFound, kTryWords})},
    {"PhysicalDataFileMissing",
     mode("Physical Data",
          [](Window1 &) { QFile::remove(vx::folders::dataFolder() + "/physicaldata.txt"); }),
     "moon",
     with(logOnly({"Entered: moon", kMissing, kNotFound, kTryWords}, 1), [](Expect &e) { e.clipboard = kMissing; })},
    // Evaluate with the formula left in the calculation field.
    {"EvaluateOneValue", mode("Evaluate", [](Window1 &w) { w.EditField4->setText("x^2+1:"); }), "3",
     answer("3^2+1", "10 ")},
    {"EvaluateTwoValues", mode("Evaluate", [](Window1 &w) { w.EditField4->setText("x*y:2;3"); }), "4;5",
     answer("4*5", "20 ")},
    // Nothing to read: nothing happens.
    {"EmptyDropIsIgnored", mode("Calculate"), "", Expect{}},
};

INSTANTIATE_TEST_SUITE_P(Roads, DropTest, ::testing::ValuesIn(kCases), caseName);

} // namespace

TEST(DropWithoutData, ConvertThroughTheClipboardWithNoConversionChosen)
{
    // No convert.txt: the choosers are empty and there is nothing to convert by.
    Sandbox box;
    Window1 &w = Window1::instance();
    w.CheckBox2->setValue(true);
    chooseMode(w, "Convert");
    box.services.clipboard = kKept;
    const int beeps = box.services.beeps;
    LogWatch log(w);
    drop(w, "12 ft");
    EXPECT_EQ(log.lines(), (QStringList{"Entered: 12 ft", "ERROR: No conversion chosen"}));
    EXPECT_EQ(box.services.clipboard, kKept);
    EXPECT_EQ(box.services.beeps, beeps);
    delete Window1::existing();
}

TEST(DropWithoutData, ConvertThroughTheClipboardByAConversionWithoutAFactor)
{
    // convert.txt names the conversion but gives it no factor: the number must
    // not come back as if converted.
    const struct {
        const char *name;
        QByteArray sublist;
    } cases[] = {
        {"no convert attribute", "<SubList>foot(ft)-&gt;m</SubList>"},
        {"an empty one", "<SubList convert=\"\">foot(ft)-&gt;m</SubList>"},
        {"blanks only", "<SubList convert=\"  \">foot(ft)-&gt;m</SubList>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox box;
        writeDataFile(box, "convert.txt",
                      "<?xml version=\"1.0\"?><Conversions><Category><Name>Length</Name><List>" + c.sublist +
                          "</List></Category></Conversions>");
        Window1 &w = Window1::instance();
        w.CheckBox2->setValue(true);
        chooseMode(w, "Convert");
        ASSERT_EQ(w.popconvert->Text(), "foot(ft)->m");
        box.services.clipboard = kKept;
        const int beeps = box.services.beeps;
        LogWatch log(w);
        drop(w, "12");
        EXPECT_EQ(log.lines(),
                  (QStringList{"Entered: 12", "ERROR: No conversion factor for foot(ft)->m in convert.txt"}));
        EXPECT_EQ(box.services.clipboard, kKept);
        EXPECT_EQ(box.services.beeps, beeps);
        EXPECT_FALSE(blinking(w));
        delete Window1::existing();
    }
}

TEST(DropEvaluate, FieldKeepsTheFormulaForTheNextValues)
{
    Sandbox box;
    Window1 &w = Window1::instance();
    chooseMode(w, "Evaluate");
    w.EditField4->setText("sqrt(x^2+y^2):3;4");
    drop(w, "6;8");
    EXPECT_EQ(box.services.clipboard, "10 ");
    EXPECT_EQ(w.EditField4->Text(), "sqrt(x^2+y^2):");
    drop(w, "5;12");
    EXPECT_EQ(box.services.clipboard, "13 ");
    delete Window1::existing();
}

// ---- Long values dropped into a formula ----

namespace {

// "1+1+...+1" of `size` characters or one more.
QString sumOfOnes(qsizetype size)
{
    return QString("1+").repeated(size / 2) + "1";
}

// A formula of n x: "x+x+...+x".
QString xs(int n)
{
    return QString("x+").repeated(n - 1) + "x";
}

class DropLongValue : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &Window1::instance();
        defaultSettings(*w);
    }
    void TearDown() override { delete Window1::existing(); }
    // The log lines of a drop of `values` in Evaluate mode with `formula` in
    // the calculation field.
    QStringList evaluate(const QString &formula, const QString &values)
    {
        chooseMode(*w, "Evaluate");
        w->EditField4->setText(formula + ":");
        LogWatch log(*w);
        drop(*w, values);
        return log.lines();
    }
    QStringList calculate(const QString &text)
    {
        chooseMode(*w, "Calculate");
        LogWatch log(*w);
        drop(*w, text);
        return log.lines();
    }

    Sandbox box;
    Window1 *w = nullptr;
};

} // namespace

// Each value stands once in the expression run, however many x refer to it;
// every answer and log line is the one of the text written out, as Calculate
// mode gives it for that text.
TEST_F(DropLongValue, TheAnswerIsTheOneOfTheTextWrittenOut)
{
    const QString sum = sumOfOnes(200);
    const QString em = QString(QChar(0x2014));
    const struct {
        const char *name;
        QString formula, values, answer;
    } cases[] = {
        {"short value", "x^2+1", "3", "10 "},
        {"two short values", "sqrt(x^2+y^2)", "3;4", "5 "},
        {"factorial of a short value", "x!", "5", "120 "},
        {"long value", "2*x", sum, "102 "},
        {"long value, many x", xs(50), sum, "5050 "},
        {"two long values", "x*y+x", sum + ";(" + sumOfOnes(100) + ")", "252 "},
        {"factorial of a long value's last number", "x!", sum + "+5", "221 "},
        {"degrees", "sin(x)", "(" + QString("0*1+").repeated(30) + "30)", "0.5 "},
        {"PI in a long value", "x-1", "PI*" + sum, "102.1416 "},
        {"blanks and commas", "x", "1,000 + " + QString("1 + ").repeated(40) + "1", "1041 "},
        {"typographic minus", "x", "5" + em + sum, "104 "},
        {"a long value that is not a number", "x+1", sum + "+z", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        box.services.clipboard = kKept;
        const QStringList evaluated = evaluate(c.formula, c.values);
        EXPECT_EQ(box.services.clipboard, c.answer.isEmpty() ? kKept : c.answer);
        EXPECT_EQ(w->EditField4->Text(), c.formula + ":");
        const QString written = textprep::substituteValues(c.formula, c.values);
        ASSERT_FALSE(evaluated.isEmpty());
        EXPECT_EQ(evaluated.first(), "Entered: " + written);
        box.services.clipboard = kKept;
        EXPECT_EQ(evaluated, calculate(written));
        EXPECT_EQ(box.services.clipboard, c.answer.isEmpty() ? kKept : c.answer);
    }
}

// The value reaches the "=" key as the calculation field would give it back
// had it been put there: the same log lines and the same answer as the field
// set to the formula and the value and "=" pressed.
TEST_F(DropLongValue, TheValueReadsAsTheCalculationFieldWouldHoldIt)
{
    const QString nbsp = QString(QChar(0x00A0)), lineSeparator = QString(QChar(0x2028));
    const QString values[] = {"1" + nbsp + "000",           "3\r\n", "3\r4", "2" + lineSeparator + "1",
                              "5" + nbsp + "*" + nbsp + "2", sumOfOnes(200) + nbsp + "+" + nbsp + "1"};
    for (const QString &v : values) {
        SCOPED_TRACE(v.toStdString());
        box.services.clipboard = kKept;
        const QStringList dropped = evaluate("x+1", v);
        const QString answer = box.services.clipboard;
        box.services.clipboard = kKept;
        w->EditField4->setText("x+1:" + v);
        LogWatch log(*w);
        w->PushButton40->Push();
        EXPECT_EQ(dropped, log.lines());
        EXPECT_EQ(answer, box.services.clipboard);
    }
}

// The value is kept once in the expression that the engine reads.
TEST_F(DropLongValue, TheValueStandsOnceInTheExpression)
{
    const QString value = sumOfOnes(50'000);
    evaluate(xs(20), value);
    EXPECT_EQ(box.services.clipboard, "500020 ");
    const SplicedText expr = w->EditField1->Spliced();
    qsizetype held = 0;
    for (int i = 0; i < expr.insertCount(); ++i)
        held += expr.insert(i).size();
    for (qsizetype k = 0; k < expr.pieceCount(); k += 2)
        held += expr.piece(k).size();
    EXPECT_EQ(expr.size(), 20 * value.size() + 19);
    EXPECT_LT(held, 2 * value.size());
}

// A value that would make the expression longer than the engine reads in
// good time is refused at once, with the reason in the log.
TEST_F(DropLongValue, AFormulaMadeTooLongIsRefused)
{
    const QString megabyte = sumOfOnes(1 << 20);
    const struct {
        const char *name;
        QString formula, values;
        qsizetype size;
    } cases[] = {
        {"a megabyte for 100 x", xs(100), megabyte, 100 * megabyte.size() + 99},
        {"2,000 digits for 20,001 x", xs(20'001), QString(2'000, u'7'), 20'001 * 2'000 + 20'000},
        {"a megabyte for y of 10 x*y", QString("x*y+").repeated(9) + "x*y", "2;" + megabyte, 10 * megabyte.size() + 29},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        box.services.clipboard = kKept;
        box.services.beeps = 0;
        EXPECT_EQ(evaluate(c.formula, c.values),
                  (QStringList{"Entered: " + c.formula + ":" + c.values,
                               "ERROR: The formula with these values would be too long to evaluate (" +
                                   QString::number(c.size) + " characters)"}));
        EXPECT_EQ(box.services.clipboard, kKept);
        EXPECT_EQ(box.services.beeps, 0);
        EXPECT_EQ(w->EditField4->Text(), c.formula + ":");
        EXPECT_TRUE(w->PushButton40->isEnabled());
    }
    // Two copies of half a megabyte are within what the engine reads: 262,144
    // ones, 0 and 262,145 ones.
    evaluate("x*0+x", sumOfOnes(1 << 19));
    EXPECT_EQ(box.services.clipboard, "524289 ");
}

// A long value costs about what the same text costs in Calculate mode,
// whatever the number of x that take it: answered, or refused at once. Each
// is held against copying and scanning the formula and the value, with a
// limit some five times its figure here; writing every copy out costs 17 to
// 176 times as much as the drop in Calculate mode.
TEST_F(DropLongValue, ALongValueCostsWhatItCostsInCalculateMode)
{
    const QString megabyte = sumOfOnes(1 << 20);
    const struct {
        const char *name, *mode;
        QString formula, value;
        double limit;
    } cases[] = {
        {"a megabyte in Calculate mode", "Calculate", "", megabyte, 20},       // 4.2
        {"a megabyte for x", "Evaluate", "x", megabyte, 20},                    // 4.5
        {"a megabyte for 100 x", "Evaluate", xs(100), megabyte, 8},             // 1.1: refused
        {"2,000 digits for 20,001 x", "Evaluate", xs(20'001), QString(2'000, u'7'), 60}, // 13.5
    };
    for (const auto &c : cases) {
        const QString text = c.formula + c.value;
        const auto a = velarnix_timing::against(
            {c.name, c.limit},
            [&] {
                return velarnix_timing::sampleOnce(
                    [&] {
                        chooseMode(*w, c.mode);
                        if (!c.formula.isEmpty())
                            w->EditField4->setText(c.formula + ":");
                    },
                    [&] { drop(*w, c.value); });
            },
            [&] { return velarnix_timing::copyAndScan(text); });
        EXPECT_TRUE(a.within()) << a;
    }
}

namespace {

// A drop as the window system delivers it, with the formats a source offers.
void deliver(Window1 &w, const std::vector<std::pair<QString, QByteArray>> &formats, bool *entered = nullptr)
{
    QMimeData mime;
    for (const auto &[f, d] : formats)
        mime.setData(f, d);
    const QPoint at(30, 50);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    if (entered)
        *entered = enter.isAccepted();
    if (!enter.isAccepted())
        return;
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
}

} // namespace

TEST(DropFormats, TextInTheFormsSourcesOffer)
{
    Sandbox box;
    Window1 &w = Window1::instance();
    chooseMode(w, "Calculate");
    struct Case {
        const char *format;
        QByteArray data;
        QString answer;
    } cases[] = {
        {"text/plain;charset=utf-8", "2\xC3\x97" "103", "2000 "},
        {"UTF8_STRING", QByteArray("7\xE2\x80\x94" "2\0", 6), "5 "},
        {"text/plain", "4*4", "16 "},
        {"STRING", "5\xD7" "102", "500 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        box.services.clipboard.clear();
        deliver(w, {{c.format, c.data}});
        EXPECT_EQ(box.services.clipboard.toStdString(), c.answer.toStdString());
    }

    // A link is taken as its text; other data is not taken at all.
    chooseMode(w, "Settings");
    LogWatch log(w);
    deliver(w, {{"text/uri-list", "https://example.com/a b\r\n"}});
    EXPECT_EQ(log.lines(), QStringList{"Entered: https://example.com/a b"});
    bool entered = true;
    deliver(w, {{"application/octet-stream", "2*3"}}, &entered);
    EXPECT_FALSE(entered);
    delete Window1::existing();
}
