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

QString categoryOf(const QString &conversion)
{
    return conversion.startsWith("minutes") ? "Time" : conversion.startsWith("newton") ? "Torque" : "Length";
}

// A conversion by factor, delivered with its target unit.
Case factor(const char *name, const QString &conversion, RadioButton *Window1::*choice, const QString &typed,
            const QString &field, const QStringList &log, const QString &answer)
{
    return Case{name, categoryOf(conversion), conversion, choice, typed, field, log, answer, answer};
}

// Lower Unit: the typed text converted twice by "=", then a calculation of
// the number squared over the converted number, whose answer is the field's
// number before the units. The field is stated as the user sees it, the
// number, three blanks and the units, which the log gets after a blank.
Case lower(const char *name, const QString &conversion, const QString &typed, const QString &converted,
           const QString &field)
{
    const qsizetype gap = field.indexOf("   ");
    const QString answer = field.left(gap) + " ";
    const QStringList log = call(typed, converted) + call(typed, converted) +
                            QStringList{"Entered: *", "Output:" + answer, field.mid(gap + 2)};
    return factor(name, conversion, Lower, typed, field, log, answer);
}

const QString kFt = "foot(ft)->m";
const QString kMin = "minutes->s";
const QString kTorque = QString::fromUtf8("newton\u2022meter(N m)->lb ft");

const Case kCases[] = {
    // Normal: the converted number and the target unit.
    factor("NormalWithUnit", kFt, Normal, "5 ft", "1.524 m", call("5 ft", "1.524 m"), "1.524 m"),
    factor("NormalKeepsNothingAfterTheSlash", kFt, Normal, "5 ft/s", "1.524 m", call("5 ft/s", "1.524 m"), "1.524 m"),
    factor("NormalUntrimmedTextGoesToTheKey", kFt, Normal, " 5 ft ", "1.524 m", call(" 5 ft ", "1.524 m"), "1.524 m"),
    // Upper Unit: the piece after the last "/" stays.
    factor("UpperWorkedRoad", kFt, Upper, "5 ft/s", "1.524 m/s", call("5 ft/s", "1.524 m"), "1.524 m"),
    factor("UpperOnlyTheLastPiece", kFt, Upper, "5 ft/s/s", "1.524 m/s", call("5 ft/s/s", "1.524 m"), "1.524 m"),
    factor("UpperSlashNotInTheLastWord", kFt, Upper, "5 ft/s kg", "1.524 m/kg", call("5 ft/s kg", "1.524 m"),
           "1.524 m"),
    factor("UpperTwoWordTargetUnit", kTorque, Upper, "2 N m/s", "1.5 lb ft/s", call("2 N m/s", "1.5 lb ft"),
           "1.5 lb ft"),
    // Upper or Lower Unit without a "/": the Normal result, from a second call.
    factor("UpperWithoutDivider", kFt, Upper, "5 ft", "1.524 m",
           call("5 ft", "1.524 m") + call("5 ft", "1.524 m") + QStringList{kNoDivider}, "1.524 m"),
    factor("LowerWithoutDivider", kFt, Lower, "5 ft", "1.524 m",
           call("5 ft", "1.524 m") + call("5 ft", "1.524 m") + QStringList{kNoDivider}, "1.524 m"),
    // Lower Unit: the number squared over the converted number.
    lower("LowerWorkedRoad", kMin, "6 ft/minutes", "360 s", "0.1   ft/s"),
    lower("LowerKeepsEveryUpperUnit", kMin, "6 kg/ft/minutes", "360 s", "0.1   kg/ft/s"),
    lower("LowerOnItsOwnResult", kMin, "0.1   ft/s", "6 s", "0.001666667   ft/s"),
    lower("LowerTwoWordTargetUnitTakesItsFirstWord", kTorque, "2 N m/s", "1.5 lb ft", "2.666667   m/lb"),
    // Nine digits are squared as they are, not as 1.234568e+8 (2057614).
    lower("LowerKeepsTheNumbersDigits", kMin, "123456789 ft/minutes", "7.407407e+9 s", "2057613   ft/s"),
    // No units: no blank inside the text; the unit choice is not read.
    factor("NoUnitsNumberAlone", kFt, Lower, "5", "1.524 m", call("5", "1.524 m") + QStringList{kNoUnits}, "1.524 m"),
    factor("NoUnitsWithoutABlank", kFt, Upper, "5ft", "1.524 m", call("5ft", "1.524 m") + QStringList{kNoUnits},
           "1.524 m"),
    factor("NoUnitsBlanksAround", kFt, Lower, " 5 ", "1.524 m", call(" 5 ", "1.524 m") + QStringList{kNoUnits},
           "1.524 m"),
    factor("NoUnitsEmptyField", kFt, Normal, "", "0 m", call("", "0 m") + QStringList{kNoUnits}, "0 m"),
    // A number beyond a double reads as the runner prints it, and what the
    // runner printed converts again as that number.
    factor("NormalNumberTooLarge", kFt, Normal, "1e400 ft", "INF m", call("1e400 ft", "INF m"), "INF m"),
    factor("NormalPrintedInfinity", kFt, Normal, "INF ft", "INF m", call("INF ft", "INF m"), "INF m"),
    factor("NormalPrintedNegativeInfinity", kFt, Normal, "-INF ft", "-INF m", call("-INF ft", "-INF m"), "-INF m"),
    factor("UpperPrintedInfinity", kFt, Upper, "INF ft/s", "INF m/s", call("INF ft/s", "INF m"), "INF m"),
    // A word that only begins with INF is no number: 0, as Val reads it, to
    // the "=" key and to the number Lower Unit squares (the words are read in
    // test_textprep.cpp).
    lower("LowerWordBeginningWithINF", kFt, "INFO x/y", "0 m", "0   x/m"),
    // Lower Unit squares the number that "=" converted: read after the same
    // cleaning, a negative one squared whole, zero without dividing by zero.
    lower("LowerThousandsSeparator", kMin, "1,000 ft/minutes", "60000 s", "16.66667   ft/s"),
    lower("LowerBlankInTheNumber", kMin, "1 000 ft/minutes", "60000 s", "16.66667   ft/s"),
    lower("LowerPowerOfTenWrittenX10", kMin, "6x10-1 ft/minutes", "36 s", "0.01   ft/s"),
    lower("LowerNegativeNumber", kMin, "-6 ft/minutes", "-360 s", "-0.1   ft/s"),
    lower("LowerZero", kMin, "0 ft/minutes", "0 s", "0   ft/s"),
    lower("LowerNegativeByFactor", kFt, "-5 m/ft", "-1.524 m", "-16.4042   m/m"),
    lower("LowerSmallNumber", kMin, "1e-5 ft/minutes", "0.0006 s", "1.666667e-7   ft/s"),
    // Where the square leaves the range of a double, the quotient all the
    // same (the square would give INF, 0, or 1.666648e-162 from a square
    // short of digits).
    lower("LowerSquareTooLarge", kMin, "1e200 ft/minutes", "6e+201 s", "1.666667e+198   ft/s"),
    lower("LowerSquareTooLargeNegative", kMin, "-1e200 ft/minutes", "-6e+201 s", "-1.666667e+198   ft/s"),
    lower("LowerSquareLosesDigits", kMin, "1e-160 ft/minutes", "6e-159 s", "1.666667e-162   ft/s"),
    lower("LowerSquareTooSmall", kMin, "1e-300 ft/minutes", "6e-299 s", "1.666667e-302   ft/s"),
    // Squares near the ends of the range.
    lower("LowerLargeSquareInRange", kMin, "1e150 ft/minutes", "6e+151 s", "1.666667e+148   ft/s"),
    lower("LowerSmallSquareInRange", kMin, "1e-150 ft/minutes", "6e-149 s", "1.666667e-152   ft/s"),
    // A number without digits converts as itself: the infinity over its own
    // conversion stays that infinity.
    lower("LowerPrintedInfinity", kMin, "INF ft/minutes", "INF s", "INF   ft/s"),
    lower("LowerPrintedNegativeInfinity", kMin, "-INF ft/minutes", "-INF s", "-INF   ft/s"),
    lower("LowerPrintedNAN", kMin, "NAN ft/minutes", "NAN s", "NAN   ft/s"),
    lower("LowerNumberTooLarge", kMin, "1e400 ft/minutes", "INF s", "INF   ft/s"),
    // Number bases: the bare result, no unit.
    {"NumberBaseNormal", "Number", "Decimal(Integer)->Hex", Normal, "255 x", "FF", call("255 x", "FF"), "FF", "FF"},
    {"TemperatureUpper", "Temperature", "Fahrenheit(F)->C", Upper, "212 F/s", "100 C/s", call("212 F/s", "100 C"),
     "100 C", "100 C"},

    // A call that delivers no answer stops the press: the field keeps the
    // typed text, the error is in the log.
    {"FailingFirstCall", "Temperature", "Celsius->Reaumur", Normal, "5 x", "5 x", {"Entered: 5 x", "ERROR: *"}, kKept,
     kEarlier},
    {"FailingNoUnitsCall", "Temperature", "Celsius->Reaumur", Normal, "5", "5", {"Entered: 5", "ERROR: *"}, kKept,
     kEarlier},
    {"FailingNumberBase", "Number", "Decimal(Integer)->Hex", Upper, "1e30 x/s", "1e30 x/s",
     {"Entered: 1e30 x/s", "ERROR: Number out of range"}, kKept, kEarlier},
    // The hexadecimal result is no number to divide by.
    {"FailingThirdCallOfLower", "Number", "Decimal(Integer)->Hex", Lower, "255 x/y", "255 x/y",
     call("255 x/y", "FF") + call("255 x/y", "FF") + QStringList{"Entered: *", "ERROR: *"}, "FF", "FF"},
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
    // The calculation field holds the text of the last call.
    const auto lastCall =
        std::find_if(lines.rbegin(), lines.rend(), [](const QString &l) { return l.startsWith("Entered: "); });
    ASSERT_NE(lastCall, lines.rend()) << lines.join("|").toStdString();
    EXPECT_EQ(w.EditField4->Text(), lastCall->mid(QString("Entered: ").size()));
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
