// The Convert page: the number field's text converted with the default
// conversion through the "=" key, with the three unit choices; what the field,
// the log, the calculation field, the clipboard and the mode read afterwards.
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace velarnix_test;

namespace {

const QString kKept = "clipboard before the press";
const QString kEarlier = "earlier answer";
const QString kNoUnits = "---No Units included. Default Chosen";
const QString kNoDivider = "---No Unit divider '/' included. Default Chosen";

QByteArray category(const QByteArray &name, std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QByteArray x = "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\r<Name>" + name + "</Name>\r<List>\r";
    for (const auto &[text, convert] : rows)
        x += QByteArray("<SubList editable=\"y\" date=\"7/15/09\" convert=\"") + convert + "\">" + text + "</SubList>\r";
    return x + "</List>\r</Category>\r";
}

QByteArray convertData()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\r" +
           category("Length", {{"foot(ft)-&gt;m", "*0.3048"}, {"m-&gt;foot(ft)", "/0.3048"}}) +
           category("Number", {{"Decimal(Integer)-&gt;Hex", "NA"}, {"Hex-&gt;Decimal", "NA"}}) +
           category("Temperature", {{"Fahrenheit(F)-&gt;C", "NA"}, {"Celsius-&gt;Reaumur", "NA"}}) +
           category("Time", {{"minutes-&gt;s", "*60"}}) +
           category("Torque", {{"newton\xE2\x80\xA2meter(N m)-&gt;lb ft", "*0.75"}}) + "</Conversions>";
}

struct Case {
    const char *name;
    QString category, conversion;
    RadioButton *Window1::*choice;
    QString typed;
    QString field;     // the number field afterwards
    QStringList log;   // the lines the press added ("*" at the end: a prefix)
    QString calc;      // the calculation field afterwards
    QString clipboard; // the last delivered answer
    QString answer;    // the answer field afterwards
    QString mode = "Convert";
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
std::string caseName(const ::testing::TestParamInfo<Case> &i) { return i.param.name; }

bool like(const QString &actual, const QString &expected)
{
    return expected.endsWith('*') ? actual.startsWith(expected.chopped(1)) : actual == expected;
}

constexpr auto Normal = &Window1::RadioButton7;
constexpr auto Upper = &Window1::RadioButton8;
constexpr auto Lower = &Window1::RadioButton9;

// One call of the "=" key that delivers its answer.
QStringList call(const QString &entered, const QString &output) { return {"Entered: " + entered, "Output:" + output}; }

// A conversion by factor, delivered with its target unit.
Case factor(const char *name, const QString &conversion, RadioButton *Window1::*choice, const QString &typed,
            const QString &field, const QStringList &log, const QString &calc, const QString &answer)
{
    const QString category = conversion.startsWith("minutes") ? "Time" : conversion.startsWith("newton") ? "Torque" : "Length";
    return Case{name, category, conversion, choice, typed, field, log, calc, answer, answer};
}

const QString kFt = "foot(ft)->m";
const QString kMin = "minutes->s";
const QString kTorque = QString::fromUtf8("newton\u2022meter(N m)->lb ft");

const Case kCases[] = {
    // Normal: the converted number and the target unit.
    factor("NormalWithUnit", kFt, Normal, "5 ft", "1.524 m", call("5 ft", "1.524 m"), "5 ft", "1.524 m"),
    factor("NormalKeepsNothingAfterTheSlash", kFt, Normal, "5 ft/s", "1.524 m", call("5 ft/s", "1.524 m"), "5 ft/s",
           "1.524 m"),
    factor("NormalUntrimmedTextGoesToTheKey", kFt, Normal, " 5 ft ", "1.524 m", call(" 5 ft ", "1.524 m"), " 5 ft ",
           "1.524 m"),
    // Upper Unit: the piece after the last "/" stays.
    factor("UpperWorkedRoad", kFt, Upper, "5 ft/s", "1.524 m/s", call("5 ft/s", "1.524 m"), "5 ft/s", "1.524 m"),
    factor("UpperOnlyTheLastPiece", kFt, Upper, "5 ft/s/s", "1.524 m/s", call("5 ft/s/s", "1.524 m"), "5 ft/s/s",
           "1.524 m"),
    factor("UpperSlashNotInTheLastWord", kFt, Upper, "5 ft/s kg", "1.524 m/kg", call("5 ft/s kg", "1.524 m"),
           "5 ft/s kg", "1.524 m"),
    factor("UpperTwoWordTargetUnit", kTorque, Upper, "2 N m/s", "1.5 lb ft/s", call("2 N m/s", "1.5 lb ft"), "2 N m/s",
           "1.5 lb ft"),
    // Upper or Lower Unit without a "/": the Normal result, from a second call.
    factor("UpperWithoutDivider", kFt, Upper, "5 ft", "1.524 m",
           call("5 ft", "1.524 m") + call("5 ft", "1.524 m") + QStringList{kNoDivider}, "5 ft", "1.524 m"),
    factor("LowerWithoutDivider", kFt, Lower, "5 ft", "1.524 m",
           call("5 ft", "1.524 m") + call("5 ft", "1.524 m") + QStringList{kNoDivider}, "5 ft", "1.524 m"),
    // Lower Unit: the number squared over the converted number.
    factor("LowerWorkedRoad", kMin, Lower, "6 ft/minutes", "0.1   ft/s",
           call("6 ft/minutes", "360 s") + call("6 ft/minutes", "360 s") + call("6^2/360", "0.1 ") +
               QStringList{" ft/s"},
           "6^2/360", "0.1 "),
    factor("LowerKeepsEveryUpperUnit", kMin, Lower, "6 kg/ft/minutes", "0.1   kg/ft/s",
           call("6 kg/ft/minutes", "360 s") + call("6 kg/ft/minutes", "360 s") + call("6^2/360", "0.1 ") +
               QStringList{" kg/ft/s"},
           "6^2/360", "0.1 "),
    factor("LowerOnItsOwnResult", kMin, Lower, "0.1   ft/s", "0.001666667   ft/s",
           call("0.1   ft/s", "6 s") + call("0.1   ft/s", "6 s") + call("0.1^2/6", "0.001666667 ") +
               QStringList{" ft/s"},
           "0.1^2/6", "0.001666667 "),
    factor("LowerTwoWordTargetUnitTakesItsFirstWord", kTorque, Lower, "2 N m/s", "2.666667   m/lb",
           call("2 N m/s", "1.5 lb ft") + call("2 N m/s", "1.5 lb ft") + call("2^2/1.5", "2.666667 ") +
               QStringList{" m/lb"},
           "2^2/1.5", "2.666667 "),
    // Nine digits go into the formula as they are, not as 1.234568e+8.
    factor("LowerKeepsTheNumbersDigits", kMin, Lower, "123456789 ft/minutes", "2057613   ft/s",
           call("123456789 ft/minutes", "7.407407e+9 s") + call("123456789 ft/minutes", "7.407407e+9 s") +
               call("123456789^2/7.407407e+9", "2057613 ") + QStringList{" ft/s"},
           "123456789^2/7.407407e+9", "2057613 "),
    // No units: no blank inside the text; the unit choice is not read.
    factor("NoUnitsNumberAlone", kFt, Lower, "5", "1.524 m", call("5", "1.524 m") + QStringList{kNoUnits}, "5",
           "1.524 m"),
    factor("NoUnitsWithoutABlank", kFt, Upper, "5ft", "1.524 m", call("5ft", "1.524 m") + QStringList{kNoUnits}, "5ft",
           "1.524 m"),
    factor("NoUnitsBlanksAround", kFt, Lower, " 5 ", "1.524 m", call(" 5 ", "1.524 m") + QStringList{kNoUnits}, " 5 ",
           "1.524 m"),
    factor("NoUnitsEmptyField", kFt, Normal, "", "0 m", call("", "0 m") + QStringList{kNoUnits}, "", "0 m"),
    // A number beyond a double reads as the runner prints it, and what the
    // runner printed converts again as that number.
    factor("NormalNumberTooLarge", kFt, Normal, "1e400 ft", "INF m", call("1e400 ft", "INF m"), "1e400 ft", "INF m"),
    factor("NormalPrintedInfinity", kFt, Normal, "INF ft", "INF m", call("INF ft", "INF m"), "INF ft", "INF m"),
    factor("NormalPrintedNegativeInfinity", kFt, Normal, "-INF ft", "-INF m", call("-INF ft", "-INF m"), "-INF ft",
           "-INF m"),
    factor("UpperPrintedInfinity", kFt, Upper, "INF ft/s", "INF m/s", call("INF ft/s", "INF m"), "INF ft/s", "INF m"),
    // A word that only begins with INF or NAN is no number: 0, as Val reads it.
    factor("NormalWordBeginningWithINF", kFt, Normal, "INFO ft", "0 m", call("INFO ft", "0 m"), "INFO ft", "0 m"),
    factor("NormalWordBeginningWithNAN", kFt, Normal, "NANO ft", "0 m", call("NANO ft", "0 m"), "NANO ft", "0 m"),
    factor("LowerWordBeginningWithINF", kFt, Lower, "INFO x/y", "0   x/m",
           call("INFO x/y", "0 m") + call("INFO x/y", "0 m") + call("0", "0 ") + QStringList{" x/m"}, "0", "0 "),
    // Lower Unit squares the number that "=" converted: read after the same
    // cleaning, a negative one squared whole, zero without dividing by zero.
    factor("LowerThousandsSeparator", kMin, Lower, "1,000 ft/minutes", "16.66667   ft/s",
           call("1,000 ft/minutes", "60000 s") + call("1,000 ft/minutes", "60000 s") +
               call("1000^2/60000", "16.66667 ") + QStringList{" ft/s"},
           "1000^2/60000", "16.66667 "),
    factor("LowerBlankInTheNumber", kMin, Lower, "1 000 ft/minutes", "16.66667   ft/s",
           call("1 000 ft/minutes", "60000 s") + call("1 000 ft/minutes", "60000 s") +
               call("1000^2/60000", "16.66667 ") + QStringList{" ft/s"},
           "1000^2/60000", "16.66667 "),
    factor("LowerPowerOfTenWrittenX10", kMin, Lower, "6x10-1 ft/minutes", "0.01   ft/s",
           call("6x10-1 ft/minutes", "36 s") + call("6x10-1 ft/minutes", "36 s") + call("0.6^2/36", "0.01 ") +
               QStringList{" ft/s"},
           "0.6^2/36", "0.01 "),
    factor("LowerNegativeNumber", kMin, Lower, "-6 ft/minutes", "-0.1   ft/s",
           call("-6 ft/minutes", "-360 s") + call("-6 ft/minutes", "-360 s") + call("(-6)^2/-360", "-0.1 ") +
               QStringList{" ft/s"},
           "(-6)^2/-360", "-0.1 "),
    factor("LowerZero", kMin, Lower, "0 ft/minutes", "0   ft/s",
           call("0 ft/minutes", "0 s") + call("0 ft/minutes", "0 s") + call("0", "0 ") + QStringList{" ft/s"}, "0",
           "0 "),
    factor("LowerNegativeByFactor", kFt, Lower, "-5 m/ft", "-16.4042   m/m",
           call("-5 m/ft", "-1.524 m") + call("-5 m/ft", "-1.524 m") + call("(-5)^2/-1.524", "-16.4042 ") +
               QStringList{" m/m"},
           "(-5)^2/-1.524", "-16.4042 "),
    factor("LowerSmallNumber", kMin, Lower, "1e-5 ft/minutes", "1.666667e-7   ft/s",
           call("1e-5 ft/minutes", "0.0006 s") + call("1e-5 ft/minutes", "0.0006 s") +
               call("1e-05^2/0.0006", "1.666667e-7 ") + QStringList{" ft/s"},
           "1e-05^2/0.0006", "1.666667e-7 "),
    // Where the square leaves the range of a double: the number over the
    // factor, the same quotient in an order that stays in range.
    factor("LowerSquareTooLarge", kMin, Lower, "1e200 ft/minutes", "1.666667e+198   ft/s",
           call("1e200 ft/minutes", "6e+201 s") + call("1e200 ft/minutes", "6e+201 s") +
               call("1e+200/(6e+201/1e+200)", "1.666667e+198 ") + QStringList{" ft/s"},
           "1e+200/(6e+201/1e+200)", "1.666667e+198 "),
    factor("LowerSquareTooLargeNegative", kMin, Lower, "-1e200 ft/minutes", "-1.666667e+198   ft/s",
           call("-1e200 ft/minutes", "-6e+201 s") + call("-1e200 ft/minutes", "-6e+201 s") +
               call("(-1e+200)/(-6e+201/(-1e+200))", "-1.666667e+198 ") + QStringList{" ft/s"},
           "(-1e+200)/(-6e+201/(-1e+200))", "-1.666667e+198 "),
    factor("LowerSquareLosesDigits", kMin, Lower, "1e-160 ft/minutes", "1.666667e-162   ft/s",
           call("1e-160 ft/minutes", "6e-159 s") + call("1e-160 ft/minutes", "6e-159 s") +
               call("1e-160/(6e-159/1e-160)", "1.666667e-162 ") + QStringList{" ft/s"},
           "1e-160/(6e-159/1e-160)", "1.666667e-162 "),
    factor("LowerSquareTooSmall", kMin, Lower, "1e-300 ft/minutes", "1.666667e-302   ft/s",
           call("1e-300 ft/minutes", "6e-299 s") + call("1e-300 ft/minutes", "6e-299 s") +
               call("1e-300/(6e-299/1e-300)", "1.666667e-302 ") + QStringList{" ft/s"},
           "1e-300/(6e-299/1e-300)", "1.666667e-302 "),
    // Squares near the ends of the range keep the formula as it is.
    factor("LowerLargeSquareInRange", kMin, Lower, "1e150 ft/minutes", "1.666667e+148   ft/s",
           call("1e150 ft/minutes", "6e+151 s") + call("1e150 ft/minutes", "6e+151 s") +
               call("1e+150^2/6e+151", "1.666667e+148 ") + QStringList{" ft/s"},
           "1e+150^2/6e+151", "1.666667e+148 "),
    factor("LowerSmallSquareInRange", kMin, Lower, "1e-150 ft/minutes", "1.666667e-152   ft/s",
           call("1e-150 ft/minutes", "6e-149 s") + call("1e-150 ft/minutes", "6e-149 s") +
               call("1e-150^2/6e-149", "1.666667e-152 ") + QStringList{" ft/s"},
           "1e-150^2/6e-149", "1.666667e-152 "),
    // A number without digits converts as itself: the infinity over its own
    // conversion stays that infinity.
    factor("LowerPrintedInfinity", kMin, Lower, "INF ft/minutes", "INF   ft/s",
           call("INF ft/minutes", "INF s") + call("INF ft/minutes", "INF s") + call("(1/0)", "INF ") +
               QStringList{" ft/s"},
           "(1/0)", "INF "),
    factor("LowerPrintedNegativeInfinity", kMin, Lower, "-INF ft/minutes", "-INF   ft/s",
           call("-INF ft/minutes", "-INF s") + call("-INF ft/minutes", "-INF s") + call("(-1/0)", "-INF ") +
               QStringList{" ft/s"},
           "(-1/0)", "-INF "),
    factor("LowerPrintedNAN", kMin, Lower, "NAN ft/minutes", "NAN   ft/s",
           call("NAN ft/minutes", "NAN s") + call("NAN ft/minutes", "NAN s") + call("(0/0)", "NAN ") +
               QStringList{" ft/s"},
           "(0/0)", "NAN "),
    factor("LowerNumberTooLarge", kMin, Lower, "1e400 ft/minutes", "INF   ft/s",
           call("1e400 ft/minutes", "INF s") + call("1e400 ft/minutes", "INF s") + call("(1/0)", "INF ") +
               QStringList{" ft/s"},
           "(1/0)", "INF "),
    // Number bases: the bare result, no unit.
    {"NumberBaseNormal", "Number", "Decimal(Integer)->Hex", Normal, "255 x", "FF", call("255 x", "FF"), "255 x", "FF",
     "FF"},
    {"TemperatureUpper", "Temperature", "Fahrenheit(F)->C", Upper, "212 F/s", "100 C/s", call("212 F/s", "100 C"),
     "212 F/s", "100 C", "100 C"},

    // A call that delivers no answer stops the press: the field keeps the
    // typed text, the error is in the log.
    {"FailingFirstCall", "Temperature", "Celsius->Reaumur", Normal, "5 x", "5 x", {"Entered: 5 x", "ERROR: *"}, "5 x",
     kKept, kEarlier},
    {"FailingNoUnitsCall", "Temperature", "Celsius->Reaumur", Normal, "5", "5", {"Entered: 5", "ERROR: *"}, "5", kKept,
     kEarlier},
    {"FailingNumberBase", "Number", "Decimal(Integer)->Hex", Upper, "1e30 x/s", "1e30 x/s",
     {"Entered: 1e30 x/s", "ERROR: Number out of range"}, "1e30 x/s", kKept, kEarlier},
    {"FailingThirdCallOfLower", "Number", "Decimal(Integer)->Hex", Lower, "255 x/y", "255 x/y",
     call("255 x/y", "FF") + call("255 x/y", "FF") + QStringList{"Entered: 255^2/FF", "ERROR: *"}, "255^2/FF", "FF",
     "FF"},
};

class ConvertPageTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { writeDataFile(box, "convert.txt", convertData()); }
    void TearDown() override { delete Window1::existing(); }
    Sandbox box;
};

TEST_P(ConvertPageTest, Press)
{
    const Case &c = GetParam();
    Window1 &w = Window1::instance();
    // As the user would: Convert on the mode menu opens the page, then the
    // default conversion, the unit choice and the text.
    chooseMode(w, "Convert");
    ASSERT_EQ(w.TabPanel2->Value(), 3);
    ASSERT_TRUE(selectRow(w.PopupMenu2, c.category));
    ASSERT_TRUE(selectRow(w.popconvert, c.conversion));
    (w.*c.choice)->setValue(true);
    w.TextField1->setText(c.typed);
    w.EditField5->setText(kEarlier);
    box.services.clipboard = kKept;
    LogWatch log(w);

    w.PushButton44->Push();

    EXPECT_EQ(w.TextField1->Text(), c.field);
    const QStringList lines = log.lines();
    EXPECT_EQ(lines.size(), c.log.size()) << lines.join("|").toStdString();
    for (qsizetype i = 0; i < std::min(lines.size(), c.log.size()); ++i)
        EXPECT_TRUE(like(lines[i], c.log[i])) << lines[i].toStdString() << " vs " << c.log[i].toStdString();
    EXPECT_EQ(w.EditField4->Text(), c.calc);
    EXPECT_EQ(box.services.clipboard, c.clipboard);
    EXPECT_EQ(w.EditField5->Text(), c.answer);
    EXPECT_EQ(w.BevelButton1->Caption(), c.mode);
    EXPECT_TRUE(w.PushButton40->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, ConvertPageTest, ::testing::ValuesIn(kCases), caseName);

TEST_F(ConvertPageTest, AModeThatComputesNothingStopsThePress)
{
    Window1 &w = Window1::instance();
    chooseMode(w, "Convert");
    ASSERT_TRUE(selectRow(w.popconvert, kFt));
    w.BevelButton1->setCaption("Solve");
    w.RadioButton9->setValue(true);
    w.TextField1->setText("5 ft/s");
    w.EditField5->setText(kEarlier);
    LogWatch log(w);

    w.PushButton44->Push();

    EXPECT_EQ(w.TextField1->Text(), "5 ft/s");
    EXPECT_EQ(log.lines(), (QStringList{"Entered: 5 ft/s", "Error: Search Term not found",
                                        "Try words in a different order or use a single word or part of a word"}));
    EXPECT_EQ(w.EditField5->Text(), kEarlier);
    EXPECT_EQ(w.BevelButton1->Caption(), "Solve");
}

TEST_F(ConvertPageTest, UnitChoicesLogTheirLineAndTakeEffectAtTheNextPress)
{
    Window1 &w = Window1::instance();
    chooseMode(w, "Convert");
    ASSERT_TRUE(selectRow(w.PopupMenu2, "Length"));
    ASSERT_TRUE(selectRow(w.popconvert, kFt));
    // Every run starts with Normal.
    EXPECT_TRUE(w.RadioButton7->Value());

    struct Step {
        RadioButton *Window1::*button;
        QString line, field;
    } steps[] = {
        {Upper, "--Upper Unit Conversion Chosen", "1.524 m/s"},
        {Lower, "--Lower Unit Conversion Chosen", "16.4042   ft/m"},
        {Normal, "--Normal Unit Conversion Chosen", "1.524 m"},
    };
    for (const Step &s : steps) {
        LogWatch log(w);
        (w.*s.button)->click();
        EXPECT_EQ(log.lines(), QStringList{s.line});
        EXPECT_TRUE((w.*s.button)->Value());
        w.TextField1->setText("5 ft/s");
        w.PushButton44->Push();
        EXPECT_EQ(w.TextField1->Text(), s.field) << s.line.toStdString();
    }
}

} // namespace
