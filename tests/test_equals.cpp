// The "=" key: values put into a stored formula, the text prepared by the
// settings, and the answer by mode, read from the answer field as the
// equals-key call does.
#include "window_harness.h"
#include "shell/window1.h"
#include "timing.h"

#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::Sandbox;
using velarnix_test::defaultSettings;

namespace {

// Sign that, with CheckBox1 on, turns into "-" before evaluation, so "5" + kEm + "3" gives "2 ";
// with CheckBox1 off the engine refuses it (see PurgePrettyOffStillEvaluates).
const QString kEm = QString(QChar(0x2014));

// Each test gets its own Window1: SetUp takes instance() and TearDown deletes existing(), so no
// field, mode or unit carries over between tests. The Sandbox fakes count beeps and sounds and
// hold the clipboard.
class EqualsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &Window1::instance();
        defaultSettings(*w);
        w->BevelButton1->setCaption("Calculate");
        w->PushButton40->setEnabled(true);
        w->wincon = 0;
        w->unt = " ";
        // A failed press leaves the answer field alone, so failure tests expect "earlier" back
        // from press().
        w->EditField5->setText("earlier");
        w->EditField2->setText("");
        // Beeps start at zero here; tests that expect none, or exactly one, read this count.
        box.services.beeps = 0;
    }
    void TearDown() override { delete Window1::existing(); }

    // The equals-key call: the text in, a press, the answer field read.
    QString press(const QString &text)
    {
        w->EditField4->setText(text);
        w->PushButton40->Push();
        return w->EditField5->Text();
    }
    QStringList logLines() const
    {
        // A log ending in a line end splits with a trailing empty element. For example, "Entered:
        // 2\nOutput:2 \n" gives three elements; dropping the empty one makes last() the final
        // logged line.
        QStringList l = w->EditField2->Text().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    void chooseConversion(const QString &category, const QString &conversion, const QString &factor)
    {
        // findText gives -1 for a category the menu lacks, so the category is appended and the new
        // last row is chosen.
        int i = w->PopupMenu2->findText(category);
        if (i < 0) {
            w->PopupMenu2->AddRow(category);
            i = w->PopupMenu2->ListCount() - 1;
        }
        w->PopupMenu2->setListIndex(i);
        // popconvert holds only this one conversion, at index 0. convertit is the factor text
        // joined to the number, such as "*0.3048". Tests pass "NA" for temperature and number
        // conversions and "" to reach the missing-factor error.
        w->popconvert->DeleteAllRows();
        w->popconvert->AddRow(conversion);
        w->popconvert->setListIndex(0);
        w->convertit = factor;
        w->BevelButton1->setCaption("Convert");
        // Clears the log so logLines() holds only the next press.
        w->EditField2->setText("");
    }

    Sandbox box;
    Window1 *w = nullptr;
};

TEST_F(EqualsTest, CalculatesWithTheSettings)
{
    // In degrees, Asin(0.5)+sin(30) = 30+0.5 and ACOS(0)+Atan(1) = 90+45 = 135. Factorial binds
    // before the operator: 2-3! = 2-6 = -4. Commas are dropped, so "1,000+5" gives 1005.
    // "6.02x1023" and the × form read as 6.02e+23. 2!+12! = 2+479001600 prints as 4.79001602e+8 in
    // scientific notation.
    struct Case {
        const char *mode;
        QString field;
        QString answer;
        // The three flags pick scientific over normal notation, radians over degrees and base-10
        // over natural log. Natural log(100) is 4.60517, while base-10 log(100) prints as "2.0e+0"
        // in scientific notation.
        bool scientific = false, radians = false, log10 = false;
    } cases[] = {
        {"Calculate", "2 + 3", "5 "},
        {"calculate", "1,000+5", "1005 "},
        {"Evaluate", "2*sin(30)", "1 "},
        {"Calculate", "Asin(0.5)+sin(30)", "30.5 "},
        {"Calculate", "asin(sin(30))", "30 "},
        {"Calculate", "ACOS(0)+Atan(1)", "135 "},
        {"Calculate", "sin(PI/2)", "1 ", false, true},
        {"Calculate", "PI", "3.141593 ", false, true},
        {"Calculate", "5!+sin(30)", "120.5 "},
        {"Calculate", "2*3!", "12 "},
        {"Calculate", "2-3!", "-4 "},
        {"Calculate", "1e-5+3!", "6.00001 "},
        {"Calculate", "1e5-3!", "99994 "},
        {"Calculate", "2!+12!", "4.79001602e+8 ", true},
        {"Calculate", "20!", "2.43290200817664e+18 ", true},
        {"Calculate", "log(100)", "2.0e+0 ", true, false, true},
        {"Calculate", "log(1000)", "3 ", false, false, true},
        {"Calculate", "log(100)", "4.60517 ", false, false, false},
        {"Calculate", "6.02x1023", "6.02e+23 "},
        {"Calculate", "6.02" + QString(QChar(0x00D7)) + "1023", "6.02e+23 "},
        {"Calculate", "5" + kEm + "3", "2 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        w->BevelButton1->setCaption(c.mode);
        (c.scientific ? w->scibutton1 : w->normbutton)->setValue(true);
        (c.radians ? w->RadioButton1 : w->RadioButton2)->setValue(true);
        (c.log10 ? w->RadioButton4 : w->RadioButton3)->setValue(true);
        // unt is set to a unit before each press, and the Calculate branch must put it back to "
        // ".
        w->unt = " m";
        w->EditField2->setText("");
        EXPECT_EQ(press(c.field), c.answer);
        EXPECT_EQ(w->unt, " ");
        // The log echoes the field as typed. "Output:" has no blank after the colon because the
        // answer carries the unit's blank.
        EXPECT_EQ(logLines().first(), "Entered: " + c.field);
        EXPECT_EQ(logLines().last(), "Output:" + c.answer);
        // A field without ":" is left as it was written.
        EXPECT_EQ(w->EditField4->Text(), c.field);
    }
}

// Values after ":" are split at ";" and put in for x, then y, and the log shows the result.
// Negative values are bracketed: "(-3)^2". Extra values are ignored, and a second ":" ends the
// values. Blanks stay: "x + y " with " 1 " and " 2" becomes " 1  +  2 ". Afterwards the field
// keeps the formula up to and including ":", ready for new values.
TEST_F(EqualsTest, FormulaWithValues)
{
    struct Case {
        QString field, entered, answer, fieldAfter;
    } cases[] = {
        {"sqrt(x^2+y^2):3;4", "sqrt(3^2+4^2)", "5 ", "sqrt(x^2+y^2):"},
        {"x^2+y:3;1", "3^2+1", "10 ", "x^2+y:"},
        {"exp(x):0", "exp(0)", "1 ", "exp(x):"},
        {"X*2:3", "3*2", "6 ", "X*2:"},
        {"x^2:-3", "(-3)^2", "9 ", "x^2:"},
        {"x-y:1;2;3", "1-2", "-1 ", "x-y:"},
        {"x*10:4:9", "4*10", "40 ", "x*10:"},
        {"x + y : 1 ; 2", " 1  +  2 ", "3 ", "x + y :"},
    };
    // The caption is set once, since pressing does not change the mode.
    w->BevelButton1->setCaption("Evaluate");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        w->EditField2->setText("");
        EXPECT_EQ(press(c.field), c.answer);
        EXPECT_EQ(logLines(), (QStringList{"Entered: " + c.entered, "Output:" + c.answer}));
        EXPECT_EQ(w->EditField4->Text(), c.fieldAfter);
    }
}

// Each failure logs the entered text and one error line, keeps the old answer and does not beep.
// With no values, every x becomes empty: "x^2+1:" evaluates "^2+1". A bare ":" and an empty field
// both leave nothing to evaluate. 171! lies beyond the range of a double and 1.5! has no whole
// operand; both are refused, like a factorial written right after an exponent.
TEST_F(EqualsTest, FailuresLogAnErrorAndKeepTheAnswer)
{
    struct Case {
        QString field, entered, error, fieldAfter;
    } cases[] = {
        // y without a value for it.
        {"x+y:1", "1+y", "ERROR: Undefined identifier.", "x+y:"},
        // No values: every x goes.
        {"x^2+1:", "^2+1", "ERROR: Syntax does not make sense.", "x^2+1:"},
        {":", "", "ERROR: Syntax does not make sense.", ":"},
        {"", "", "ERROR: Syntax does not make sense.", ""},
        {"171!", "171!", "ERROR: Syntax does not make sense.", "171!"},
        {"1.5!", "1.5!", "ERROR: Syntax does not make sense.", "1.5!"},
        // A number with an exponent, signed or not, is no factorial.
        {"1e5!", "1e5!", "ERROR: Syntax does not make sense.", "1e5!"},
        {"1e-5!", "1e-5!", "ERROR: Syntax does not make sense.", "1e-5!"},
        {"1e+3!", "1e+3!", "ERROR: Syntax does not make sense.", "1e+3!"},
        {"2E-2!", "2E-2!", "ERROR: Syntax does not make sense.", "2E-2!"},
        {"2 * 1.5e-2!", "2 * 1.5e-2!", "ERROR: Syntax does not make sense.", "2 * 1.5e-2!"},
        {"6x10-1!", "6x10-1!", "ERROR: Syntax does not make sense.", "6x10-1!"},
        {"2*q", "2*q", "ERROR: Undefined identifier.", "2*q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        w->EditField2->setText("");
        EXPECT_EQ(press(c.field), "earlier");
        EXPECT_EQ(logLines(), (QStringList{"Entered: " + c.entered, c.error}));
        EXPECT_EQ(w->EditField4->Text(), c.fieldAfter);
        EXPECT_EQ(box.services.beeps, 0);
    }
}

// CheckBox1 off means no "Unprettfied" log line and no sound, yet plain arithmetic still
// evaluates.
TEST_F(EqualsTest, PurgePrettyOffStillEvaluates)
{
    w->CheckBox1->setValue(false);
    w->EditField2->setText("");
    EXPECT_EQ(press("2 + 3"), "5 ");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 2 + 3", "Output:5 "}));
    EXPECT_TRUE(box.services.sounds.isEmpty());
    // The typographic sign stays, so the engine refuses it; "x10" still goes.
    w->EditField2->setText("");
    // The refused press keeps "5 " from the press before it.
    EXPECT_EQ(press("5" + kEm + "3"), "5 ");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 5" + kEm + "3", "ERROR: Syntax does not make sense."}));
    // The "x10" power form is still read with CheckBox1 off: 2x102 is 2×10^2 = 200.
    EXPECT_EQ(press("2x102"), "200 ");

    w->CheckBox1->setValue(true);
    w->EditField2->setText("");
    EXPECT_EQ(press("5 " + kEm + " 3"), "2 ");
    // With CheckBox1 on, a middle log line shows the text the engine gets, with the sign made "-"
    // and the blanks gone.
    EXPECT_EQ(logLines(), (QStringList{"Entered: 5 " + kEm + " 3", "Unprettfied: 5-3", "Output:2 "}));
}

// In these modes the text is still cleaned, then looked up as a search term. The failed search
// logs two lines, leaves the answer, re-enables the key in the expanded window (wincon 1) and does
// not beep.
TEST_F(EqualsTest, OtherModesComputeNothing)
{
    for (const char *mode : {"Action", "Solve", "Physical Data", "Settings"}) {
        SCOPED_TRACE(mode);
        w->BevelButton1->setCaption(mode);
        w->EditField2->setText("");
        w->wincon = 1;
        EXPECT_EQ(press("5" + kEm + "3"), "earlier");
        EXPECT_EQ(logLines(), (QStringList{"Entered: 5" + kEm + "3", "Unprettfied: 5-3", "Error: Search Term not found",
                                           "Try words in a different order or use a single word or part of a word"}));
        EXPECT_TRUE(w->PushButton40->isEnabled());
        EXPECT_EQ(box.services.beeps, 0);
    }
}

// Convert reads the leading number and joins the factor to it: "5 ft" gives "5*0.3048", which is
// 1.524. The unit is the text after "->" with a blank in front, and the answer with its unit goes
// to the clipboard.
TEST_F(EqualsTest, ConvertsWithTheDefaultConversion)
{
    chooseConversion("Length", "foot(ft)->m", "*0.3048");
    EXPECT_EQ(press("5 ft"), "1.524 m");
    EXPECT_EQ(w->EditField1->Text(), "5*0.3048");
    EXPECT_EQ(w->unt, " m");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 5 ft", "Output:1.524 m"}));
    EXPECT_EQ(box.services.clipboard, "1.524 m");

    // The number keeps every digit on its way into the expression.
    chooseConversion("Mass", "gram(g)->kg", "/1000");
    w->scibutton1->setValue(true);
    // Commas go and all twelve digits stay: 123456789.123/1000 = 123456.789123, printed as
    // 1.23456789123e+5.
    EXPECT_EQ(press("123,456,789.123 g"), "1.23456789123e+5 kg");
    EXPECT_EQ(w->EditField1->Text(), "123456789.123/1000");

    chooseConversion("Temperature", "Fahrenheit(F)->C", "NA");
    w->normbutton->setValue(true);
    EXPECT_EQ(press("212 F"), "100 C");
    // For temperatures marked "NA" the expression is built from the conversion itself:
    // (212-32)/1.8 = 100.
    EXPECT_EQ(w->EditField1->Text(), "(212-32)/1.8");

    // A temperature conversion the routine does not know: an empty expression.
    chooseConversion("Temperature", "Celsius->Reaumur", "NA");
    // The answer stays "100 C" from the previous press, yet unt already holds the new unit.
    EXPECT_EQ(press("10"), "100 C");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 10", "ERROR: Syntax does not make sense."}));
    EXPECT_EQ(w->unt, " Reaumur");
}

// INF, -INF and NAN become (1/0), (-1/0) and (0/0) in the expression. 1e400 is beyond a double, so
// it becomes INF too.
TEST_F(EqualsTest, ConvertsTheNumbersItPrintsWithoutDigits)
{
    // An answer the program printed converts as the number it stands for.
    struct Case {
        QString category, conversion, factor, field, expression, answer;
    } cases[] = {
        {"Length", "foot(ft)->m", "*0.3048", "INF ft", "(1/0)*0.3048", "INF m"},
        {"Length", "foot(ft)->m", "*0.3048", "-INF ft", "(-1/0)*0.3048", "-INF m"},
        {"Length", "foot(ft)->m", "*0.3048", "1e400 ft", "(1/0)*0.3048", "INF m"},
        {"Length", "foot(ft)->m", "*0.3048", "NAN ft", "(0/0)*0.3048", "NAN m"},
        {"Temperature", "Fahrenheit(F)->C", "NA", "-INF F", "((-1/0)-32)/1.8", "-INF C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        chooseConversion(c.category, c.conversion, c.factor);
        EXPECT_EQ(press(c.field), c.answer);
        EXPECT_EQ(w->EditField1->Text(), c.expression);
        EXPECT_EQ(logLines(), (QStringList{"Entered: " + c.field, "Output:" + c.answer}));
    }
}

TEST_F(EqualsTest, AWordThatOnlyBeginsWithAPrintedNumberIsNoNumber)
{
    // Read as Val reads it: no number at the start, so 0. Which words are
    // such words is held where they are read, in test_textprep.cpp.
    chooseConversion("Length", "foot(ft)->m", "*0.3048");
    // "INFO" has no leading number, so it reads as 0 and 0*0.3048 gives "0 m".
    EXPECT_EQ(press("INFO ft"), "0 m");
    EXPECT_EQ(w->EditField1->Text(), "0*0.3048");
    EXPECT_EQ(logLines(), (QStringList{"Entered: INFO ft", "Output:0 m"}));
}

// With no conversion, the error line replaces any output, the clipboard keeps "kept", there is no
// beep and the expanded window's key is on again.
TEST_F(EqualsTest, NoConversionChosenGivesAnErrorNotTheBareNumber)
{
    // Without conversion data the choosers hold no conversion.
    w->PopupMenu2->DeleteAllRows();
    w->popconvert->DeleteAllRows();
    w->BevelButton1->setCaption("Convert");
    w->wincon = 1;
    w->EditField2->setText("");
    box.services.clipboard = "kept";
    EXPECT_EQ(press("12 ft"), "earlier");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 12 ft", "ERROR: No conversion chosen"}));
    EXPECT_EQ(box.services.clipboard, "kept");
    EXPECT_EQ(box.services.beeps, 0);
    EXPECT_TRUE(w->PushButton40->isEnabled());
}

TEST_F(EqualsTest, AConversionWithoutAFactorGivesAnErrorNotTheBareNumber)
{
    // An empty factor gives an error that names the chosen conversion.
    chooseConversion("Length", "foot(ft)->m", "");
    w->wincon = 1;
    box.services.clipboard = "kept";
    EXPECT_EQ(press("12"), "earlier");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 12", "ERROR: No conversion factor for foot(ft)->m in convert.txt"}));
    EXPECT_EQ(box.services.clipboard, "kept");
    EXPECT_EQ(box.services.beeps, 0);
    EXPECT_TRUE(w->PushButton40->isEnabled());
}

// Number conversions write the answer directly: EditField1 and unt are left as they were, the
// answer has no unit blank, and one beep sounds. Binary 1010 is decimal 10.
TEST_F(EqualsTest, NumberConversionDeliversWithoutTheRunner)
{
    chooseConversion("Number", "Binary->Decimal", "NA");
    w->EditField1->setText("untouched");
    w->unt = " m";
    EXPECT_EQ(press("1010"), "10");
    EXPECT_EQ(w->EditField1->Text(), "untouched");
    EXPECT_EQ(logLines(), (QStringList{"Entered: 1010", "Output:10"}));
    EXPECT_EQ(w->unt, " m");
    EXPECT_EQ(box.services.beeps, 1);

    // The number text is not reduced to its leading number for this category.
    chooseConversion("Number", "Hex->Decimal", "NA");
    // Hex ff is 255; the whole text is used, not a leading number as in "INFO ft".
    EXPECT_EQ(press("ff"), "255");
}

TEST_F(EqualsTest, KeyIsEnabledAfterEveryBranchInTheExpandedWindow)
{
    // While a press works in the expanded window the key is off.
    bool enabledDuringRun = true;
    // The wrapper records whether the "=" key is on when PushButton1's action runs, then runs the
    // real action. This shows that "=" works through PushButton1 and what state the key is in
    // meanwhile.
    w->PushButton1->Action = [this, &enabledDuringRun] {
        enabledDuringRun = w->PushButton40->isEnabled();
        w->PushButton1_Action();
    };
    w->wincon = 1;
    const auto check = [&](const QString &text) {
        enabledDuringRun = true;
        press(text);
        EXPECT_FALSE(enabledDuringRun) << text.toStdString();
        EXPECT_TRUE(w->PushButton40->isEnabled()) << text.toStdString();
    };
    w->BevelButton1->setCaption("Calculate");
    check("1+1");
    // A syntax error ("1+") must also leave the key on afterwards.
    check("1+");
    w->BevelButton1->setCaption("Evaluate");
    check("x:2");
    chooseConversion("Length", "foot(ft)->m", "*0.3048");
    w->wincon = 1;
    check("3");
    chooseConversion("Temperature", "C->K", "NA");
    w->wincon = 1;
    check("3");
    chooseConversion("Number", "Decimal->Oct", "NA");
    w->wincon = 1;
    // Number conversions skip PushButton1, so only the key state after the press and the answer
    // are checked: decimal 8 is octal 10.
    press("8");
    EXPECT_TRUE(w->PushButton40->isEnabled());
    EXPECT_EQ(w->EditField5->Text(), "10");

    // In the target window the key does not switch itself off.
    w->wincon = 0;
    w->BevelButton1->setCaption("Calculate");
    // Starting from false, a true afterwards shows the wrapper ran with the key on.
    enabledDuringRun = false;
    press("1");
    EXPECT_TRUE(enabledDuringRun);
}

// Each at a cost in proportion to the text: within `limit` times copying and
// scanning the same text, some six times the figure here.
TEST_F(EqualsTest, HugeTextsGiveAnErrorLineInLinearTime)
{
    const struct {
        QString text;
        double limit;
    } cases[] = {
        {QString(1'000'000, u'8'), 8},
        {QString(100'000, u'(') + "1", 30},
        {"x:" + QString(100'000, u'('), 300}, // the values of a formula take a longer road
        {QString(200'000, u'1') + "!", 8},
    };
    for (const auto &[text, limit] : cases) {
        w->EditField2->setText("");
        EXPECT_EQ(press(text), "earlier");
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.last().startsWith("ERROR: ")) << lines.last().left(80).toStdString();
        // The log is cleared before each timed press so its growth does not add to the measured
        // cost.
        const auto a = velarnix_timing::againstCopyAndScan({"= on " + text.left(20).toStdString(), limit}, text,
                                                           [&](const QString &s) {
                                                               w->EditField2->setText("");
                                                               press(s);
                                                           });
        EXPECT_TRUE(a.within()) << a;
    }
}

} // namespace
