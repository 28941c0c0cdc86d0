// The script engine: the three-line script of the expression runner, its
// arithmetic, and its refusals with compile error numbers.
#include "platform/scriptengine.h"
#include "allocations.h"
#include "platform/text.h"
#include "timing.h"

#include <gtest/gtest.h>

using vx::ScriptEngine;

namespace {

struct Event {
    enum Kind { Print, CompilerError, RuntimeError } kind;
    QString text;
    int line = 0;
    int number = 0;
};

// Records every event it receives.
class Recorder : public ScriptEngine
{
public:
    std::vector<Event> events;
    void Event_Print(const QString &msg) override { events.push_back({Event::Print, msg}); }
    void Event_CompilerError(int line, int errorNumber, const QString &errorMsg) override
    {
        events.push_back({Event::CompilerError, errorMsg, line, errorNumber});
    }
    void Event_RuntimeError(int line, const QString &error) override
    {
        events.push_back({Event::RuntimeError, error, line});
    }
};

// The script exactly as the expression runner writes it.
QString script(const QString &expr, bool scientific = false)
{
    const QString eol = vx::EndOfLine();
    return "Dim x As double" + eol + "x = " + expr + eol
           + (scientific ? QStringLiteral("print Format(x,\"0.0#############e+##\")") : QStringLiteral("print Str(x)"));
}

Event runSource(const QString &source)
{
    Recorder r;
    r.Reset();
    r.Source = source;
    r.Run();
    EXPECT_EQ(r.events.size(), 1u) << "one event per run: " << source.left(200).toStdString();
    return r.events.empty() ? Event{Event::RuntimeError, "no event"} : r.events.front();
}

Event run(const QString &expr, bool scientific = false) { return runSource(script(expr, scientific)); }

TEST(ScriptEngine, EvaluatesTheExpressionsThePagesBuild)
{
    struct Case {
        const char *expr, *printed;
    } cases[] = {
        {"2+3", "5"},
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"7-2-1", "4"},
        {"8/2/2", "2"},
        {"10/4", "2.5"},
        {"2^3^2", "64"},   // ^ is left-associative
        {"-2^2", "-4"},    // ^ binds tighter than the sign
        {"2^-1", "0.5"},
        {"(-2)^2", "4"},
        {"4*1*-6", "-24"},
        {"--3", "3"},
        {"+3", "3"},
        {"2--3", "5"},
        {"1e3", "1000"},
        {"1.5E-3", "0.0015"},
        {"2e+2", "200"},
        {".5", "0.5"},
        {"5.", "5"},
        {" 2 + 3 ", "5"},
        {"\t2*3", "6"},
        {"12*0.3048", "3.6576"},
        {"5*(0.0174533 )", "0.0872665"},
        {"6^2/360", "0.1"},
        {"3^2+1", "10"},
        {"sqrt(3^2+4^2)", "5"},
        {"((-1)*5+sqrt((5)^2-4*1*6))/(2*1)", "-2"},
        {"((-1)*5-sqrt((5)^2-4*1*6))/(2*1)", "-3"},
        {"sqrt((-1)*-4/1)", "2"},
        {"(-1)*sqrt((-1)*-4/1)", "-2"},
        {"-1*-6/2", "3"},
        {"(-1)*5/1", "-5"},
        {"(100-32)/1.8", "37.77778"},
        {"2*sin((3.1415926535897932384626433832795/180)*30)", "1"},
        {"(180/3.1415926535897932384626433832795)*Asin(1)", "90"},
        {"0.4342945*log(100)", "2"},
        {"SQRT(16)", "4"},
        {"Sin(0)", "0"},
        {"COS(0)", "1"},
        {"tan(0)", "0"},
        {"ACOS(-1)", "3.141593"},
        {"atan(1)*4", "3.141593"},
        {"Exp(1)", "2.718282"},
        {"log(exp(2))", "2"},
        {"1/0", "INF"},
        {"-1/0", "-INF"},
        {"0/0", "NAN"},
        {"sqrt(-1)", "NAN"},
        {"log(0)", "-INF"},
        {"1e999", "INF"},
        {"123456789", "1.234568e+8"},
    };
    for (const Case &c : cases) {
        const Event e = run(c.expr);
        EXPECT_EQ(e.kind, Event::Print) << c.expr << " -> error " << e.number;
        EXPECT_EQ(e.text, c.printed) << c.expr;
    }
}

// Number literals are read exactly, saturating beyond the range of a double,
// and a long literal met again is not confused with a different one.
TEST(ScriptEngine, ReadsLiteralsExactlyAndSaturates)
{
    const QString pi = QStringLiteral("3.1415926535897932384626433832795");
    const QString f23 = QStringLiteral("25852016738884976640000"); // 23!
    struct Case {
        QString expr, printed;
    } cases[] = {
        {"1e400", "INF"},
        {"-1e400", "-INF"},
        {"1e-400*1e300", "0"},
        {"4.9406564584124654e-324*1e300", "4.940656e-24"}, // the smallest subnormal
        {"0.1+0.2-0.3", "5.551115e-17"},
        {pi + "-" + pi, "0"},
        {pi + "-3.1415926535897932384626433832796", "0"},
        {f23 + "/" + f23 + "+" + f23 + "/25852016738884976640001", "2"},
        {"1" + QString(299, u'0') + "/1" + QString(298, u'0'), "10"},
    };
    for (const Case &c : cases) {
        const Event e = run(c.expr);
        EXPECT_EQ(e.kind, Event::Print) << c.expr.toStdString() << " -> error " << e.number;
        EXPECT_EQ(e.text, c.printed) << c.expr.toStdString();
    }
}

TEST(ScriptEngine, ScientificPrintUsesFormat)
{
    EXPECT_EQ(run("200", true).text, "2.0e+2");
    EXPECT_EQ(run("1/3", true).text, "3.33333333333333e-1");
    EXPECT_EQ(run("-6.02e23", true).text, "-6.02e+23");
    const QString eol = vx::EndOfLine();
    EXPECT_EQ(runSource("Dim x As double" + eol + "x = 3.14159" + eol + "print Format(x, \"0.00\")").text, "3.14");
    // "" inside a string literal is one quote.
    EXPECT_EQ(runSource("Dim x As double" + eol + "x = 5" + eol + "print Format(x, \"\"\"#\"\"\")").text, "\"5\"");
}

TEST(ScriptEngine, AcceptsKeywordsInAnyCaseAndEveryLineEnding)
{
    const char *sources[] = {
        "DIM X AS DOUBLE\nX = 1\nPRINT STR(X)",
        "dim x as Double\r\nx=1\r\nPrint Str( x )",
        "Dim x As double\rx = 1\rprint format(x,\"0\")",
        "  Dim  x\tAs double  \n  x = 1  \n  print Str(x)  ",
    };
    for (const char *s : sources) {
        const Event e = runSource(s);
        EXPECT_EQ(e.kind, Event::Print) << s;
        EXPECT_EQ(e.text, "1") << s;
    }
}

TEST(ScriptEngine, RefusesExpressionsWithTheirErrorNumbers)
{
    struct Case {
        const char *expr;
        int line, number;
    } cases[] = {
        {"", 2, 1},             // an empty expression
        {"2+", 2, 1},
        {"(2", 2, 1},
        {"2)", 2, 1},
        {"2 3", 2, 1},
        {"2(3)", 2, 1},
        {"2**3", 2, 1},
        {"2 mod 3", 2, 1},
        {"5%", 2, 1},
        {"&hFF", 2, 1},
        {"2=3", 2, 1},
        {"2,5", 2, 1},
        {"1.2.3", 2, 1},
        {"2exp(1)", 2, 1},
        {"2'note", 2, 1},
        {"\"2\"", 2, 1},
        {"2\xc3\x97" "3", 2, 1}, // a multiplication sign left in
        {"foo", 2, 11},
        {"x", 2, 11},
        {"x+y", 2, 11},
        {"e2p(2)", 2, 11},       // exp(x) after its x was replaced
        {"PI", 2, 11},
        {"Str(1)", 2, 11},
        {"sin", 2, 7},
        {"sin+1", 2, 7},
        {"sin()", 2, 7},
        {"sin(1,2)", 2, 6},
        {"2+\n3", 2, 1},         // a line break inside the expression
        {"2\n+3", 3, 1},
        {"1\nprint Str(x)", 4, 1}, // a second statement
    };
    for (const Case &c : cases) {
        const Event e = run(QString::fromUtf8(c.expr));
        EXPECT_EQ(e.kind, Event::CompilerError) << c.expr << " printed " << e.text.toStdString();
        EXPECT_EQ(e.line, c.line) << c.expr;
        EXPECT_EQ(e.number, c.number) << c.expr;
        EXPECT_EQ(e.text, ScriptEngine::ErrorMessage(c.number)) << c.expr;
    }
}

TEST(ScriptEngine, RefusesEveryOtherScript)
{
    struct Case {
        const char *source;
        int line, number;
    } cases[] = {
        {"", 1, 1},
        {"Dim x As double", 2, 1},
        {"Dim x As double\nx = 1", 3, 1},
        {"Dim x As double\nx = 1\nprint Str(x)\n", 4, 1},
        {"Dim x As double\n\nx = 1\nprint Str(x)", 2, 1},
        {"Dim x As Integer\nx = 1\nprint Str(x)", 1, 1},
        {"Dim x\nx = 1\nprint Str(x)", 1, 1},
        {"Dim x As double\ny = 1\nprint Str(x)", 2, 11},
        {"Dim x As double\nx = 1\nprint Str(y)", 3, 11},
        {"Dim x As double\nx = 1\nprint x", 3, 1},
        {"Dim x As double\nx = 1\nprint Format(x)", 3, 1},
        {"Dim x As double\nx = 1\nprint Format(x, 5)", 3, 1},
        {"Dim x As double\nx = 1\nprint Format(x, \"0.0)", 3, 1},
        {"Dim x As double\nx = 1\nprint Str(x) + 1", 3, 1},
        {"Dim x As double\nx = 1\nShell \"rm\"", 3, 1},
        {"Dim x As double\nx = 1\nprint Str(x):print Str(x)", 3, 1},
    };
    for (const Case &c : cases) {
        const Event e = runSource(c.source);
        EXPECT_EQ(e.kind, Event::CompilerError) << c.source;
        EXPECT_EQ(e.line, c.line) << c.source;
        EXPECT_EQ(e.number, c.number) << c.source;
    }
}

TEST(ScriptEngine, NestingUpToTheLimitWorksAndBeyondIsRefused)
{
    const int ok = ScriptEngine::MaxDepth - 1; // the expression itself is one level
    Event e = run(QString(ok, '(') + "1" + QString(ok, ')'));
    EXPECT_EQ(e.kind, Event::Print);
    EXPECT_EQ(e.text, "1");

    const QString deepSources[] = {
        QString(ScriptEngine::MaxDepth, '(') + "1" + QString(ScriptEngine::MaxDepth, ')'),
        QString("sqrt(").repeated(300) + "1" + QString(300, ')'),
        QString(300, '-') + "1",
        "2^" + QString(300, '-') + "1",
    };
    for (const QString &s : deepSources) {
        e = run(s);
        EXPECT_EQ(e.kind, Event::CompilerError) << s.left(20).toStdString();
        EXPECT_EQ(e.number, ScriptEngine::StackOverflow) << s.left(20).toStdString();
    }
}

// Huge inputs are refused without crashing, at a cost in proportion to their
// size: at most twice copying and scanning the same text (a fifth to a
// quarter of it here).
TEST(ScriptEngine, HugeInputsAreRefusedInLinearTimeWithoutCrashing)
{
    const struct {
        const char *what;
        QString text;
        ScriptEngine::ErrorNumber number;
    } cases[] = {
        {"a megabyte of digits", QString(1 << 20, '1'), ScriptEngine::SyntaxError},
        {"open parentheses", QString(100000, '('), ScriptEngine::StackOverflow},
        {"a nested number", QString(100000, '(') + "1" + QString(100000, ')'), ScriptEngine::StackOverflow},
    };
    const auto refuse = [](const QString &s) { run(s); };
    for (const auto &c : cases) {
        const Event e = run(c.text);
        EXPECT_EQ(e.kind, Event::CompilerError) << c.what;
        EXPECT_EQ(e.number, c.number) << c.what;
        const auto a = velarnix_timing::againstCopyAndScan({std::string(c.what) + " refused", 2.0}, c.text, refuse);
        EXPECT_TRUE(a.within()) << a;
    }
}

// Run at a cost in proportion to the text: within 12 times copying and
// scanning it (2.2 to 2.9 here). Four million terms, so that a step for every
// term that copied what came before, as a buffer grown by a fixed step does,
// would cost many times the limit. And what running it asks of the allocator
// is in proportion to the text: at most 64 bytes for each byte of it (3 here),
// where such a buffer asks for the square of the terms over the step.
TEST(ScriptEngine, LongFlatExpressionsRunInLinearTime)
{
    const QString sum = "1" + QString("+1").repeated(4'000'000);
    Event e;
    const auto a = velarnix_timing::against(
        {"a sum of 4,000,001 ones", 12.0},
        [&] { return velarnix_timing::sampleOnce(nullptr, [&] { e = run(sum); }); },
        [&] { return velarnix_timing::copyAndScan(sum); });
    EXPECT_EQ(e.kind, Event::Print);
    EXPECT_EQ(e.text, "4000001");
    EXPECT_TRUE(a.within()) << a;

    const velarnix_test::AllocationCount count;
    run(sum);
    EXPECT_TRUE(count.within("bytes asked for running the sum, against the text's", std::size_t(sum.size()) * sizeof(QChar), 64));
}

TEST(ScriptEngine, PrecompileReportsWithoutPrinting)
{
    Recorder r;
    r.Source = script("2+");
    EXPECT_FALSE(r.Precompile());
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].kind, Event::CompilerError);

    r.events.clear();
    r.Source = script("2+3");
    EXPECT_TRUE(r.Precompile());
    EXPECT_TRUE(r.events.empty());
    r.Run();
    r.Run();
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[1].text, "5");

    // A changed source is compiled again.
    r.events.clear();
    r.Source = script("2*3");
    r.Run();
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].text, "6");
}

TEST(ScriptEngine, ErrorMessagesByNumber)
{
    struct Case {
        int number;
        const char *message;
    } cases[] = {
        {1, "Syntax does not make sense."},
        {5, "The parser's internal stack has overflowed."},
        {11, "Undefined identifier."},
        {35, "An exception object required here."},
        {36, "unknown error"},
        {39, "unknown error"},
        {40, "Destructors can't have parameters."},
        {42, "Can't use 'Super' keyword in a class that has no parent."},
        {43, "unknown error"},
        {0, "unknown error"},
        {-1, "unknown error"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScriptEngine::ErrorMessage(c.number), c.message) << c.number;
}

} // namespace
