// The calculator keypad: the keys that add their text, "de", "pa" and
// "clear", on the opened main window.
#include "datafixtures.h"
#include "keys.h"
#include "timing.h"
#include "window_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <functional>

using namespace vx;
using velarnix_test::OpeningTest;

namespace {

class KeypadTest : public OpeningTest {
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        writeBothDataFiles();
        w = &open();
    }
    PushButton *key(int n) { return static_cast<PushButton *>(w->control("PushButton" + QString::number(n))); }
    // Puts text in the calculation field with the insertion point at `cursor`.
    void setField(const QString &text, int cursor)
    {
        w->EditField4->setText(text);
        QTextCursor c = w->EditField4->textCursor();
        c.setPosition(cursor);
        w->EditField4->setTextCursor(c);
    }
    int cursor() const { return w->EditField4->textCursor().position(); }

    Window1 *w = nullptr;
};

TEST_F(KeypadTest, EachAppendKeyAddsItsTextAtTheEnd)
{
    struct Case {
        int button;
        QString caption, text;
    };
    const QList<Case> cases = {
        {5, "0", "0"},         {6, "1", "1"},         {7, "2", "2"},           {8, "3", "3"},
        {9, "4", "4"},         {10, "5", "5"},        {11, "6", "6"},          {12, "7", "7"},
        {13, "8", "8"},        {14, "9", "9"},        {15, ".", "."},          {16, "+", "+"},
        {17, "-", "-"},        {18, "*", "*"},        {19, "/", "/"},          {20, "^", "^"},
        {21, "E", "E"},        {22, ")", ")"},        {23, "(", "("},          {24, "sin", "sin("},
        {25, "cos", "cos("},   {26, "tan", "tan("},   {27, "exp", "exp("},     {28, "sqr", "sqrt("},
        {29, "log", "log("},   {30, QString(QChar(0x03C0)), "PI"},             {31, "x", "x"},
        {32, ":", ":"},        {36, "y", "y"},        {37, ";", ";"},
    };
    ASSERT_EQ(cases.size(), 30);
    const QString log = w->EditField2->Text();
    w->EditField5->setText("7 ");
    box.services.clipboard = "on the clipboard";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(key(c.button)->text(), c.caption);
        key(c.button)->Push();
        // On an empty field, and after text with the insertion point at its start.
        EXPECT_EQ(w->EditField4->Text(), c.text);
        setField("2*3", 0);
        key(c.button)->Push();
        EXPECT_EQ(w->EditField4->Text(), "2*3" + c.text);
        EXPECT_EQ(cursor(), 3 + c.text.size());
        w->EditField4->setText("");
    }
    // Nothing but the calculation field changes.
    EXPECT_EQ(w->EditField2->Text(), log);
    EXPECT_EQ(w->EditField5->Text(), "7 ");
    EXPECT_EQ(box.services.clipboard, "on the clipboard");
    EXPECT_EQ(w->BevelButton1->Caption(), "Action");
    EXPECT_EQ(w->formnumber, 1);
}

TEST_F(KeypadTest, KeySequencesMakeTheFormula)
{
    struct Case {
        QList<int> keys;
        QString text;
    };
    const QList<Case> cases = {
        {{6, 21, 8}, "1E3"},                    // 1 E 3
        {{28}, "sqrt("},                        // sqr
        {{28, 38}, "sqrt"},                     // sqr de: only the parenthesis goes
        {{30}, "PI"},                           // π: two letters, never the character
        {{30, 38}, "P"},                        // π de
        {{38}, ""},                             // de on an empty field
        {{6, 38, 38, 38}, ""},                  // more de than characters
        {{23, 7, 16, 8, 22, 18, 9}, "(2+3)*4"}, // ( 2 + 3 ) * 4
        {{7, 35}, ""},                          // 2 clear
        {{35}, ""},                             // clear on an empty field
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        w->EditField4->setText("");
        for (int k : c.keys)
            key(k)->Push();
        EXPECT_EQ(w->EditField4->Text(), c.text);
        EXPECT_EQ(cursor(), c.text.size());
    }
    EXPECT_TRUE(box.services.messages.isEmpty());
}

TEST_F(KeypadTest, DeRemovesOneCharacterNotOneCodeUnit)
{
    const QString beyondBmp = QString::fromUtf8("\xF0\x9D\x9C\x8B"); // mathematical italic epsilon
    for (const QString &last : {QString(QChar(0x00D7)), QString(QChar(0x03C0)), beyondBmp}) {
        setField("2" + last, 0);
        key(38)->Push();
        EXPECT_EQ(w->EditField4->Text(), "2");
        EXPECT_EQ(cursor(), 1);
    }
}

TEST_F(KeypadTest, PaPastesAtTheInsertionPoint)
{
    struct Case {
        QString field;
        int from, to; // the selection, or the insertion point when equal
        QString clipboard, text;
        int cursorAfter;
    };
    const QList<Case> cases = {
        {"2*3", 1, 1, "(4+5)", "2(4+5)*3", 6},
        {"2*3", 0, 0, "7", "72*3", 1},
        {"2*3", 3, 3, "+1", "2*3+1", 5},
        {"2*3", 0, 1, "9", "9*3", 1},          // a selection is replaced
        {"1+", 2, 2, "2\r\n3\r4", "1+2\n3\n4", 7}, // lines as the field holds them
        {"1+", 2, 2, "", "1+", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        setField(c.field, c.from);
        QTextCursor sel = w->EditField4->textCursor();
        sel.setPosition(c.to, QTextCursor::KeepAnchor);
        w->EditField4->setTextCursor(sel);
        box.services.clipboard = c.clipboard;
        key(39)->Push();
        EXPECT_EQ(w->EditField4->Text(), c.text);
        EXPECT_EQ(cursor(), c.cursorAfter);
        EXPECT_EQ(box.services.clipboard, c.clipboard);
    }
}

// "pa" with a long line that has no blank, on the Calculate page in view,
// costs about what setting the same text into the field does, and so does
// "clear" after it: the field wraps such a line anywhere, where wrapping it
// at words would take minutes (the square of the line's length).
TEST_F(KeypadTest, ALongLineCostsWhatSettingTheTextDoes)
{
    w->show();
    w->ImageWell1_MouseDown(5, 5);
    w->TabPanel2->setValue(1);
    ASSERT_TRUE(w->EditField4->isOnScreen());
    QString text;
    while (text.size() < 3'000'000)
        text += "1+";
    text += "1";
    box.services.clipboard = text;
    const auto set = [&](const QString &t) { return [&, t] { w->EditField4->setText(t); }; };
    struct Case {
        const char *name;
        std::function<void()> before;
        int key;
        QString after;
    };
    const QList<Case> cases = {
        {"pa", set(QString()), 39, text},
        {"clear after pa", [&] { set(QString())(); key(39)->Push(); }, 35, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool right = true;
        const auto a = velarnix_timing::against(
            {c.name, 10.0},
            [&] {
                return velarnix_timing::sampleOnce(c.before, [&] { key(c.key)->Push(); },
                                                   [&] { right = right && w->EditField4->Text() == c.after; });
            },
            [&] { return velarnix_timing::sampleOnce(set(QString()), set(text)); });
        EXPECT_TRUE(right);
        EXPECT_TRUE(a.within()) << a;
    }
}

TEST_F(KeypadTest, ClearEmptiesTheFieldAndLeavesTheAnswer)
{
    w->EditField4->setText("(2+3)*4");
    w->BevelButton1->setCaption("Calculate");
    w->PushButton40->Push();
    EXPECT_EQ(w->EditField5->Text(), "20 ");
    key(35)->Push();
    EXPECT_EQ(w->EditField4->Text(), "");
    EXPECT_EQ(w->EditField5->Text(), "20 ");
    EXPECT_EQ(box.services.clipboard, "20 ");
}

TEST_F(KeypadTest, KeysWorkInEvaluateModeAndTheFormulaIsEvaluated)
{
    // Evaluate mode as the user reaches it: the expanded window's Calculate
    // page with the saved-formula list shown and "mr" disabled.
    velarnix_test::chooseMode(*w, "Evaluate");
    w->ImageWell1_MouseDown(0, 0);
    ASSERT_TRUE(velarnix_test::extrasShown(*w));
    for (int k : {23, 31, 16, 6, 22, 20, 7, 32, 8}) // ( x + 1 ) ^ 2 : 3
        key(k)->Push();
    EXPECT_EQ(w->EditField4->Text(), "(x+1)^2:3");
    w->PushButton40->Push();
    EXPECT_EQ(w->EditField5->Text(), "16 ");
    EXPECT_EQ(w->EditField4->Text(), "(x+1)^2:");
    key(38)->Push();
    key(35)->Push();
    EXPECT_EQ(w->EditField4->Text(), "");
    box.services.clipboard = "9";
    key(39)->Push();
    EXPECT_EQ(w->EditField4->Text(), "9");
}

// Whether the area shows the line that holds its insertion point: the line
// in view at the top is one the document has, and the insertion point is
// inside the area's view. The text it holds says nothing of this.
::testing::AssertionResult showsItsInsertionPoint(TextArea &a)
{
    QCoreApplication::processEvents();
    const int top = a.verticalScrollBar()->value();
    const int lines = a.document()->lineCount();
    const QTextCursor c = a.textCursor();
    const QTextBlock b = c.block();
    const int line = b.firstLineNumber() + b.layout()->lineForTextPosition(c.positionInBlock()).lineNumber();
    const QRect caret = a.cursorRect();
    const QRect view = a.viewport()->rect();
    // Text painted: dark pixels on the field's light background.
    const QImage painted = a.viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            dark += qGray(painted.pixel(x, y)) < 128;
    const bool empty = a.document()->isEmpty();
    if (top < lines && line >= top && view.contains(caret.center()) && (empty || dark > 20))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first line in view is " << top << " of " << lines
                                         << ", the insertion point on line " << line << " at y " << caret.top()
                                         << ".." << caret.bottom() << ", the view 0.." << view.bottom() << ", with " << dark
                                         << " dark pixels";
}

// Every road that shortens a formula of two lines to one, in the calculation
// field on the Calculate page, one line high: the field then shows the line
// with the insertion point, and so it does once the user types on.
TEST_F(KeypadTest, TheFieldShowsItsLineAfterAFormulaOfTwoLines)
{
    using velarnix_test::press;
    using velarnix_test::type;
    const QString twoLines = "(12345+67890)*2-sqrt(16)+98765/5+4321*3-1111+2222*7-3333";
    const QString withValues = "x*y+x^2-y/3+sqrt(x)*log(y)-x*y*2:12.5;3.25;1111111111;2222222";
    TextArea *f = nullptr;
    const auto selectAll = [&] { press(*f, QKeySequence::SelectAll); };
    struct Road {
        const char *name;
        QString formula; // typed first, then the road
        std::function<void()> road;
        QString typed; // typed after the road
        QString after; // what the field holds then
    };
    const QList<Road> roads = {
        {"a fresh field", "", [] {}, "12+34", "12+34"},
        {"Ctrl+A, Delete", twoLines, [&] { selectAll(); press(*f, Qt::Key_Delete); }, "12+34", "12+34"},
        {"Ctrl+A, Backspace", twoLines, [&] { selectAll(); press(*f, Qt::Key_Backspace); }, "12+34", "12+34"},
        {"Ctrl+A, Cut", twoLines, [&] { selectAll(); press(*f, QKeySequence::Cut); }, "12+34", "12+34"},
        {"Backspace held down to one line", twoLines,
         [&] {
             for (int i = 0; i < twoLines.size() - 10; ++i)
                 press(*f, Qt::Key_Backspace);
         },
         "+1", twoLines.left(10) + "+1"},
        {"undo", "1+2", [&] {
             QApplication::clipboard()->setText(twoLines);
             press(*f, QKeySequence::Paste);
             press(*f, QKeySequence::Undo);
         }, "+3", "1+2+3"},
        {"redo", twoLines, [&] {
             selectAll();
             press(*f, Qt::Key_Delete);
             press(*f, QKeySequence::Undo);
             press(*f, QKeySequence::Redo);
         }, "12+34", "12+34"},
        {"\"clear\"", twoLines, [&] { key(35)->Push(); }, "12+34", "12+34"},
        {"\"de\" down to one line", twoLines,
         [&] {
             for (int i = 0; i < twoLines.size() - 10; ++i)
                 key(38)->Push();
         },
         "+1", twoLines.left(10) + "+1"},
        {"\"=\" then \"clear\"", twoLines, [&] { w->PushButton40->Push(); key(35)->Push(); }, "12+34", "12+34"},
        {"\"pa\" over the whole formula", twoLines, [&] {
             selectAll();
             box.services.clipboard = "7";
             key(39)->Push();
         }, "+1", "7+1"},
        {"setting the text", twoLines, [&] { f->setText("7"); f->moveCursor(QTextCursor::End); }, "+1", "7+1"},
        {"setting the text, the insertion point left where it goes", twoLines, [&] { f->setText("7"); }, "1+", "1+7"},
        {"\"mr\"", twoLines,
         [&] {
             velarnix_test::writeBytes(appFolder() + "/VLmemory.txt", "7\r");
             key(34)->Push();
         },
         "+1", "7+1"},
        {"Evaluate's \"=\" on a formula with its values", withValues,
         [&] {
             w->BevelButton1->setCaption("Evaluate");
             w->PushButton40->Push();
             w->BevelButton1->setCaption("Calculate");
         },
         "1;2", withValues.section(':', 0, 0) + ":1;2"},
        {"values dropped in Evaluate mode", withValues,
         [&] {
             w->BevelButton1->setCaption("Evaluate");
             velarnix_test::drop(*w, "3;4");
             w->BevelButton1->setCaption("Calculate");
         },
         "1;2", withValues.section(':', 0, 0) + ":1;2"},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.name);
        // A window of its own for each road: the roads meet nothing another left.
        delete Window1::existing();
        w = &open();
        w->show();
        w->ImageWell1_MouseDown(5, 5);
        w->TabPanel2->setValue(1);
        f = w->EditField4;
        ASSERT_TRUE(f->isOnScreen());
        f->setFocus();
        type(*f, r.formula);
        if (r.formula.size() > 40)
            ASSERT_GE(f->document()->lineCount(), 2) << "the formula takes two lines";
        EXPECT_TRUE(showsItsInsertionPoint(*f)) << "with the formula typed";
        r.road();
        EXPECT_TRUE(showsItsInsertionPoint(*f)) << "after the road";
        type(*f, r.typed);
        EXPECT_EQ(f->Text(), r.after);
        EXPECT_TRUE(showsItsInsertionPoint(*f)) << "typed on";
    }
}

} // namespace
