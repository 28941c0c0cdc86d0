// Text and number functions: fields, case-insensitive searching, Val, Str,
// Format and the base conversions.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace vx;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// NthField counts fields from 1, and field 0, a negative field or one past the last gives "". The
// separator matches whatever its case, so "1X2x3" split on "x" has "3" as field 3. Two spaces in a
// row leave an empty field between them, which makes "two" field 3. An empty separator returns the
// whole text as field 1.
TEST(TextFields, NthFieldCountsFromOneAndIgnoresCase)
{
    struct Case {
        const char *s, *sep;
        int n;
        const char *field;
    } cases[] = {
        {"a:b:c", ":", 1, "a"},  {"a:b:c", ":", 3, "c"},     {"a:b:c", ":", 4, ""},
        {"a:b:c", ":", 0, ""},   {"a:b:c", ":", -1, ""},     {"abc", ":", 1, "abc"},
        {"x^2+y:3;1", ":", 2, "3;1"}, {"a;b;", ";", 3, ""}, {"1X2x3", "x", 3, "3"},
        {"", ":", 1, ""},        {"one  two", " ", 3, "two"}, {"abc", "", 1, "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NthField(c.s, c.sep, c.n), c.field) << c.s << " / " << c.sep << " / " << c.n;
}

// A trailing separator ends an empty last field, so "a;b;" has 3 fields. A leading "\n" starts
// with an empty one, and the empty text still counts as 1 field.
TEST(TextFields, CountFieldsCountsATextWithoutSeparatorAsOneField)
{
    struct Case {
        const char *s, *sep;
        int count;
    } cases[] = {
        {"a;b;", ";", 3}, {"abc", ":", 1}, {"", ":", 1}, {"1X2x3", "x", 3},
        {"\nl1\nl2", "\n", 3}, {"Calculate,Convert,Solve,Physical Data,Evaluate,Settings", ",", 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountFields(c.s, c.sep), c.count) << c.s;
}

// Positions count from 1, and 0 means not found or an empty search text. The optional start is a
// position from 1 as well. From 3, "abab" finds "AB" at 3. From 4 only "b" is left, so the result
// is 0. Start 0 acts like start 1 and finds "b" at 2.
TEST(TextFields, InStrFindsFromOneIgnoringCase)
{
    EXPECT_EQ(InStr("Hello", "LL"), 3);
    EXPECT_EQ(InStr("Hello", "h"), 1);
    EXPECT_EQ(InStr("Hello", "z"), 0);
    EXPECT_EQ(InStr("2*Asin(1)", "asin("), 3);
    EXPECT_EQ(InStr("abc", ""), 0);
    EXPECT_EQ(InStr(3, "abab", "AB"), 3);
    EXPECT_EQ(InStr(4, "abab", "ab"), 0);
    EXPECT_EQ(InStr(9, "abab", "a"), 0);
    EXPECT_EQ(InStr(0, "abab", "b"), 2);
}

// ReplaceAll changes every match and Replace only the first, both ignoring case. "Sin(" is
// replaced as well as "sin(", with the replacement written in its own case. Replaced text is not
// searched again: "PIpi" with "PI" becomes "33", not a further pass. An empty search text changes
// nothing.
TEST(TextFields, ReplaceAllAndReplaceIgnoreCase)
{
    struct Case {
        const char *s, *find, *with, *all, *first;
    } cases[] = {
        {"exp(x)", "X", "2", "e2p(2)", "e2p(x)"},
        {"Sin(1)+sin(2)", "sin(", "sin((PI/180)*", "sin((PI/180)*1)+sin((PI/180)*2)", "sin((PI/180)*1)+sin(2)"},
        {"PIpi", "PI", "3", "33", "3pi"},
        {"abc", "", "z", "abc", "abc"},
        {"abc", "d", "z", "abc", "abc"},
        {"6.02x1023", "x10", "e", "6.02e23", "6.02e23"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ReplaceAll(c.s, c.find, c.with), c.all) << c.s;
        EXPECT_EQ(Replace(c.s, c.find, c.with), c.first) << c.s;
    }
}

// The case-blind search finds what Qt's own finds, also where a character
// outside ASCII folds to an ASCII letter (the Kelvin sign to "k", the long s
// to "s"), and where a replacement shrinks or grows the text.
TEST(TextFields, CaseBlindSearchAgreesWithUnicodeFolding)
{
    // Each of these characters can fold to or from an ASCII letter. The surrogate pair puts a
    // character before "pipi" that takes two UTF-16 units, which tests whether positions count in
    // code units.
    const QString kelvin(QChar(0x212A)), longS(QChar(0x017F)), dotlessI(QChar(0x0131)), capitalDotI(QChar(0x0130));
    const QString texts[] = {"Kilo k K " + kelvin,
                             "sin(" + longS + "in(" + "SIN(",
                             "PI pi Pi pI p" + dotlessI + " P" + capitalDotI,
                             QString(QChar(0xD83D)) + QChar(0xDE00) + "pipi",
                             "aaaa",
                             ""};
    const QString finds[] = {"k", "K", "sin(", "PI", "pi", "aa", "x10", "i"};
    for (const QString &t : texts)
        for (const QString &f : finds) {
            // Qt gives -1 when nothing is found, so adding 1 must give InStr's 0.
            EXPECT_EQ(InStr(t, f), int(t.indexOf(f, 0, Qt::CaseInsensitive)) + 1)
                << t.toStdString() << " / " << f.toStdString();
            // These replacements are shorter, the same length and longer than most finds. That
            // shows whether later matches are still found at the right place after the text has
            // changed size.
            for (const QString &with : {QString(), QStringLiteral("#"), QStringLiteral("<longer>")}) {
                QString expected = t;
                expected.replace(f, with, Qt::CaseInsensitive);
                EXPECT_EQ(ReplaceAll(t, f, with), expected) << t.toStdString() << " / " << f.toStdString();
            }
        }
}

// Split returns the fields as a list indexed from 0. The separator matches whatever its case. The
// empty text gives one empty field, and an empty separator cuts the text into single characters.
TEST(TextFields, SplitCountsFromZero)
{
    EXPECT_EQ(Split("5 ft/s", " "), (QStringList{"5", "ft/s"}));
    EXPECT_EQ(Split("aXbxc", "x"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(Split("", " "), QStringList{""});
    EXPECT_EQ(Split("abc", ""), (QStringList{"a", "b", "c"}));
}

TEST(TextFields, SameIgnoresCaseOnly)
{
    EXPECT_TRUE(Same("Calculate", "calculate"));
    EXPECT_TRUE(Same("PHYSICAL DATA", "Physical Data"));
    // Only case is ignored: a trailing space or an extra letter makes the texts differ.
    EXPECT_FALSE(Same("Convert", "convert "));
    EXPECT_FALSE(Same("Number", "Numbers"));
}

TEST(TextFields, TrimRemovesBlanksAndWhitespace)
{
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(Trim(" \r\n "), "");
    EXPECT_EQ(LTrim("\t x "), "x ");
    EXPECT_EQ(RTrim(" x \n"), " x");
}

TEST(TextFields, ReplaceLineEndingsHandlesEveryKind)
{
    EXPECT_EQ(ReplaceLineEndings("a\r\nb\rc\nd", "|"), "a|b|c|d");
    EXPECT_EQ(ReplaceLineEndings("\r\n\r\n", "|"), "||");
    // Only "\r\n" counts as one ending, so "\n\r" is two endings and becomes "||".
    EXPECT_EQ(ReplaceLineEndings("\n\r", "|"), "||");
}

// Val reads the longest number at the start after blanks and drops the rest. An unfinished
// exponent is ignored, so "1e" and "1e+" give 1. A comma ends the number, so "1,000" gives 1.
// After "&h", "&o" or "&b" (any case), digits are read until one that is not valid in that base,
// so "&O78" gives 7 and "&B102" gives binary 10, that is 2. "&hFFFFFFFF" gives 4294967295, not -1.
TEST(TextNumbers, ValReadsTheLeadingNumber)
{
    struct Case {
        const char *s;
        double v;
    } cases[] = {
        {"5ft", 5},         {"12.5 kg", 12.5},   {"-3.5e2x", -350}, {"1e", 1},
        {"1e+", 1},         {"2E-2", 0.02},      {"e5", 0},         {"abc", 0},
        {"", 0},            {"  7", 7},          {"\t7", 7},        {".5", 0.5},
        {"-.5", -0.5},      {"+4", 4},           {"1,000", 1},      {"-", 0},
        {".", 0},           {"5.", 5},           {"6.02e23", 6.02e23},
        {"3.1415926535897932384626433832795", 3.14159265358979323846},
        {"&hFF", 255},      {"&HfF", 255},       {"&o17", 15},      {"&O78", 7},
        {"&b1010", 10},     {"&B102", 2},        {"&hFFZ", 255},    {"&h", 0},
        {"&x1", 0},         {"&", 0},            {"&hFFFFFFFF", 4294967295.0},
        {" &h10", 16},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Val(c.s), c.v) << c.s;
    // An exponent too large gives an infinity of the number's sign, and one too small gives 0.
    EXPECT_EQ(Val("1e999"), kInf);
    EXPECT_EQ(Val("-1e999"), -kInf);
    EXPECT_EQ(Val("1e-999"), 0);
}

// Str rounds to 7 significant digits and switches to the "e" form when that form is needed.
// 12345678 needs 8 digits, so it becomes 1.234568e+7. 9999999.5 rounds up to 10000000, also 8
// digits, which gives "1e+7". 0.0001 stays plain but 0.00001 becomes "1e-5". The exponent has no
// leading zeros, and the signs of -0 and NaN are dropped.
TEST(TextNumbers, StrOfDoubleKeepsSevenSignificantDigits)
{
    struct Case {
        double d;
        const char *text;
    } cases[] = {
        {5, "5"},
        {-2, "-2"},
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1.524, "1.524"},
        {12 * 0.3048, "3.6576"},
        {6.0 * 6 / 360, "0.1"},
        {1.0 / 3, "0.3333333"},
        {2.0 / 3, "0.6666667"},
        {-2.0 / 3, "-0.6666667"},
        {120.5, "120.5"},
        {1234567, "1234567"},
        {12345678, "1.234568e+7"},
        {9999999.5, "1e+7"},
        {1e100, "1e+100"},
        {0.0001, "0.0001"},
        {0.00001, "1e-5"},
        {-1.5e-7, "-1.5e-7"},
        {3.14159265358979, "3.141593"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
        {-kNaN, "NAN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Str(c.d), c.text) << c.text;
}

TEST(TextNumbers, StrOfIntegers)
{
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(-5), "-5");
    // Integers are written exactly, not cut to 7 digits: 9007199254740993 cannot be held exactly
    // in a double.
    EXPECT_EQ(Str(std::int64_t(9007199254740993)), "9007199254740993");
    EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(TextNumbers, FormatScientificMask)
{
    // "0.0" followed by 13 optional "#" allows at most 15 significant digits. So 1/3 prints 15
    // threes in all, and 123456789012345678 rounds to 1.23456789012346e+17. "e+" always shows the
    // exponent's sign, and "##" shows just the digits it has.
    const QString mask = "0.0#############e+##";
    struct Case {
        double d;
        const char *text;
    } cases[] = {
        {200, "2.0e+2"},
        {0, "0.0e+0"},
        {-0.0, "0.0e+0"},
        {1, "1.0e+0"},
        {-5, "-5.0e+0"},
        {0.1, "1.0e-1"},
        {1.0 / 3, "3.33333333333333e-1"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {9.9999999999999999, "1.0e+1"},
        {1e-300, "1.0e-300"},
        {6.02e23, "6.02e+23"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(c.d, mask), c.text) << c.text;
}

TEST(TextNumbers, FormatOtherMasks)
{
    struct Case {
        double d;
        const char *mask, *text;
    } cases[] = {
        {0.5, "#.00", ".50"},
        {3.14159, "0.00", "3.14"},
        {-0.001, "0.00", "0.00"},
        {1234567, "#,###", "1,234,567"},
        {5, "$#.##", "$5"},
        {7, "#", "7"},
        {0, "#", ""},
        {42, "000", "042"},
        {12345, "0.0e-00", "1.2e04"},
        {0.00012, "0.0e-00", "1.2e-04"},
        {25, "0\\%", "25%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(c.d, c.mask), c.text) << c.mask << " " << c.d;
}

TEST(TextNumbers, FormatWithLongMasksKeepsEveryPlace)
{
    // 500 places ask for more digits than a double holds; they come as zeros.
    const QString sci = Format(1, "0." + QString(500, '0') + "e+0");
    EXPECT_EQ(sci, "1." + QString(500, '0') + "e+0");
    EXPECT_EQ(Format(0.5, "0." + QString(500, '#')), "0.5");
}

TEST(TextNumbers, BaseConversionsAreUpperCaseWithoutPrefix)
{
    // A negative number is shown as its low 32 bits (-1 as "FFFFFFFF"), but a positive number past
    // 32 bits keeps all its digits (4294967296 gives "100000000"). The 64-bit minimum shows all 16
    // hex digits.
    struct Case {
        std::int64_t n;
        const char *hex, *oct, *bin;
    } cases[] = {
        {0, "0", "0", "0"},
        {10, "A", "12", "1010"},
        {255, "FF", "377", "11111111"},
        {-1, "FFFFFFFF", "37777777777", "11111111111111111111111111111111"},
        {0x1049, "1049", "10111", "1000001001001"},
        {4294967296, "100000000", "40000000000", "100000000000000000000000000000000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Hex(c.n), c.hex) << c.n;
        EXPECT_EQ(Oct(c.n), c.oct) << c.n;
        EXPECT_EQ(Bin(c.n), c.bin) << c.n;
    }
    EXPECT_EQ(Hex(std::numeric_limits<std::int64_t>::min()), "8000000000000000");
}

TEST(TextNumbers, RoundTakesHalvesAwayFromZero)
{
    // A half goes away from zero in both directions. A fraction below a half goes toward zero, so
    // -0.4 gives 0.
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
    EXPECT_EQ(Round(2.4), 2);
    EXPECT_EQ(Round(-0.4), 0);
    EXPECT_EQ(Round(254.6), 255);
}

TEST(TextNumbers, StrOfValRoundTripsConversionInput)
{
    // A conversion's input is reduced to Str(Val(text)): the unit goes, the
    // number stays as written.
    EXPECT_EQ(Str(Val("5ft")), "5");
    EXPECT_EQ(Str(Val("12.5kg")), "12.5");
    EXPECT_EQ(Str(Val("6.02e23mol")), "6.02e+23");
    EXPECT_EQ(Str(Val("ft")), "0");
    EXPECT_EQ(Str(Val("&h" + QString("ff"))), "255");
    EXPECT_EQ(Str(Val("&b" + QString("1010"))), "10");
}

} // namespace
