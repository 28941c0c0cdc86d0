// Text preparation: cleaning, the calculate rewrites, factorials, the search
// term reduction and the values put into a stored formula.
#include "query/textprep.h"
#include "timing.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vx::textprep;

namespace {

const QString kPi = QStringLiteral("3.1415926535897932384626433832795");
const QString kEm = QString(QChar(0x2014));
const QString kEn = QString(QChar(0x2013));
const QString kTimes = QString(QChar(0x00D7));
const QString kARing = QString(QChar(0x00C5));
const QString kMinus = QString(QChar(0x2212));

TEST(TextPrep, CleaningRemovesBlanksCommasAndMakesPowersOfTen)
{
    struct Case {
        QString in;
        bool purge;
        QString out;
        QString unprettified; // empty: no log line
    } cases[] = {
        {"1,234 + 5", true, "1234+5", ""},
        {"1 , 234 .5", false, "1234.5", ""},
        {"5" + kEm + "3", true, "5-3", "5-3"},
        {"5" + kEm + "3", false, "5" + kEm + "3", ""},
        {"5" + kEn + "3", true, "5-3", "5-3"},
        {"6.02" + kTimes + "1023", true, "6.02e23", "6.02x1023"},
        {"6.02" + kARing + "1023", true, "6.02e23", "6.02x1023"},
        {"~5*2", true, "5*2", "5*2"},
        {"~5*2", false, "~5*2", ""},
        {kMinus + "5+2", true, "-5+2", "-5+2"},
        {kMinus + "5+2", false, kMinus + "5+2", ""},
        // The minus sign is replaced after the other five.
        {"2" + kTimes + "10" + kMinus + "3~", true, "2e-3", "2x10-3"},
        // "x10" is replaced whatever the setting, in either case.
        {"6.02x1023", false, "6.02e23", ""},
        {"6.02X1023", true, "6.02e23", ""},
        {"2+3", true, "2+3", ""},
        {"", true, "", ""},
    };
    for (const Case &c : cases) {
        const Cleaned r = cleanText(c.in, c.purge);
        EXPECT_EQ(r.text, c.out) << c.in.toStdString();
        EXPECT_EQ(r.unprettified, !c.unprettified.isEmpty()) << c.in.toStdString();
        EXPECT_EQ(r.unprettifiedText, c.unprettified) << c.in.toStdString();
    }
}

// The number a conversion reads in a text as written.
QString leadingNumberOf(const QString &written, bool purge = false)
{
    return leadingNumber(cleanText(written, purge));
}

TEST(TextPrep, LeadingNumberKeepsEveryDigit)
{
    EXPECT_EQ(leadingNumberOf("1234.5ft"), "1234.5");
    EXPECT_EQ(leadingNumberOf("5ft"), "5");
    EXPECT_EQ(leadingNumberOf("ft"), "0");
    EXPECT_EQ(leadingNumberOf("-40"), "-40");
    EXPECT_EQ(leadingNumberOf("0.1"), "0.1");
    // Str would cut these to seven digits before they are converted.
    EXPECT_EQ(leadingNumberOf("123456789.123"), "123456789.123");
    EXPECT_EQ(leadingNumberOf("1.2345678901e-20kg"), "1.2345678901e-20");
    // Too large for a double: an expression that evaluates to infinity, never
    // a name the engine would not know.
    EXPECT_EQ(leadingNumberOf("1e999"), "(1/0)");
    EXPECT_EQ(leadingNumberOf("-1e999"), "(-1/0)");
}

TEST(TextPrep, LeadingNumberReadsTheNumbersPrintedWithoutDigits)
{
    // What the runner prints for an infinity or NAN, with a unit behind it
    // as a converted answer carries one, reads back as that number.
    const struct {
        QString in, number;
    } cases[] = {
        {"INF ft", "(1/0)"},
        {"INF", "(1/0)"},
        {"-INF m", "(-1/0)"},
        {"\tINF ft", "(1/0)"},
        {"NAN ft", "(0/0)"},
        {"1e400 ft", "(1/0)"},
        {"5INF ft", "5"},
        {"ft", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumberOf(c.in), c.number) << c.in.toStdString();
}

TEST(TextPrep, PrintedNumberWordsReadOnlyAsWholeWords)
{
    // A word that only begins with INF or NAN is no number: Val reads 0 for
    // it, as for any text that begins with no number. The word ends where a
    // blank or any other character that is no letter, digit or "_" follows.
    // The words are held here, where they are read; the "=" key, a drop and
    // the Convert page's Lower Unit each hold one of them.
    const struct {
        QString in;
        bool purge;
        QString number;
    } cases[] = {
        {"INFO ft", false, "0"},
        {"NANO ft", false, "0"},
        {"INFO", false, "0"},
        {"-INFO m", false, "0"},
        {"INFINITY", false, "0"},
        {"INF2 ft", false, "0"},
        {"INF_x", false, "0"},
        {"NANoseconds", false, "0"},
        // Letters joined only once the blanks are gone.
        {"IN F ft", false, "0"},
        {"INFft", false, "0"},
        // Whole words, however the text goes on.
        {" INF ft", false, "(1/0)"},
        {",INF ft", false, "(1/0)"},
        {"INF\tft", false, "(1/0)"},
        {"INF/s", false, "(1/0)"},
        {"INF,5 ft", false, "(1/0)"},
        {"-INF", false, "(-1/0)"},
        {"NAN", false, "(0/0)"},
        {"NAN/s", false, "(0/0)"},
        // The typographic minus counts as "-" where Purge Pretty makes it one.
        {kMinus + "INF m", true, "(-1/0)"},
        {kMinus + "INF m", false, "0"},
        {"INF~O ft", true, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumberOf(c.in, c.purge), c.number) << c.in.toStdString() << " purge " << c.purge;
}

TEST(TextPrep, ShownNumberReadsAsTheRunnerPrints)
{
    const struct {
        QString in, shown;
    } cases[] = {
        {"1e999", "INF"},
        {"-1e999", "-INF"},
        {"123456789.123", "123456789.123"},
        {"0", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownNumberText(leadingNumberOf(c.in)), c.shown) << c.in.toStdString();
    // A text that is no number text stays as it is.
    EXPECT_EQ(shownNumberText("FF"), "FF");
}

TEST(TextPrep, CalculateRewrites)
{
    struct Case {
        QString in;
        bool degrees, log10;
        QString out;
    } cases[] = {
        {"5!+sin(30)", true, false, "120+sin((" + kPi + "/180)*30)"},
        {"sin(30)", false, false, "sin(30)"},
        {"SIN(30)+Cos(60)+tan(45)", true, false,
         "sin((" + kPi + "/180)*30)+cos((" + kPi + "/180)*60)+tan((" + kPi + "/180)*45)"},
        {"ASIN(0.5)", true, false, "(180/" + kPi + ")*Asin(0.5)"},
        // A direct function beside or inside an inverse one is rewritten too,
        // and the inverse's name never as a direct one.
        {"Asin(0.5)+sin(30)", true, false, "(180/" + kPi + ")*Asin(0.5)+sin((" + kPi + "/180)*30)"},
        {"asin(sin(30))", true, false, "(180/" + kPi + ")*Asin(sin((" + kPi + "/180)*30))"},
        {"acos(1)+atan(1)", true, false, "(180/" + kPi + ")*Acos(1)+(180/" + kPi + ")*Atan(1)"},
        {"Asin(0.5)", false, false, "Asin(0.5)"},
        {"log(100)", false, true, "0.43429448190325182765*log(100)"},
        {"LOG(100)", false, true, "0.43429448190325182765*log(100)"},
        {"log(100)", false, false, "log(100)"},
        {"pi*2", false, false, kPi + "*2"},
        {"2+3", true, true, "2+3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(calcRewrite(c.in, c.degrees, c.log10).toString(), c.out) << c.in.toStdString();
}

// The calculate rewrites written the plain way, one regular expression after
// the other: degrees, factorials, PI.
QString plainCalcRewrite(const QString &s, bool degrees)
{
    const auto replace = [](const QString &t, const QRegularExpression &re, auto make) {
        QString out;
        qsizetype last = 0;
        for (auto it = re.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += t.mid(last, m.capturedStart() - last) + make(m);
            last = m.capturedEnd();
        }
        return out + t.mid(last);
    };
    const auto noCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression inverse("(?<![A-Za-z_])a(sin|cos|tan)\\(", noCase);
    static const QRegularExpression direct("(?<![A-Za-z_])(sin|cos|tan)\\(", noCase);
    static const QRegularExpression factorial("(?<![0-9A-Za-z_.])[0-9]+!");
    // What ends right before the digits of an exponent with a sign: a number
    // (digits not preceded by a name's letter, or a fraction) and "e+"/"e-".
    static const QRegularExpression signedExponent("(?:\\.[0-9]*|(?<![0-9A-Za-z_])[0-9]+)[eE][+-]$");
    QString t = s;
    if (degrees) {
        t = replace(t, inverse,
                    [](const QRegularExpressionMatch &m) { return "(180/PI)*A" + m.captured(1).toLower() + "("; });
        t = replace(t, direct, [](const QRegularExpressionMatch &m) { return m.captured(1).toLower() + "((PI/180)*"; });
    }
    t = replace(t, factorial, [&t](const QRegularExpressionMatch &m) {
        if (signedExponent.match(t.left(m.capturedStart())).hasMatch())
            return m.captured(0);
        QString digits = m.captured(0).chopped(1);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        return digits.size() <= 3 && digits.toInt() <= MaxFactorial ? factorialText(digits.toInt()) : m.captured(0);
    });
    return t.replace("PI", kPi, Qt::CaseInsensitive);
}

TEST(TextPrep, RewritesAgreeWithThePlainRegularExpressions)
{
    // Texts built from the pieces that matter to the rewrites, among them the
    // awkward neighbours: names in names, factorials after a point or a
    // letter, PI next to digits and marks.
    const QStringList pieces = {"sin(", "SIN(", "asin(", "Acos(", "aTan(", "cos(", "tan(", "a",  "x",  "_",
                                "b",    "s",    "in(",   "(",     ")",     "1",    "23",   "007", "5!", "!",
                                ".",    "e",    "+",     "-",     "*",     "PI",   "pi",   "P",   "I",  "170!",
                                "171!", "0!",   "2"};
    QRandomGenerator gen(1234);
    for (int i = 0; i < 20000; ++i) {
        QString t;
        const int n = int(gen.bounded(1, 8));
        for (int k = 0; k < n; ++k)
            t += pieces.at(int(gen.bounded(pieces.size())));
        for (const bool degrees : {false, true})
            ASSERT_EQ(calcRewrite(t, degrees, false).toString().toStdString(), plainCalcRewrite(t, degrees).toStdString())
                << t.toStdString() << (degrees ? " in degrees" : "");
    }
}

TEST(TextPrep, FactorialsAreReplacedWhereTheyStand)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"0!", "1"},
        {"12!", "479001600"},
        {"13!", "6227020800"},
        {"2!+12!", "2+479001600"},
        {"5!+15!", "120+1307674368000"},
        {"12!+2!", "479001600+2"},
        {"(3!)!", "(6)!"},
        {"-5!", "-120"},
        {"007!", "5040"},
        // Not whole numbers of their own, or too large for a double: left for
        // the engine to reject.
        {"1.5!", "1.5!"},
        {"1e5!", "1e5!"},
        {"x2!", "x2!"},
        // An exponent with a sign is part of its number just the same.
        {"1e-5!", "1e-5!"},
        {"1e+3!", "1e+3!"},
        {"2E-2!", "2E-2!"},
        {"1.5e-2!", "1.5e-2!"},
        {"1.e-2!", "1.e-2!"},
        {".5e-2!", ".5e-2!"},
        {"3*10e-1!", "3*10e-1!"},
        {"x.5e-2!", "x.5e-2!"},
        // A sign after a name's "e", or after no number at all, is a minus
        // or a plus before a factorial.
        {"x1e-3!", "x1e-6"},
        {"e-3!", "e-6"},
        {"2*(e)+3!", "2*(e)+6"},
        {"2-3!", "2-6"},
        {"1e-5+3!", "1e-5+6"},
        {"1e5-3!", "1e5-6"},
        {"(1)e-3!", "(1)e-6"},
        {"171!", "171!"},
        {"99999999999999999999!", "99999999999999999999!"},
        {"170!", factorialText(170)},
        {"5", "5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaceFactorials(c.in).toString(), c.out) << c.in.toStdString();
}

TEST(TextPrep, FactorialIsExact)
{
    EXPECT_EQ(factorialText(0), "1");
    EXPECT_EQ(factorialText(1), "1");
    EXPECT_EQ(factorialText(12), "479001600");
    EXPECT_EQ(factorialText(13), "6227020800");
    EXPECT_EQ(factorialText(20), "2432902008176640000");
    EXPECT_EQ(factorialText(34), "295232799039604140847618609643520000000");
    const QString f170 = factorialText(170);
    EXPECT_EQ(f170.size(), 307);
    EXPECT_TRUE(f170.startsWith("7257415615307998967")) << f170.toStdString();
    EXPECT_TRUE(factorialText(171).isEmpty());
    EXPECT_TRUE(factorialText(-1).isEmpty());
}

TEST(TextPrep, SmartParseDropsArticlesAndFillers)
{
    struct Case {
        QString in, out;
    } cases[] = {
        {"the speed of light", "speed light"},
        {"an apple", "apple"},
        {"a mass of the earth", "mass earth"},
        {"The Sun", "Sun"},
        {"the a apple", "apple"},
        {"speed  of   light", "speed light"},
        {"  mass     for  moon  ", "mass moon"},
        {"the", "the"},
        {"atom", "atom"},
        {"     ", ""},
        {"", ""},
        {QString(38, u' ') + "x", "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(smartParse(c.in), c.out) << c.in.toStdString();
}

TEST(TextPrep, FormulaFieldSplitsAtColons)
{
    FormulaField f = splitFormula("x^2+y:3;1");
    EXPECT_TRUE(f.hasValues);
    EXPECT_EQ(f.formula, "x^2+y");
    EXPECT_EQ(f.values, "3;1");
    f = splitFormula("a:b:c");
    EXPECT_EQ(f.formula, "a");
    EXPECT_EQ(f.values, "b");
    f = splitFormula(":");
    EXPECT_TRUE(f.hasValues);
    EXPECT_TRUE(f.formula.isEmpty());
    EXPECT_TRUE(f.values.isEmpty());
    f = splitFormula("2 + 3");
    EXPECT_FALSE(f.hasValues);
    EXPECT_EQ(f.formula, "2 + 3");
}

TEST(TextPrep, ValuesGoInForNamesOfTheirOwn)
{
    struct Case {
        QString formula, values, out;
    } cases[] = {
        {"sqrt(x^2+y^2)", "3;4", "sqrt(3^2+4^2)"},
        {"x^2+y", "3;1", "3^2+1"},
        {"exp(x)", "1", "exp(1)"},
        {"EXP(X)+x", "2", "EXP(2)+2"},
        {"X*2", "3", "3*2"},
        {"x+y", "1", "1+y"},
        {"x+y", "1;2;3", "1+2"},
        {"x^2", "-3", "(-3)^2"},
        {"x*y", " -1 ; -2", "( -1 )*( -2)"},
        {"x^2+1", "", "^2+1"},
        {"x*y", "y;2", "y*2"},
        {"6.02x1023*x", "2", "6.02x1023*2"},
        {"xy+x", "5", "xy+5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(substituteValues(c.formula, c.values), c.out) << c.formula.toStdString();
}

// A long value stands once in the prepared expression, and the expression
// reads as the one prepared from the text written out, in every setting. Texts
// are built from pieces that meet awkwardly where a value meets the formula:
// factorials, exponents, names, powers of ten, degrees, PI, typographic signs.
TEST(TextPrep, LongValuesArePreparedOnceAndAsWrittenOut)
{
    const QStringList formulaPieces = {"x", "X", "y", "x", "x", " ", ",", "+", "-", "*", "/", "^", "(", ")",
                                       "!", "5", "1", ".", "e", "E", "sin(", "a", "lo", "g(", "P", "I", "10",
                                       "~", kEm, kTimes, "_", "2"};
    const QStringList valuePieces = {"1", "23", ".", "e", "-", "+", "*", "(", ")", "!", "5!", "x", "10", "PI",
                                     "P", "I", "sin(", "asin(", "s", "in(", "log(", "lo", "g", " ", ",", kEm,
                                     kTimes, kMinus, "~", "170!", "E"};
    QRandomGenerator gen(2112);
    const auto text = [&](const QStringList &pieces, int minLength, int maxPieces) {
        QString t;
        const int n = int(gen.bounded(1, maxPieces));
        for (int k = 0; k < n || t.size() < minLength; ++k)
            t += pieces.at(int(gen.bounded(pieces.size())));
        return t;
    };
    // What a value begins and ends with decides whether it can stand apart.
    const QStringList edges = {"(", ")", "(", ")", "+", "-", "*", "^", "1", "e", "x", "!", ".", ""};
    const auto value = [&] {
        const QString &first = edges.at(int(gen.bounded(edges.size())));
        const QString middle = text(valuePieces, int(gen.bounded(4) > 0) * SplicedValueLength, 40);
        return first + middle + edges.at(int(gen.bounded(edges.size())));
    };
    int spliced = 0, marked = 0;
    const int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        const QString formula = text(formulaPieces, 0, 8) + (gen.bounded(2) ? "*x" : "(x)") + text(formulaPieces, 0, 8);
        QString values = value();
        if (gen.bounded(2))
            values += ";" + value();
        const Substitution sub = substitute(formula, values);
        const QString flat = sub.writtenOut();
        ASSERT_EQ(flat.size(), substitutedSize(formula, values));
        const bool purge = gen.bounded(2), degrees = gen.bounded(2), log10 = gen.bounded(2);
        const std::optional<Prepared> p = prepareSpliced(sub, purge, degrees, log10);
        marked += !sub.x.isEmpty() || !sub.y.isEmpty();
        if (!p)
            continue;
        ++spliced;
        const Cleaned c = cleanText(flat, purge);
        const std::string trace = (formula + " : " + values).toStdString();
        ASSERT_EQ(p->expression.toString(), calcRewrite(c.text, degrees, log10).toString()) << trace;
        ASSERT_EQ(p->unprettified, c.unprettified) << trace;
        ASSERT_EQ(p->unprettifiedText, c.unprettifiedText) << trace;
        // What the expression holds: its inserts once each, and its base
        // text. A value copied for every x would hold at least as much as the
        // expression written out.
        qsizetype held = 0;
        for (int k = 0; k < p->expression.insertCount(); ++k)
            held += p->expression.insert(k).size();
        for (qsizetype k = 0; k < p->expression.pieceCount(); k += 2)
            held += p->expression.piece(k).size();
        if (sub.text.count(XMark) > 1 || sub.text.count(YMark) > 1)
            ASSERT_LT(held, p->expression.size()) << trace;
    }
    // Both roads must be well represented.
    EXPECT_GT(spliced, marked / 3);
    EXPECT_LT(spliced, marked * 9 / 10);
    EXPECT_GT(marked, rounds / 3);
}

// Where a rewrite would reach across the place where a value meets the
// formula, the value is prepared written out; elsewhere it stands once.
TEST(TextPrep, ValuesThatMeetTheFormulaAcrossARewriteAreWrittenOut)
{
    const QString sum = QString("1+").repeated(40) + "1"; // begins and ends with a digit
    struct Case {
        const char *why;
        QString formula, value;
        bool spliced;
    } cases[] = {
        {"operators around it", "2*x^2", sum, true},
        {"parentheses around it", "sin(x)+(x)", sum, true},
        {"signs after digits", "1+x-1", sum, true},
        {"a sign after a value", "x+x", sum, true},
        {"a factorial of its last number", "x!", sum, false},
        {"its digits run on into the formula's", "x 5", sum, false},
        {"a power of ten across", "x 10", sum + "+x", false},
        {"a name across", "lo x", "g(" + sum + ")", false},
        {"an exponent's sign after a letter", "1e x", "-" + sum, false},
        {"a short value", "x!", "5", false},
        {"cleaned down to a short value", "2*x", " " + QString(80, u' ') + "7", false},
    };
    for (const Case &c : cases) {
        const Substitution sub = substitute(c.formula, c.value);
        const std::optional<Prepared> p = prepareSpliced(sub, true, true, false);
        EXPECT_EQ(p.has_value(), c.spliced) << c.why;
        if (p) {
            const QString flat = calcRewrite(cleanText(sub.writtenOut(), true).text, true, false).toString();
            EXPECT_EQ(p->expression.toString(), flat) << c.why;
        }
    }
}

TEST(TextPrep, LongTextsArePreparedInLinearTime)
{
    // Runs of digits a megabyte long, with and without factorial marks in
    // awkward places, must not make the factorial search quadratic: each
    // within `limit` times copying and scanning the same text, some six
    // times the figure here.
    const struct {
        QString text;
        double limit;
    } cases[] = {
        {QString(1'000'000, u'7'), 5},
        {"!" + QString(1'000'000, u'7'), 5},
        {QString(1'000'000, u'7') + "a!", 5},
        {QString(1'000'000, u'7') + "!", 5},
        {QString(100'000, u'(') + "1", 25},
    };
    const auto prepare = [](const QString &t) { return calcRewrite(cleanText(t, true).text, true, true).toString(); };
    for (const auto &[text, limit] : cases) {
        EXPECT_FALSE(prepare(text).isEmpty());
        const auto a = velarnix_timing::againstCopyAndScan({"preparing " + text.left(20).toStdString(), limit}, text,
                                                           [&](const QString &s) { prepare(s); });
        EXPECT_TRUE(a.within()) << a;
    }
}

} // namespace
