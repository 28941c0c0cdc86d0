// The expression runner ("RUN") and answer delivery: the script it builds, the
// answer on the clipboard, in the answer field and the log, the blink, the
// beep, the solvers' routing, and the error lines.
#include "fakes.h"
#include "platform/folders.h"
#include "query/evalit.h"
#include "query/runner.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "timing.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

// Each test gets its own sandbox and the window from Window1::instance(), set to a known rest
// state, so that answer delivery can be checked against fixed "before" values.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pictures of our own, so the blink can be told from the rest state.
        const QString res = box.path("res");
        // Two solid 8×8 pictures, white and red, so that target() and target2() differ and
        // blinking() can tell the swapped picture from the rest one; they are written in PNG
        // format under the .gif names the resources are looked up by.
        QImage a(8, 8, QImage::Format_RGB32), b(8, 8, QImage::Format_RGB32);
        a.fill(Qt::white);
        b.fill(Qt::red);
        ASSERT_TRUE(a.save(res + "/target.gif", "PNG"));
        ASSERT_TRUE(b.save(res + "/target2.gif", "PNG"));
        folders::setOverride(folders::Kind::Resources, res);
        // Pictures are kept once loaded, so the cache is cleared after the override to make them
        // come from this folder.
        resetResourceCache();

        reset();
    }
    // Also called at the start of each routed-answer case, because every run changes the
    // clipboard, the fields, the beep count and the picture that expectUndelivered compares
    // against.
    void reset()
    {
        w = &Window1::instance();
        w->normbutton->setValue(true);
        w->ImageWell1->setImage(target());
        w->Timer1->setMode(0);
        // The unit is appended to every delivered answer, so with " " an answer of 5 is delivered
        // as "5 ".
        w->unt = " ";
        w->quad = 0;
        w->twodim = 0;
        w->EditField5->setText("earlier");
        w->EditField9->setText("Solutions(x1,x2):");
        w->TextField2->setText("Solutions(X,Y):");
        w->EditField2->setText("");
        box.services.clipboard = "before";
        box.services.beeps = 0;
    }
    void TearDown() override
    {
        // Deletes the window and clears the cache again, so that neither this window nor this
        // test's pictures are carried into the next test.
        delete Window1::existing();
        resetResourceCache();
    }

    void run(const QString &expr)
    {
        w->EditField1->setText(expr);
        w->PushButton1->Push();
    }
    QStringList logLines() const
    {
        // Each log entry ends with a newline, so splitting leaves an empty last string, which is
        // dropped: "Output:5 \n" gives {"Output:5 ", ""}, then {"Output:5 "}.
        QStringList l = w->EditField2->Text().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    // Both conditions are needed: when the timer ends the blink, the picture goes back to target()
    // and the mode to 0.
    bool blinking() const { return w->ImageWell1->Image() == target2() && w->Timer1->Mode() == 1; }
    // Nothing of the answer delivery happened.
    void expectUndelivered()
    {
        EXPECT_EQ(box.services.clipboard, "before");
        EXPECT_EQ(w->EditField5->Text(), "earlier");
        EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):");
        EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
        EXPECT_EQ(box.services.beeps, 0);
        EXPECT_FALSE(blinking());
    }

    Sandbox box;
    Window1 *w = nullptr;
};

TEST(RunnerSource, IsTheThreeLineScript)
{
    // The mask is put into Format(...) as given; an empty expression still gives the three lines,
    // with nothing after "x = ".
    const QString fmt = "\"0.0#############e+##\"";
    EXPECT_EQ(query::runnerSource(QStringLiteral("2+3"), false, fmt).toString(), "Dim x As double\nx = 2+3\nprint Str(x)");
    EXPECT_EQ(query::runnerSource(QStringLiteral("2+3"), true, fmt).toString(),
              "Dim x As double\nx = 2+3\nprint Format(x,\"0.0#############e+##\")");
    EXPECT_EQ(query::runnerSource(QString(), false, fmt).toString(), "Dim x As double\nx = \nprint Str(x)");
}

TEST_F(RunnerTest, DeliversTheAnswerEverywhereWithTheUnit)
{
    // If either picture failed to load, both could be null and equal, and blinking() could not
    // tell the two states apart.
    ASSERT_TRUE(target() && target2() && target() != target2());
    run("2+3");
    EXPECT_EQ(box.services.clipboard, "5 ");
    EXPECT_EQ(w->EditField5->Text(), "5 ");
    EXPECT_EQ(logLines(), QStringList{"Output:5 "});
    EXPECT_EQ(box.services.beeps, 1);
    EXPECT_TRUE(blinking());
    EXPECT_EQ(w->Timer1->Period(), 1000);
    // Solver lines are only for routed answers.
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):");
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");

    // A conversion's unit goes with the answer; the scientific format prints
    // with the mask.
    w->unt = " m";
    w->scibutton1->setValue(true);
    run("5*0.3048");
    // 5*0.3048 is 1.524; the mask prints it as mantissa 1.524 with exponent +0, followed by the
    // unit " m".
    EXPECT_EQ(box.services.clipboard, "1.524e+0 m");
    EXPECT_EQ(w->EditField5->Text(), "1.524e+0 m");
    EXPECT_EQ(logLines().last(), "Output:1.524e+0 m");
}

TEST_F(RunnerTest, BlinkEndsWithTheTimer)
{
    run("1");
    ASSERT_TRUE(blinking());
    // The timer really fires, once, after its period.
    QEventLoop loop;
    // Waits 1500 ms against the 1000 ms period, so the event loop runs long enough for the timer
    // to fire once.
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(w->ImageWell1->Image(), target());
    EXPECT_EQ(w->Timer1->Mode(), 0);
    EXPECT_EQ(w->Timer1->Period(), 1000);
}

TEST_F(RunnerTest, SolverAnswersAreRoutedToTheirLine)
{
    // quad 1 appends ", 4" to EditField9 and twodim 1 appends it to TextField2, with quad taking
    // precedence when both are 1; quad 2 routes nowhere and the answer blinks as usual.
    struct Case {
        int quad, twodim;
        QString line9, line2;
    } cases[] = {
        {1, 0, "Solutions(x1,x2):, 4", "Solutions(X,Y):"},
        {0, 1, "Solutions(x1,x2):", "Solutions(X,Y):, 4"},
        {1, 1, "Solutions(x1,x2):, 4", "Solutions(X,Y):"},
        {2, 0, "Solutions(x1,x2):", "Solutions(X,Y):"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "quad " << c.quad << " twodim " << c.twodim);
        reset();
        w->quad = c.quad;
        w->twodim = c.twodim;
        run("2*2");
        EXPECT_EQ(w->EditField9->Text(), c.line9);
        EXPECT_EQ(w->TextField2->Text(), c.line2);
        // Still delivered with the unit everywhere else; no blink when routed.
        EXPECT_EQ(box.services.clipboard, "4 ");
        EXPECT_EQ(w->EditField5->Text(), "4 ");
        EXPECT_EQ(logLines(), QStringList{"Output:4 "});
        EXPECT_EQ(box.services.beeps, 1);
        EXPECT_EQ(blinking(), c.quad != 1 && c.twodim != 1);
        // The flags are cleared after every run, so each one routes a single answer.
        EXPECT_EQ(w->quad, 0);
        EXPECT_EQ(w->twodim, 0);
    }
}

TEST_F(RunnerTest, FailedSolverRunDoesNotCaptureTheNextAnswer)
{
    // The failing runs clear the flags as well, so the following "1+1" is not routed and blinks.
    w->quad = 1;
    run("2+");
    EXPECT_EQ(w->quad, 0);
    w->twodim = 1;
    run("sqrt(");
    EXPECT_EQ(w->twodim, 0);
    expectUndelivered();
    run("1+1");
    EXPECT_EQ(w->EditField9->Text(), "Solutions(x1,x2):");
    EXPECT_EQ(w->TextField2->Text(), "Solutions(X,Y):");
    EXPECT_TRUE(blinking());
}

TEST_F(RunnerTest, CompileErrorsLogTheTableMessageOnly)
{
    // An empty expression, an em dash and a trailing "!" all give the syntax message; only the
    // table text is logged, with no line number, and the unit is left as it was.
    struct Case {
        QString expr, line;
    } cases[] = {
        {"2+", "ERROR: Syntax does not make sense."},
        {"foo(1)", "ERROR: Undefined identifier."},
        {"", "ERROR: Syntax does not make sense."},
        {"2" + QString(QChar(0x2014)) + "1", "ERROR: Syntax does not make sense."},
        {"5!", "ERROR: Syntax does not make sense."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expr.toStdString());
        w->EditField2->setText("");
        w->unt = " m";
        run(c.expr);
        EXPECT_EQ(logLines(), QStringList{c.line});
        expectUndelivered();
        EXPECT_EQ(w->unt, " m");
    }
}

TEST_F(RunnerTest, ErrorEventsUseOnlyTheErrorNumber)
{
    // The message is chosen by error number alone: 11 and 42 map to table text, while 36, 0 and -3
    // give "unknown error". The engine's own text and line are ignored, and a runtime error logs a
    // fixed line. Each of these lines appears in the window's log.
    EvalIt script;
    script.Event_CompilerError(2, 11, "whatever the engine says");
    script.Event_CompilerError(1, 36, "x");
    script.Event_CompilerError(1, 42, "x");
    script.Event_CompilerError(1, 0, "x");
    script.Event_CompilerError(1, -3, "x");
    script.Event_RuntimeError(3, "out of memory");
    EXPECT_EQ(logLines(), (QStringList{"ERROR: Undefined identifier.", "ERROR: unknown error",
                                       "ERROR: Can't use 'Super' keyword in a class that has no parent.",
                                       "ERROR: unknown error", "ERROR: unknown error", "ERROR: 109"}));
    expectUndelivered();
}

TEST_F(RunnerTest, RunLeavesTheEqualsKeyEnabled)
{
    for (const QString expr : {"1+1", "1+"}) {
        // The button is disabled first, so the check fails unless running enables it again, after
        // both a good and a failing expression.
        w->PushButton40->setEnabled(false);
        run(expr);
        EXPECT_TRUE(w->PushButton40->isEnabled()) << expr.toStdString();
    }
}

// Each at a cost in proportion to the text: within twice copying and
// scanning the same text (a fifth to a quarter of it here).
TEST_F(RunnerTest, HugeExpressionsFailInLinearTime)
{
    // A million digits, deep parentheses, a long run of signs, and a half-million-digit argument:
    // each one must fail with exactly one "ERROR: " line and deliver nothing.
    const QString texts[] = {
        QString(1'000'000, u'9'),
        QString(100'000, u'(') + "1",
        QString(100'000, u'-') + "1",
        "sqrt(" + QString(500'000, u'1') + ")",
    };
    for (const QString &text : texts) {
        w->EditField2->setText("");
        run(text);
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().startsWith("ERROR: ")) << lines.first().toStdString();
        expectUndelivered();
        // Times the run against copying and scanning the same text, allowing a factor of 2.0, and
        // labels it with the first 20 characters; the log is cleared before each timed run so that
        // its growth does not count.
        const auto a = velarnix_timing::againstCopyAndScan({"running " + text.left(20).toStdString(), 2.0}, text,
                                                           [&](const QString &s) {
                                                               w->EditField2->setText("");
                                                               run(s);
                                                           });
        EXPECT_TRUE(a.within()) << a;
    }
}

} // namespace
