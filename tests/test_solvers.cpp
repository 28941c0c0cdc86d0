// The Solve page: the quadratic solver and the pair of linear equations, their
// answer lines, the log lines of each press and the resets of the answer lines.
#include "platform/text.h"
#include "window_harness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>
#include <gtest/gtest.h>
#include <random>

using namespace vx;
using velarnix_test::blinking;
using velarnix_test::LogWatch;
using velarnix_test::Sandbox;

namespace {

const QString kKept = "before";
const QString kMask = "0.0#############e+##";
const QString kRootLabel = "Entered (QE:1): ";
const QString kUndefined = "ERROR: Undefined identifier.";

// The two root texts of a formula written once with "±": with "+", then
// with "-".
QStringList bothSigns(const QString &formula)
{
    return {QString(formula).replace(u'±', u'+'), QString(formula).replace(u'±', u'-')};
}

// The log of both roots of a formula written once with "±", each root
// followed by its line: its output, or the engine's error.
QStringList bothRootsLogged(const QString &formula, const QString &afterPlus, const QString &afterMinus)
{
    const QStringList roots = bothSigns(formula);
    return {kRootLabel + roots[0], afterPlus, kRootLabel + roots[1], afterMinus};
}

class SolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &Window1::instance();
        velarnix_test::defaultSettings(*w);
        w->BevelButton1->setCaption("Solve");
        w->unt = " ";
        w->quad = 0;
        w->twodim = 0;
        w->EditField5->setText("earlier");
        box.services.clipboard = kKept;
        box.services.beeps = 0;
    }
    void TearDown() override { delete Window1::existing(); }

    void rest()
    {
        w->ImageWell1->setImage(target());
        w->Timer1->setMode(0);
        box.services.beeps = 0;
    }
    // Typing the coefficients resets the answer line; then "Solve".
    void solveQuadratic(const QString &a, const QString &b, const QString &c)
    {
        w->EditA->setText(a);
        w->EditB->setText(b);
        w->EditC->setText(c);
        w->EditField9->setText("Solutions(x1,x2):");
        rest();
        log = std::make_unique<LogWatch>(*w);
        w->PushButton41->Push();
    }
    void solvePair(const QStringList &v)
    {
        TextField *fields[] = {w->A1, w->B1, w->C1, w->D2, w->E2, w->F2};
        for (int i = 0; i < 6; ++i)
            fields[i]->setText(v[i]);
        w->TextField2->setText("Solutions(X,Y):");
        rest();
        log = std::make_unique<LogWatch>(*w);
        w->PushButton45->Push();
    }
    void pressKey(QWidget *field, Qt::Key key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }

    Sandbox box;
    Window1 *w = nullptr;
    std::unique_ptr<LogWatch> log;
};

TEST_F(SolverTest, QuadraticOutcomes)
{
    struct Case {
        QString a, b, c;
        QString line;   // the answer line after the reset text
        QStringList log;
        QString clipboard; // kKept when nothing was delivered
    } cases[] = {
        // The general case.
        {"1", "5", "6", ", -2, -3", bothRootsLogged("((-1)*5±sqrt((5)^2-4*1*6))/(2*1)", "Output:-2 ", "Output:-3 "),
         "-3 "},
        {"2", "-4", "-6", ", 3, -1",
         bothRootsLogged("((-1)*-4±sqrt((-4)^2-4*2*-6))/(2*2)", "Output:3 ", "Output:-1 "), "-1 "},
        // a zero: the one root of b x + c = 0; 0.0 and " 0 " are zero too.
        {"", "2", "-6", ", 3", {"Entered (QE): -1*-6/2", "Output:3 "}, "3 "},
        {"0.0", "2", "-6", ", 3", {"Entered (QE): -1*-6/2", "Output:3 "}, "3 "},
        {" 0 ", "2", "-6", ", 3", {"Entered (QE): -1*-6/2", "Output:3 "}, "3 "},
        // b zero: the two square roots when a and c differ in sign.
        {"1", "", "-4", ", 2, -2",
         {"Entered (QE:1): sqrt((-1)*-4/1)", "Output:2 ", "Entered (QE:2): (-1)*sqrt((-1)*-4/1)", "Output:-2 "},
         "-2 "},
        {"1", "-0", "-4", ", 2, -2",
         {"Entered (QE:1): sqrt((-1)*-4/1)", "Output:2 ", "Entered (QE:2): (-1)*sqrt((-1)*-4/1)", "Output:-2 "},
         "-2 "},
        {"1", "0", "4", "No Solution", {}, kKept},
        {"-1", "0", "-4", "No Solution", {}, kKept},
        // The sign test reads an expression's value, not the number it begins with.
        {"1-3", "0", "2", ", 1, -1",
         {"Entered (QE:1): sqrt((-1)*2/(1-3))", "Output:1 ", "Entered (QE:2): (-1)*sqrt((-1)*2/(1-3))",
          "Output:-1 "},
         "-1 "},
        // c zero.
        {"1", "5", "", ", 0, -5",
         {"Entered (QE:1): 0", "Output:0 ", "Entered (QE:1): (-1)*5/1", "Output:-5 "}, "-5 "},
        // Two or three zero.
        {"", "", "5", "No Solution", {}, kKept},
        {"", "", "", "No Solution, 0", {"Entered (QE:1): 0", "Output:0 "}, "0 "},
        {"", "2", "0", ", 0, 0", {"Entered (QE): -1*0/2", "Output:0 ", "Entered (QE:1): 0", "Output:0 "}, "0 "},
        {"1", "", "", ", 0",
         {"Entered (QE:1): sqrt((-1)*/1)", "ERROR: Syntax does not make sense.",
          "Entered (QE:2): (-1)*sqrt((-1)*/1)", "ERROR: Syntax does not make sense.", "Entered (QE:1): 0",
          "Output:0 "},
         "0 "},
        // An expression is one operand: x^2 - 2x + 1 = 0.
        {"1", "1-3", "1", ", 1, 1",
         bothRootsLogged("((-1)*(1-3)±sqrt(((1-3))^2-4*1*1))/(2*1)", "Output:1 ", "Output:1 "), "1 "},
        // A negative discriminant gives the complex pair.
        {"1", "2", "5", ", -1+2i, -1-2i",
         bothRootsLogged("((-1)*2±sqrt((2)^2-4*1*5))/(2*1)", "Output:-1+2i ", "Output:-1-2i "), "-1-2i "},
        {"-1", "2", "-5", ", 1-2i, 1+2i",
         bothRootsLogged("((-1)*2±sqrt((2)^2-4*-1*-5))/(2*-1)", "Output:1-2i ", "Output:1+2i "), "1+2i "},
        {"2", "1", "1", ", -0.25+0.6614378i, -0.25-0.6614378i",
         bothRootsLogged("((-1)*1±sqrt((1)^2-4*2*1))/(2*2)", "Output:-0.25+0.6614378i ",
                         "Output:-0.25-0.6614378i "),
         "-0.25-0.6614378i "},
        // A word: both roots fail, nothing is delivered.
        {"1", "q", "1", "", bothRootsLogged("((-1)*(q)±sqrt(((q))^2-4*1*1))/(2*1)", kUndefined, kUndefined), kKept},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("a '" + c.a + "' b '" + c.b + "' c '" + c.c + "'").toStdString());
        box.services.clipboard = kKept;
        w->unt = " m"; // an earlier conversion's unit does not follow the roots
        solveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):" + c.line);
        EXPECT_EQ(log->lines(), c.log);
        EXPECT_EQ(box.services.clipboard, c.clipboard);
        EXPECT_EQ(box.services.beeps, c.line.count(", "));
        EXPECT_FALSE(blinking(*w));
        EXPECT_EQ(w->quad, 0);
        EXPECT_EQ(w->twodim, 0);
        if (c.clipboard != kKept)
            EXPECT_EQ(w->EditField5->Text(), c.clipboard);
    }
}

TEST_F(SolverTest, QuadraticRootsFollowTheMathSetting)
{
    w->scibutton1->setValue(true);
    solveQuadratic("1", "5", "6");
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):, " + Format(-2, kMask) + ", " + Format(-3, kMask));
    EXPECT_EQ(box.services.clipboard, Format(-3, kMask) + " ");

    solveQuadratic("1", "2", "5");
    const QString p = Format(-1, kMask), q = Format(2, kMask);
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):, " + p + "+" + q + "i, " + p + "-" + q + "i");
    EXPECT_EQ(log->lines().at(3), "Output:" + p + "-" + q + "i ");
}

TEST_F(SolverTest, QuadraticSmallRootKeepsItsDigits)
{
    // Where -b and the square root nearly cancel, that root is run as 2c over
    // the other root's numerator; the other root keeps the formula.
    struct Case {
        QString a, b, c;
        QString line;
        QStringList entered; // the two root texts of the log
    } cases[] = {
        {"1", "100000000", "1", ", -1e-8, -1e+8",
         {"(2*1)/((-1)*100000000-sqrt((100000000)^2-4*1*1))", "((-1)*100000000-sqrt((100000000)^2-4*1*1))/(2*1)"}},
        {"1", "-100000000", "1", ", 1e+8, 1e-8",
         {"((-1)*-100000000+sqrt((-100000000)^2-4*1*1))/(2*1)",
          "(2*1)/((-1)*-100000000+sqrt((-100000000)^2-4*1*1))"}},
        {"1e-8", "1", "1e-8", ", -1e-8, -1e+8",
         {"(2*1e-8)/((-1)*1-sqrt((1)^2-4*1e-8*1e-8))", "((-1)*1-sqrt((1)^2-4*1e-8*1e-8))/(2*1e-8)"}},
        // Roots of opposite signs: x^2 + 1000 x - 1.
        {"1", "1000", "-1", ", 0.000999999, -1000.001",
         {"(2*-1)/((-1)*1000-sqrt((1000)^2-4*1*-1))", "((-1)*1000-sqrt((1000)^2-4*1*-1))/(2*1)"}},
        {"-2", "-300", "0.5", ", -150.0017, 0.001666648",
         {"((-1)*-300+sqrt((-300)^2-4*-2*0.5))/(2*-2)", "(2*0.5)/((-1)*-300+sqrt((-300)^2-4*-2*0.5))"}},
        // Little of b cancels: the formula as it is (x^2 - 3x + 2, 2x^2 + x - 1).
        {"1", "-3", "2", ", 2, 1", bothSigns("((-1)*-3±sqrt((-3)^2-4*1*2))/(2*1)")},
        {"2", "1", "-1", ", 0.5, -1", bothSigns("((-1)*1±sqrt((1)^2-4*2*-1))/(2*2)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("a '" + c.a + "' b '" + c.b + "' c '" + c.c + "'").toStdString());
        solveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):" + c.line);
        const QStringList lines = log->lines();
        ASSERT_EQ(lines.size(), 4) << lines.join("|").toStdString();
        EXPECT_EQ(lines[0], kRootLabel + c.entered[0]);
        EXPECT_EQ(lines[2], kRootLabel + c.entered[1]);
        EXPECT_EQ(box.services.beeps, 2);
    }
}

TEST_F(SolverTest, QuadraticBeyondTheRangeOfTheSquares)
{
    // Where b^2 or 4ac would leave the range of a double, the roots are still
    // those of the coefficients typed, and each root text of the log is
    // followed by its root.
    struct Case {
        QString a, b, c;
        QString line;
        QStringList entered; // the two root texts of the log, where the case states them
    } cases[] = {
        // b^2 and 4ac below the smallest normal double: they were 0.
        {"1e-170", "-3e-170", "2e-170", ", 2, 1", {}},
        // Beyond the largest: they were INF.
        {"1e170", "-3e170", "2e170", ", 2, 1", {}},
        {"1", "1e200", "1", ", -1e-200, -1e+200", {}},
        // b^2 in range, but 2c of the cancellation-free text beyond it.
        {"1e-10", "1e154", "1e308", ", -1e+154, -1e+164", {}},
        // An expression as a coefficient.
        {"1e170", "-3e170", "1e170*2", ", 2, 1", {}},
        // Out of range only where it does not matter: the texts as they are.
        {"1", "1e-170", "-1", ", 1, -1", bothSigns("((-1)*1e-170±sqrt((1e-170)^2-4*1*-1))/(2*1)")},
        {"1e-170", "1", "1e-170", ", -1e-170, -1e+170",
         {"(2*1e-170)/((-1)*1-sqrt((1)^2-4*1e-170*1e-170))", "((-1)*1-sqrt((1)^2-4*1e-170*1e-170))/(2*1e-170)"}},
        {"1e-150", "3e-150", "2e-150", ", -1, -2",
         bothSigns("((-1)*3e-150±sqrt((3e-150)^2-4*1e-150*2e-150))/(2*1e-150)")},
        // 2c beyond the range, but no root text holds it.
        {"-0.01", "1e153", "1e308", ", -6.18034e+154, 1.618034e+155",
         bothSigns("((-1)*1e153±sqrt((1e153)^2-4*-0.01*1e308))/(2*-0.01)")},
        {"1e150", "3e150", "2e150", ", -1, -2", bothSigns("((-1)*3e150±sqrt((3e150)^2-4*1e150*2e150))/(2*1e150)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(("a '" + c.a + "' b '" + c.b + "' c '" + c.c + "'").toStdString());
        solveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):" + c.line);
        const QStringList roots = c.line.split(", ").mid(1);
        const QStringList lines = log->lines();
        ASSERT_EQ(lines.size(), 4) << lines.join("|").toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(lines[2 * i].startsWith(kRootLabel)) << lines[2 * i].toStdString();
            if (!c.entered.isEmpty())
                EXPECT_EQ(lines[2 * i], kRootLabel + c.entered[i]);
            EXPECT_EQ(lines[2 * i + 1], "Output:" + roots[i] + " ");
        }
    }
}

// Roots of a x^2 + b x + c = 0 to long-double precision, in the solver's
// order: (-b + sqrt(D)) / 2a first. Complex roots as real and imaginary part.
struct ReferenceRoots {
    bool complex = false;
    long double r1 = 0, r2 = 0; // real roots, or real part and imaginary part of the first
};

ReferenceRoots referenceRoots(double a, double b, double c)
{
    const long double A = a, B = b, C = c;
    const long double D = B * B - 4.0L * A * C;
    ReferenceRoots r;
    if (D < 0) {
        r.complex = true;
        r.r1 = -B / (2.0L * A);
        r.r2 = std::sqrt(-D) / (2.0L * A);
        return r;
    }
    // Each root from the sum that does not cancel.
    const long double s = std::sqrt(D);
    if (B >= 0) {
        r.r1 = 2.0L * C / (-B - s);
        r.r2 = (-B - s) / (2.0L * A);
    } else {
        r.r1 = (-B + s) / (2.0L * A);
        r.r2 = 2.0L * C / (-B + s);
    }
    return r;
}

// Whether a number shown with the scientific mask (fifteen significant
// digits) agrees with the reference to its last digit.
::testing::AssertionResult agreesToTheDigitsShown(const QString &shown, long double ref)
{
    const long double value = ParseDecimal(shown.toStdString());
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(ref))) - 14);
    if (std::fabs(value - ref) <= unit)
        return ::testing::AssertionSuccess();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.20Lg", ref);
    return ::testing::AssertionFailure() << shown.toStdString() << " vs the reference " << buf;
}

TEST_F(SolverTest, QuadraticRootsAgreeWithALongDoubleReference)
{
    w->scibutton1->setValue(true);
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto sign = [&] { return unit(gen) < 0.5 ? -1.0 : 1.0; };
    const auto magnitude = [&](double lo, double hi) { return std::pow(10.0, lo + (hi - lo) * unit(gen)); };
    const auto text = [](double v) { return QString::number(v, 'g', 17); };
    static const QRegularExpression complexRoot(R"(^([+-]?[0-9.]+e[+-][0-9]+)([+-][0-9.]+e[+-][0-9]+)i$)");

    // Quadratics with b^2 > 1e6 |4ac|, for b > 0 and for b < 0.
    int cases = 0, farApart[2] = {0, 0};
    while (cases < 400) {
        const double a = sign() * magnitude(-3, 3), b = sign() * magnitude(-3, 3);
        // The ratio b^2 / |4ac| from complex roots far apart to b^2 >> |4ac|.
        const double ratio = magnitude(-4, 18);
        const double acSign = sign();
        // Nearly double roots lose digits in the discriminant itself, in
        // every formula: they are no case for the root texts.
        if (acSign > 0 && ratio > 2.0 / 3 && ratio < 2)
            continue;
        const double c = acSign * (a > 0 ? 1 : -1) * b * b / (4 * std::fabs(a) * ratio);
        ++cases;
        if (ratio > 1e6)
            ++farApart[b > 0];

        SCOPED_TRACE(("a " + text(a) + " b " + text(b) + " c " + text(c)).toStdString());
        solveQuadratic(text(a), text(b), text(c));
        const QStringList roots = w->EditField9->Text().split(", ").mid(1);
        ASSERT_EQ(roots.size(), 2) << w->EditField9->Text().toStdString();
        const ReferenceRoots ref = referenceRoots(a, b, c);
        if (ref.complex) {
            const QRegularExpressionMatch m1 = complexRoot.match(roots[0]), m2 = complexRoot.match(roots[1]);
            ASSERT_TRUE(m1.hasMatch() && m2.hasMatch()) << w->EditField9->Text().toStdString();
            EXPECT_EQ(m1.captured(1), m2.captured(1));
            EXPECT_TRUE(agreesToTheDigitsShown(m1.captured(1), ref.r1));
            EXPECT_TRUE(agreesToTheDigitsShown(m1.captured(2), ref.r2));
            EXPECT_TRUE(agreesToTheDigitsShown(m2.captured(2), -ref.r2));
        } else {
            EXPECT_TRUE(agreesToTheDigitsShown(roots[0], ref.r1));
            EXPECT_TRUE(agreesToTheDigitsShown(roots[1], ref.r2));
        }
    }
    // The table holds plenty of quadratics whose small root cancels badly.
    EXPECT_GT(farApart[0], 50);
    EXPECT_GT(farApart[1], 50);
}

TEST_F(SolverTest, QuadraticRootsBeyondTheRangeOfTheSquaresAgreeWithALongDoubleReference)
{
    // The reference squares in long double, which must reach beyond a double.
    if (std::numeric_limits<long double>::max_exponent <= std::numeric_limits<double>::max_exponent)
        GTEST_SKIP() << "long double has the range of a double here";
    w->scibutton1->setValue(true);
    std::mt19937_64 gen(20240927);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto sign = [&] { return unit(gen) < 0.5 ? -1.0 : 1.0; };
    const auto magnitude = [&](double lo, double hi) { return std::pow(10.0, lo + (hi - lo) * unit(gen)); };
    const auto text = [](double v) { return QString::number(v, 'g', 17); };
    static const QRegularExpression complexRoot(R"(^([+-]?[0-9.]+e[+-][0-9]+)([+-][0-9.]+e[+-][0-9]+)i$)");

    // Quadratics of moderate roots whose coefficients are all huge or all
    // tiny, so that b^2 or 4ac leaves the range of a double.
    int cases = 0;
    while (cases < 200) {
        const double a0 = sign() * magnitude(-3, 3), b0 = sign() * magnitude(-3, 3);
        const double ratio = magnitude(-4, 12);
        const double acSign = sign();
        if (acSign > 0 && ratio > 2.0 / 3 && ratio < 2)
            continue;
        const double c0 = acSign * (a0 > 0 ? 1 : -1) * b0 * b0 / (4 * std::fabs(a0) * ratio);
        const double scale = std::pow(10.0, sign() * (160 + 120 * unit(gen)));
        const double a = a0 * scale, b = b0 * scale, c = c0 * scale;
        const long double B2 = (long double)b * b, AC4 = std::fabs(4.0L * a * c);
        const long double larger = std::max(B2, AC4);
        ASSERT_TRUE(larger > std::numeric_limits<double>::max() || larger < std::numeric_limits<double>::min());
        ++cases;

        SCOPED_TRACE(("a " + text(a) + " b " + text(b) + " c " + text(c)).toStdString());
        solveQuadratic(text(a), text(b), text(c));
        const QStringList roots = w->EditField9->Text().split(", ").mid(1);
        ASSERT_EQ(roots.size(), 2) << w->EditField9->Text().toStdString();
        const ReferenceRoots ref = referenceRoots(a, b, c);
        if (ref.complex) {
            const QRegularExpressionMatch m1 = complexRoot.match(roots[0]), m2 = complexRoot.match(roots[1]);
            ASSERT_TRUE(m1.hasMatch() && m2.hasMatch()) << w->EditField9->Text().toStdString();
            EXPECT_TRUE(agreesToTheDigitsShown(m1.captured(1), ref.r1));
            EXPECT_TRUE(agreesToTheDigitsShown(m1.captured(2), ref.r2));
            EXPECT_TRUE(agreesToTheDigitsShown(m2.captured(2), -ref.r2));
        } else {
            EXPECT_TRUE(agreesToTheDigitsShown(roots[0], ref.r1));
            EXPECT_TRUE(agreesToTheDigitsShown(roots[1], ref.r2));
        }
    }
}

TEST_F(SolverTest, QuadraticAnswerLineGrowsUntilACoefficientChanges)
{
    solveQuadratic("1", "5", "6");
    w->PushButton41->Push();
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):, -2, -3, -2, -3");

    solveQuadratic("1", "0", "4");
    w->PushButton41->Push();
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):No SolutionNo Solution");

    // The user's own text on the line stays; the next press appends to it.
    w->EditField9->setText("mine");
    w->PushButton41->Push();
    EXPECT_EQ(w->EditField9->Text(), "mineNo Solution");

    for (TextField *f : {w->EditA, w->EditB, w->EditC}) {
        w->EditField9->setText("Solutions(x1,x2):, 1");
        f->setText(f->Text() + "1");
        EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):");
    }
}

TEST_F(SolverTest, QuadraticPressWithoutRootsClearsALeftoverFlag)
{
    w->quad = 1;
    solveQuadratic("1", "0", "4");
    EXPECT_EQ(w->quad, 0);
    // The next calculation is the user's own again: it blinks and stays off
    // the solver's line.
    w->EditField1->setText("1+1");
    w->PushButton1->Push();
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):No Solution");
    EXPECT_TRUE(blinking(*w));
}

TEST_F(SolverTest, PairWorkedExample)
{
    w->BevelButton1->setCaption("Convert");
    solvePair({"1", "1", "5", "1", "-1", "1"});
    EXPECT_EQ(log->lines(), (QStringList{"**Begin 2 linear equation calculations", "Entered: 1*-1-1*1", "Output:-2 ",
                                         "Entered (2Dx): (-1*5-1*1)/(1*-1-1*1)", "Output:3 ",
                                         "Entered (2Dy): (1*1-5*1)/(1*-1-1*1)", "Output:2 ",
                                         "****End 2 linear equation calculations"}));
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):, 3, 2");
    EXPECT_EQ(w->BevelButton1->Caption(), "Solve");
    EXPECT_EQ(box.services.beeps, 3);
    EXPECT_TRUE(blinking(*w)); // the determinant's answer
    EXPECT_EQ(box.services.clipboard, "2 ");
    EXPECT_EQ(w->EditField5->Text(), "2 ");
    EXPECT_EQ(w->EditField4->Text(), "1*-1-1*1");
    EXPECT_EQ(w->twodim, 0);

    // Without a key press in between, the next press appends.
    w->PushButton45->Push();
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):, 3, 2, 3, 2");
}

TEST_F(SolverTest, PairOutcomes)
{
    const QString begin = "**Begin 2 linear equation calculations";
    const QString end = "****End 2 linear equation calculations";
    struct Case {
        QStringList fields;
        QString line; // after the reset text
        QStringList log;
    } cases[] = {
        {{"1", "2", "3", "2", "4", "6"}, " No Solution",
         {begin, "Entered: 1*4-2*2", "Output:0 ", "No Unique Solution", end}},
        {{"", "", "", "", "", ""}, " No Solution", {begin, "Entered: 0*0-0*0", "Output:0 ", "No Unique Solution", end}},
        // Zero within rounding: 1.1*1.1 - 1.21*1 is 2.2e-16 in doubles.
        {{"1.1", "1.21", "1", "1", "1.1", "2"}, " No Solution",
         {begin, "Entered: 1.1*1.1-1.21*1", "Output:2.220446e-16 ", "No Unique Solution", end}},
        // A negative coefficient right after an operator.
        {{"2", "-1", "3", "3", "4", "10"}, ", 2, 1",
         {begin, "Entered: 2*4--1*3", "Output:11 ", "Entered (2Dx): (4*3-10*-1)/(2*4--1*3)", "Output:2 ",
          "Entered (2Dy): (2*10-3*3)/(2*4--1*3)", "Output:1 ", end}},
        // b empty: 2 X = 4 and X + 3 Y = 5 still have their Y.
        {{"2", "", "4", "1", "3", "5"}, ", 2, 1",
         {begin, "Entered: 2*3-0*1", "Output:6 ", "Entered (2Dx): (3*4-5*0)/(2*3-0*1)", "Output:2 ",
          "Entered (2Dy): (2*5-4*1)/(2*3-0*1)", "Output:1 ", end}},
        // Expressions are prepared like the determinant: degrees, and one operand each.
        {{"sin(30)", "1", "2", "1", "-1", "1"}, ", 2, 1", {}},
        {{"1", "4-3", "5", "1", "-1", "1"}, ", 3, 2", {}},
        // A determinant the engine rejects: no X, no Y, no earlier answer read.
        {{"q", "1", "5", "1", "-1", "1"}, "",
         {begin, "Entered: (q)*-1-1*1", "ERROR: Undefined identifier.", end}},
        {{"1", " ", "5", "1", "-1", "1"}, "",
         {begin, "Entered: 1*-1-( )*1", "ERROR: Syntax does not make sense.", end}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fields.join(" | ").toStdString());
        w->BevelButton1->setCaption("Physical Data");
        w->EditField5->setText("7 ");
        solvePair(c.fields);
        EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):" + c.line);
        if (!c.log.isEmpty())
            EXPECT_EQ(log->lines(), c.log);
        EXPECT_EQ(log->lines().first(), begin);
        EXPECT_EQ(log->lines().last(), end);
        EXPECT_EQ(w->BevelButton1->Caption(), "Solve");
        EXPECT_EQ(w->quad, 0);
        EXPECT_EQ(w->twodim, 0);
    }
}

TEST_F(SolverTest, PairAnswersFollowTheMathSetting)
{
    // The determinant is read back from its scientific form too.
    w->scibutton1->setValue(true);
    solvePair({"1", "1", "5", "1", "-1", "1"});
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):, " + Format(3, kMask) + ", " + Format(2, kMask));
    EXPECT_EQ(log->lines().at(2), "Output:" + Format(-2, kMask) + " ");

    solvePair({"1.1", "1.21", "1", "1", "1.1", "2"});
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y): No Solution");
}

TEST_F(SolverTest, PairWithAColonInACoefficient)
{
    // The "=" key reads the determinant text as a formula and its values; the
    // unknowns' texts, holding the colon, are rejected.
    solvePair({"x:2", "1", "5", "1", "-1", "1"});
    const QStringList lines = log->lines();
    ASSERT_EQ(lines.size(), 8) << lines.join("|").toStdString();
    EXPECT_EQ(lines[1], "Entered: (2)*-1-1*1");
    EXPECT_EQ(lines[2], "Output:-3 ");
    EXPECT_TRUE(lines[4].startsWith("ERROR: "));
    EXPECT_TRUE(lines[6].startsWith("ERROR: "));
    EXPECT_EQ(w->EditField4->Text(), "(x:");
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
    EXPECT_EQ(w->twodim, 0);
}

TEST_F(SolverTest, PairAnswerLineResetsOnKeyPresses)
{
    for (TextField *f : {w->A1, w->B1, w->C1, w->D2, w->E2, w->F2}) {
        SCOPED_TRACE(f->objectName().toStdString());
        w->TextField2->setText("Solutions(X,Y):, 3, 2");
        f->setText("1");
        EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):, 3, 2"); // no key, no reset
        pressKey(f, Qt::Key_End, QString());
        EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
        EXPECT_EQ(f->Text(), "1");
        w->TextField2->setText("Solutions(X,Y):, 3, 2");
        pressKey(f, Qt::Key_2, "2");
        EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
        EXPECT_EQ(f->Text(), "12"); // the key still reaches the field
    }
}

} // namespace
