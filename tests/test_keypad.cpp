// The calculator keypad: the keys that add their text, "de", "pa" and
// "clear", on the opened main window.
#include "datafixtures.h"
#include "timing.h"
#include "window_harness.h"

#include <QTextCursor>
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

} // namespace
