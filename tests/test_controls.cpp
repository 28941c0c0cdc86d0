// The controls' behaviour that the handlers rely on: which changes made from
// code run a handler and which do not, and pushes of disabled buttons.
#include "platform/controls.h"
#include "keys.h"
#include "timing.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::press;
using velarnix_test::type;

TEST(Controls, PushRunsTheHandlerWhateverTheButtonsState)
{
    QWidget host;
    PushButton b(&host);
    int runs = 0;
    b.Action = [&] { ++runs; };
    b.setEnabled(false);
    b.setVisible(false);
    b.Push();
    EXPECT_EQ(runs, 1);
    // A click on a disabled button does nothing.
    b.setVisible(true);
    b.click();
    EXPECT_EQ(runs, 1);
}

TEST(Controls, ValuesSetFromCodeRunHandlersOnlyOnAChange)
{
    QWidget host;
    RadioButton a(&host), b(&host);
    GroupBox g(&host);
    g.addRadio(&a);
    g.addRadio(&b);
    a.setValue(true);
    QStringList ran;
    a.Action = [&] { ran << "a"; };
    b.Action = [&] { ran << "b"; };
    b.setValue(true); // turning b on turns a off; only b's handler runs
    b.setValue(true); // no change, no handler
    EXPECT_EQ(ran, QStringList{"b"});
    EXPECT_FALSE(a.Value());

    CheckBox c(&host);
    int checks = 0;
    c.Action = [&] { ++checks; };
    c.setValue(true);
    c.setValue(true);
    c.setValue(false);
    EXPECT_EQ(checks, 2);

    PopupMenu p(&host);
    int changes = 0;
    p.Change = [&] { ++changes; };
    p.AddRow("one");
    p.AddRow("two");
    EXPECT_EQ(p.ListIndex(), -1); // adding rows chooses none
    p.setListIndex(1);
    p.setListIndex(1);
    p.setListIndex(5); // no such row: nothing happens
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p.Text(), "two");

    TabPanel t(&host, {"A", "B"}, false);
    int pages = 0;
    t.Change = [&] { ++pages; };
    t.setValue(1);
    t.setValue(1);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(t.page(0)->isVisibleTo(&t));
    EXPECT_TRUE(t.page(1)->isVisibleTo(&t));
}

TEST(Controls, ListSelectionAndModeMenuFromCodeRunNothing)
{
    QWidget host;
    Listbox l(&host);
    int clicks = 0;
    l.CellClick = [&](int, int, int, int) { return ++clicks, false; };
    l.AddRow("x");
    l.AddRow("y");
    l.setListIndex(1);
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(clicks, 0);
    l.setListIndex(-1);
    EXPECT_EQ(l.ListIndex(), -1);

    BevelButton m(&host);
    int chosen = 0;
    m.Action = [&] { ++chosen; };
    m.setHasMenu(2);
    m.AddRow("Calculate");
    m.AddRow("Convert");
    m.setMenuValue(1);
    m.setCaption("Convert");
    EXPECT_EQ(chosen, 0);
    m.choose(0); // the user's choice
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(m.MenuValue(), 0);
}

// Rows added together are the rows added one by one: nothing chosen,
// nothing run, and a list's check-box column made for each.
TEST(Controls, RowsAddedTogetherChooseNothing)
{
    QWidget host;
    PopupMenu m(&host);
    int changes = 0;
    m.Change = [&] { ++changes; };
    m.AddRows({"deg->radian", "radian->deg"});
    EXPECT_EQ(m.ListIndex(), -1);
    m.setListIndex(1);
    m.AddRows({"grad->deg"});
    m.AddRow("deg->grad");
    EXPECT_EQ(m.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m.ListCount(), 4);
    EXPECT_EQ(m.List(2), "grad->deg");

    Listbox l(&host);
    l.setColumnCount(2);
    l.setColumnType(1, 2);
    l.AddRow("x^2");
    l.AddRows({"sqrt(x)", "exp(x)"});
    EXPECT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.List(2), "exp(x)");
    EXPECT_EQ(l.ListIndex(), -1);
    l.setCellCheck(2, 1, true);
    EXPECT_TRUE(l.CellCheck(2, 1));
}

TEST(Controls, ListCheckBoxColumn)
{
    QWidget host;
    Listbox l(&host);
    l.setColumnCount(2);
    l.setColumnType(1, 2);
    l.AddRow("sqrt(x^2+y^2)");
    EXPECT_EQ(l.Cell(0, 0), "sqrt(x^2+y^2)");
    EXPECT_FALSE(l.CellCheck(0, 1));
    l.setCellCheck(0, 1, true);
    EXPECT_TRUE(l.CellCheck(0, 1));
}

// A row is fitted to the cell it is drawn in: one line where it fits there,
// more where a scroll bar that appears narrows the cell below its width, and
// one again when the scroll bar goes.
TEST(Controls, ListRowsFitTheCellTheyAreDrawnIn)
{
    QWidget host;
    host.resize(300, 200);
    Listbox l(&host);
    l.setGeometry(10, 10, 200, 100);
    l.setMaximumWidth(200); // the list does not grow for its rows here
    // The list lays its rows out, and then shows or hides its scroll bar,
    // in events of their own.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    host.show();
    settle();
    l.AddRow("x");
    const int line = l.verticalHeader()->defaultSectionSize();
    const int margin = l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1;
    const auto room = [&] { return l.visualRect(l.model()->index(0, 0)).width() - 2 * margin; };
    const int bar = l.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &l);
    // Words as wide as the cell without a scroll bar allows, but wider than
    // it leaves beside one.
    const QFontMetricsF fm(l.font());
    QString text = "x";
    while (fm.horizontalAdvance(text + " x") <= room())
        text += " x";
    ASSERT_GT(fm.horizontalAdvance(text), room() - bar);
    l.AddRow(text);
    settle();
    ASSERT_FALSE(l.verticalScrollBar()->isVisible());
    EXPECT_EQ(l.rowHeight(1), line);

    for (int i = 0; i < 20; ++i)
        l.AddRow("y");
    settle();
    ASSERT_TRUE(l.verticalScrollBar()->isVisible());
    ASSERT_LT(room(), fm.horizontalAdvance(text));
    EXPECT_GT(l.rowHeight(1), line);

    while (l.ListCount() > 2)
        l.RemoveRow(2);
    settle();
    ASSERT_FALSE(l.verticalScrollBar()->isVisible());
    EXPECT_EQ(l.rowHeight(1), line);
}

// The activity log of a long session: 10,000 lines.
static QString longLog(int lines = 10000)
{
    QString log;
    for (int i = 0; i < lines / 2; ++i)
        log += "Entered: " + QString::number(i) + "\nOutput:" + QString::number(i) + " \n";
    return log;
}

TEST(Controls, TextAreaKeepsTextExactlyAndAppendsQuickly)
{
    QWidget host;
    TextArea a(&host);
    int changes = 0;
    a.TextChange = [&] { ++changes; };
    a.setText("one\rtwo\r\nthree");
    EXPECT_EQ(a.Text(), "one\ntwo\nthree");
    a.setText(a.Text() + "\nfour\n");
    EXPECT_EQ(a.Text(), "one\ntwo\nthree\nfour\n");
    a.setText("new");
    EXPECT_EQ(a.Text(), "new");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(a.document()->isUndoAvailable());

    // A long log grows a line at a time without laying out what it held:
    // each line costs at most 3 times reading the log back (copying and
    // scanning it; half of that here), where laying the whole log out again
    // costs 25 times that.
    const QString log = longLog();
    const auto appends = velarnix_timing::against(
        {"50 lines appended against reading the log back 50 times", 3.0},
        [&] {
            return velarnix_timing::sampleOnce([&] { a.setText(log); }, [&] {
                for (int i = 0; i < 50; ++i)
                    a.setText(a.Text() + "Output:42 \n");
            });
        },
        [&] {
            return velarnix_timing::sampleOnce(nullptr, [&] {
                for (int i = 0; i < 50; ++i)
                    velarnix_timing::copyAndScanOnce(log);
            });
        });
    EXPECT_TRUE(appends.within()) << appends;
    EXPECT_TRUE(a.Text().endsWith("Output:42 \nOutput:42 \n"));
}

TEST(Controls, TextAreaAppendIsSetTextOfTheWholeWithoutReadingIt)
{
    QWidget host;
    TextArea a(&host), b(&host);
    int changes = 0;
    a.TextChange = [&] { ++changes; };
    for (const QString &piece : {QString("one\r"), QString("two\r\nthree"), QString(), QString("\nfour\n")}) {
        a.AppendText(piece);
        b.setText(b.Text() + piece);
        EXPECT_EQ(a.Text(), b.Text());
    }
    EXPECT_EQ(a.Text(), "one\ntwo\nthree\nfour\n");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(a.document()->isUndoAvailable());

    // On a long log each line costs only itself: as much on a log 64 times
    // as long.
    const auto thousandLines = [&](int logLines) {
        const QString log = longLog(logLines);
        return velarnix_timing::sampleOnce(
            [&] { a.setText(log); },
            [&] {
                for (int i = 0; i < 1000; ++i)
                    a.AppendText("Output:42 \n");
            },
            [&] { EXPECT_EQ(a.Text().size(), log.size() + 1000 * 11); });
    };
    const velarnix_timing::Against s = velarnix_timing::scaling(
        {"1,000 lines appended to 64,000 against to 1,000", velarnix_timing::kFlatLimit}, 1000, thousandLines);
    EXPECT_TRUE(s.within()) << s;
}

// The activity log grows while the user reads it: a line added at the end
// leaves the insertion point, the selection and the scrolled place alone.
TEST(Controls, AppendLeavesTheReadersPlaceAlone)
{
    struct Case {
        const char *name;
        int anchor, position; // the user's cursor before the append
    };
    QString text;
    for (int i = 0; i < 200; ++i)
        text += "Output:" + QString::number(i) + " \n";
    const int end = int(text.size());
    for (const Case &c : {Case{"caret inside", 40, 40}, Case{"caret at the end", end, end},
                          Case{"selection", 30, 50}, Case{"selection to the end", 100, end}}) {
        QWidget host;
        host.resize(300, 200);
        TextArea a(&host);
        a.setGeometry(0, 0, 300, 200);
        a.setReadOnly(true);
        a.setText(text);
        host.show();
        QTextCursor cur(a.document());
        cur.setPosition(c.anchor);
        cur.setPosition(c.position, QTextCursor::KeepAnchor);
        a.setTextCursor(cur);
        a.verticalScrollBar()->setValue(a.verticalScrollBar()->maximum() / 2);
        const int scrolled = a.verticalScrollBar()->value();

        a.AppendText("Entered: 5! + sin(30)\nOutput:120.5 \n");
        a.setText(a.Text() + "Output:1 \n");
        QCoreApplication::processEvents();

        EXPECT_EQ(a.textCursor().anchor(), c.anchor) << c.name;
        EXPECT_EQ(a.textCursor().position(), c.position) << c.name;
        EXPECT_EQ(a.textCursor().hasSelection(), c.anchor != c.position) << c.name;
        EXPECT_EQ(a.verticalScrollBar()->value(), scrolled) << c.name;
        EXPECT_TRUE(a.Text().endsWith(" \nEntered: 5! + sin(30)\nOutput:120.5 \nOutput:1 \n")) << c.name;
    }
}

// A hidden area holds its text as it was given and shows it when shown.
TEST(Controls, HiddenTextAreaKeepsItsText)
{
    QWidget host;
    TextArea a(&host);
    int changes = 0;
    a.TextChange = [&] { ++changes; };
    a.setVisible(false);
    a.setText("1+1\r\n2");
    a.AppendText("\r3");
    a.setText(a.Text());
    EXPECT_EQ(a.Text(), "1+1\n2\n3");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(a.document()->isEmpty());
    a.setVisible(true);
    EXPECT_EQ(a.toPlainText(), "1+1\n2\n3");
    EXPECT_EQ(a.Text(), "1+1\n2\n3");
    EXPECT_EQ(changes, 2);
}

// An area that holds its text while off screen, as the log does, at `place`
// in a window of its own of 300 x 200, not yet shown.
struct HeldArea {
    explicit HeldArea(const QRect &place = QRect(0, 0, 300, 200)) : area(&host)
    {
        host.resize(300, 200);
        area.setGeometry(place);
        area.setHoldWhileOffScreen(true);
    }
    QWidget host;
    TextArea area;
};

// The log grows while nobody looks at it: lines added while it is off screen
// wait outside the document, read as part of the text all the same, and go
// into the document, in order and once, when it is shown.
TEST(Controls, AppendOffScreenWaitsForTheShow)
{
    HeldArea held;
    QWidget &host = held.host;
    TextArea &a = held.area;
    int changes = 0;
    a.TextChange = [&] { ++changes; };
    a.setText("Entered: 1\n");
    a.AppendText("Output:1 \r\n");
    a.AppendText("Entered: 2\n");
    EXPECT_EQ(a.Text(), "Entered: 1\nOutput:1 \nEntered: 2\n");
    EXPECT_TRUE(a.document()->isEmpty()) << "the lines wait";
    EXPECT_EQ(changes, 3) << "each append is a change when it is made";

    // Setting the text with the waiting lines and more appends only the rest.
    a.setText(a.Text() + "Output:2 \n");
    EXPECT_EQ(changes, 4);
    host.show();
    EXPECT_EQ(a.toPlainText(), "Entered: 1\nOutput:1 \nEntered: 2\nOutput:2 \n");
    EXPECT_EQ(a.Text(), a.toPlainText());
    EXPECT_EQ(changes, 4) << "being shown changes nothing";
    a.AppendText("Entered: 3\n");
    EXPECT_EQ(a.toPlainText(), "Entered: 1\nOutput:1 \nEntered: 2\nOutput:2 \nEntered: 3\n") << "on screen, at once";

    // Replaced or hidden while lines wait: they are replaced, or kept.
    host.hide();
    a.AppendText("Output:3 \n");
    a.setText("Log cleared\n");
    host.show();
    EXPECT_EQ(a.toPlainText(), "Log cleared\n");
    host.hide();
    a.AppendText("Entered: 4\n");
    a.setVisible(false);
    EXPECT_EQ(a.Text(), "Log cleared\nEntered: 4\n");
    a.setVisible(true);
    EXPECT_EQ(a.toPlainText(), "Log cleared\nEntered: 4\n");
}

// A window shrunk below its layout leaves the area outside it: the area is
// off screen though shown, and its lines wait until the window grows back
// around it, then go in at once, before anything more is appended.
TEST(Controls, HeldAreaOutsideItsWindowWaitsUntilTheWindowGrows)
{
    HeldArea held(QRect(100, 100, 150, 80));
    QWidget &host = held.host;
    TextArea &a = held.area;
    host.show();
    const struct {
        QSize window;
        bool onScreen;
    } cases[] = {
        {{300, 200}, true},  {{64, 96}, false},  {{120, 120}, true}, {{100, 300}, false},
        {{300, 100}, false}, {{300, 200}, true}, {{101, 101}, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + " x " + std::to_string(c.window.height()));
        host.resize(c.window);
        EXPECT_EQ(a.isOnScreen(), c.onScreen);
        if (c.onScreen)
            EXPECT_EQ(a.document()->toPlainText(), a.Text()) << "what waited is in";
        const QString line = "Output:" + QString::number(++n) + " \n";
        a.AppendText(line);
        EXPECT_EQ(a.document()->toPlainText().endsWith(line), c.onScreen);
        EXPECT_TRUE(a.Text().endsWith(line));
    }
}

// A megabyte dropped without a blank ("1+1+...") becomes one log line that
// Qt's word wrapping takes minutes to lay out: an area holding such a line
// wraps it anywhere, and shows it at once; emptied, it wraps at words again.
TEST(Controls, AreaWithAVeryLongLineShowsAtOnce)
{
    QString line = "Entered: ";
    while (line.size() < 300000)
        line += "1+";
    // The same amount of text in lines of the usual length, shown the same
    // way, is the measure: word wrapping the long line takes a hundred times
    // as long (some 20 s here).
    QString lines;
    while (lines.size() < line.size())
        lines += "Entered: 1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1\n";
    const auto shown = [](const QString &text, QTextOption::WrapMode &mode) {
        QWidget host;
        host.resize(207, 357);
        TextArea a(&host);
        a.setGeometry(0, 0, 207, 357);
        host.show();
        const velarnix_timing::Times t = velarnix_timing::timeOnce([&] { a.setText("Output:1 \n"); }, [&] {
            a.AppendText(text.left(5000));
            a.AppendText(text.mid(5000) + "\nOutput:2 \n");
            QCoreApplication::processEvents();
            a.viewport()->repaint();
        });
        mode = a.wordWrapMode();
        a.setText("Entered: 2 + 2\n");
        EXPECT_EQ(a.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        return t;
    };
    QTextOption::WrapMode longMode{}, usualMode{};
    const auto a = velarnix_timing::against({"a line of 300,000 characters shown against as many in short lines", 20.0},
                                            [&] { return shown(line, longMode); },
                                            [&] { return shown(lines, usualMode); });
    EXPECT_TRUE(a.within()) << a;
    EXPECT_EQ(longMode, QTextOption::WrapAnywhere);
    EXPECT_EQ(usualMode, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// An area the user edits, the size of the calculation field, with the focus.
struct EditedArea {
    EditedArea() : area(&host)
    {
        host.resize(400, 200);
        area.setGeometry(10, 10, 309, 60);
        host.show();
        host.activateWindow();
        area.setFocus();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        area.viewport()->repaint();
    }
    QWidget host;
    TextArea area;
};

// A line of `size` characters repeating `unit`.
QString lineOf(const QString &unit, qsizetype size)
{
    QString s;
    s.reserve(size + unit.size());
    while (s.size() < size)
        s += unit;
    return s;
}

// Text dropped on the area from another program, as the window system
// delivers it, near the area's top left corner.
void dropText(TextArea &a, const QString &t)
{
    QMimeData mime;
    mime.setText(t);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(a.viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
}

// Every road by which the user puts text into an area: a line too long to
// wrap at words ("1+1+..." pasted, dropped, brought back by redo, typed in)
// is wrapped anywhere, and costs about what the same amount of text with
// blanks does on the same road. Word wrapping it costs the square of its
// length: some 30 times the text with blanks here.
TEST(Controls, EveryRoadIntoAnEditedAreaWrapsALongLineAnywhere)
{
    constexpr qsizetype size = 100000;
    const QString line = lineOf("1+", size);
    const QString blanks = lineOf("1+1+1+1 ", size);
    const struct {
        const char *name;
        std::function<void(TextArea &, const QString &)> prepare, work;
    } roads[] = {
        {"Ctrl+V", [](TextArea &, const QString &t) { QApplication::clipboard()->setText(t); },
         [](TextArea &a, const QString &) { press(a, QKeySequence::Paste); }},
        {"Paste command (menus, the middle button)",
         [](TextArea &, const QString &t) { QApplication::clipboard()->setText(t); },
         [](TextArea &a, const QString &) { a.paste(); }},
        {"drop", nullptr, dropText},
        {"redo",
         [](TextArea &a, const QString &t) {
             QApplication::clipboard()->setText(t);
             a.paste();
             a.undo();
         },
         [](TextArea &a, const QString &) { a.redo(); }},
        {"typed in", nullptr, [](TextArea &a, const QString &t) { a.textCursor().insertText(t); }},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        EditedArea edited;
        TextArea &a = edited.area;
        bool arrived = true;
        const auto sample = [&](const QString &text) {
            return velarnix_timing::sampleOnce(
                [&] {
                    a.setText(QString());
                    if (road.prepare)
                        road.prepare(a, text);
                    edited.settle();
                },
                [&] {
                    road.work(a, text);
                    edited.settle();
                },
                [&] { arrived = arrived && a.Text() == text; });
        };
        const velarnix_timing::Against t =
            velarnix_timing::against({std::string("a line of 100,000 characters, ") + road.name + ", against one with blanks", 5.0},
                                     [&] { return sample(line); }, [&] { return sample(blanks); });
        EXPECT_TRUE(arrived) << "the text is in the area";
        EXPECT_TRUE(t.within()) << t;

        // The wrapping follows the text through undo and redo.
        sample(line);
        EXPECT_EQ(a.wordWrapMode(), QTextOption::WrapAnywhere);
        a.undo();
        a.redo();
        EXPECT_EQ(a.Text(), line);
        EXPECT_EQ(a.wordWrapMode(), QTextOption::WrapAnywhere) << "after undo and redo";
        a.setText("2+2");
        EXPECT_EQ(a.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere) << "short lines again";
    }
}

// The longest line the area's document holds (its length without the break).
int longestLine(const TextArea &a)
{
    int longest = 0;
    for (QTextBlock b = a.document()->firstBlock(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

// Whatever road a line longer than 10,000 characters takes into an area, the
// area wraps anywhere (where wrapping at words would take minutes), and once
// no line is that long, whatever road the text left by, it wraps at words
// again. Each road starts from a text of its own and is checked against the
// longest line it leaves, so that a road that did nothing shows.
TEST(Controls, AnAreaWrapsAnywhereJustWhileItHoldsALongLine)
{
    const QString line = lineOf("1+", 20000);
    const QString piece = lineOf("1+", 6000);    // two of them make a long line
    const QString longest = lineOf("1+", 10000); // wrapped at words still
    using Step = std::function<void(EditedArea &)>;
    const auto steps = [](const std::vector<Step> &all) -> Step {
        return [=](EditedArea &e) {
            for (const Step &s : all)
                s(e);
        };
    };
    const auto with = [](const QString &text, int cursor = 0, int selectionEnd = -1) -> Step {
        return [=](EditedArea &e) {
            e.area.setText(text);
            QTextCursor c = e.area.textCursor();
            c.setPosition(cursor);
            if (selectionEnd >= 0)
                c.setPosition(selectionEnd, QTextCursor::KeepAnchor);
            e.area.setTextCursor(c);
        };
    };
    const auto clip = [](const QString &text) -> Step {
        return [=](EditedArea &) { QApplication::clipboard()->setText(text); };
    };
    const auto key = [](int k) -> Step { return [=](EditedArea &e) { press(e.area, k); }; };
    const auto command = [](QKeySequence::StandardKey k) -> Step { return [=](EditedArea &e) { press(e.area, k); }; };
    const Step erase = key(Qt::Key_Delete), backspace = key(Qt::Key_Backspace);
    const Step paste = command(QKeySequence::Paste), cut = command(QKeySequence::Cut);
    const Step selectAll = command(QKeySequence::SelectAll);
    const Step undo = command(QKeySequence::Undo), redo = command(QKeySequence::Redo);
    const struct {
        const char *road;
        Step start, act;
        int longest; // the longest line after the road
    } roads[] = {
        // In.
        {"setText", with("2+2"), [&](EditedArea &e) { e.area.setText(line); }, 20000},
        {"AppendText, the line made of two pieces", with("2+"),
         [&](EditedArea &e) {
             e.area.AppendText(piece);
             e.area.AppendText(piece);
         },
         12002},
        {"AppendText while held off screen, then shown",
         [](EditedArea &e) {
             e.area.setText("2+2\n");
             e.host.hide();
             e.area.setHoldWhileOffScreen(true);
         },
         [&](EditedArea &e) {
             e.area.AppendText(line);
             e.host.show();
         },
         20000},
        {"setText while hidden, then shown", with("2+2"),
         [&](EditedArea &e) {
             e.area.hide();
             e.area.setText(line);
             e.area.show();
         },
         20000},
        {"InsertText (the \"pa\" key)", with("2+2", 3), [&](EditedArea &e) { e.area.InsertText(line); }, 20003},
        {"Ctrl+V", steps({with("2+2", 3), clip(line)}), paste, 20003},
        {"the Paste command (menus, the middle button)", steps({with("2+2", 3), clip(line)}),
         [](EditedArea &e) { e.area.paste(); }, 20003},
        {"drop", with("2+2"), [&](EditedArea &e) { dropText(e.area, line); }, 20003},
        {"inserted at the insertion point", with("2+2"), [&](EditedArea &e) { e.area.textCursor().insertText(line); },
         20003},
        {"undo of Ctrl+A, Delete", steps({with(line), selectAll, erase}), undo, 20000},
        {"redo of Ctrl+V", steps({with(""), clip(line), paste, undo}), redo, 20000},
        {"Backspace joining two lines", with(piece + "\n" + piece, 6001), backspace, 12000},
        {"Delete joining two lines", with(piece + "\n" + piece, 6000), erase, 12000},
        {"typed onto a line as long as may be", with(longest, 10000), [](EditedArea &e) { type(e.area, "1"); },
         10001},
        // Out.
        {"setText", with(line), [](EditedArea &e) { e.area.setText("2+2"); }, 3},
        {"Ctrl+A, Delete", with(line), steps({selectAll, erase}), 0},
        {"Ctrl+A, Backspace", with(line), steps({selectAll, backspace}), 0},
        {"Ctrl+X of the line", with("2+2\n" + line + "\n2+2", 4, 20005), cut, 3},
        {"the Cut command", with(line + "\n2+2", 0, 20001), [](EditedArea &e) { e.area.cut(); }, 3},
        {"the Edit menu's Delete", with(line + "\n2+2", 0, 20001),
         [](EditedArea &e) { e.area.textCursor().removeSelectedText(); }, 3},
        {"undo of Ctrl+V", steps({with(""), clip(line), paste}), undo, 0},
        {"redo of Ctrl+A, Delete", steps({with(line), selectAll, erase, undo}), redo, 0},
        {"typing over a selection", steps({with(line), selectAll}), [](EditedArea &e) { type(e.area, "2+2"); }, 3},
        {"Ctrl+V over a selection", steps({with(line), selectAll, clip("2+2")}), paste, 3},
        {"Enter in the middle", with(line, 10000), [](EditedArea &e) { press(e.area, Qt::Key_Return, {}, "\r"); },
         10000},
        {"Backspace to as long as may be", with(longest + "1", 10001), backspace, 10000},
        {"setText while hidden, then shown", with(line),
         [](EditedArea &e) {
             e.area.hide();
             e.area.setText("2+2");
             e.area.show();
         },
         3},
        // Another long line stays.
        {"Ctrl+X of one of two long lines", with(line + "\n" + line, 0, 20001), cut, 20000},
        {"Delete of one character of a line one longer than may be", with(longest + "11", 0), erase, 10001},
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        EditedArea edited;
        TextArea &a = edited.area;
        r.start(edited);
        edited.settle();
        r.act(edited);
        edited.settle();
        const int longest = longestLine(a);
        EXPECT_EQ(longest, r.longest) << "the road did what it does";
        const bool anywhere = longest > 10000;
        const QTextOption option = a.document()->defaultTextOption();
        EXPECT_EQ(option.wrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        EXPECT_EQ(a.wordWrapMode(), option.wrapMode());
        EXPECT_EQ(option.textDirection(), anywhere ? a.layoutDirection() : Qt::LayoutDirectionAuto);
    }
}

// A change looks only at the lines it touches: keys typed and taken back in
// an area that also holds a line too long to wrap at words cost as much
// beside 64,000 other lines as beside 1,000. Looking through every line at
// each change costs some 64 times.
TEST(Controls, AKeyCostsAsMuchBesideALongText)
{
    EditedArea edited;
    TextArea &a = edited.area;
    const QString line = lineOf("1+", 20000);
    const auto keys = [&](int lines) {
        const QString text = longLog(lines) + line;
        return velarnix_timing::sampleOnce(
            [&] {
                a.setText(text);
                QTextCursor c = a.textCursor();
                c.setPosition(9);
                a.setTextCursor(c);
            },
            [&] {
                for (int i = 0; i < 1000; ++i) {
                    type(a, "7");
                    press(a, Qt::Key_Backspace);
                }
            },
            [&] {
                EXPECT_EQ(a.Text().size(), text.size());
                EXPECT_EQ(a.wordWrapMode(), QTextOption::WrapAnywhere);
            });
    };
    const velarnix_timing::Against s = velarnix_timing::scaling(
        {"1,000 keys typed and taken back beside a long line and 64,000 lines against 1,000", velarnix_timing::kFlatLimit},
        1000, keys);
    EXPECT_TRUE(s.within()) << s;
}

// After a long line is pasted and deleted, a sentence typed in breaks at the
// same places as on a fresh area: at words.
TEST(Controls, ASentenceTypedAfterALongLineIsGoneBreaksAsOnAFreshArea)
{
    const QString sentence = "alpha beta gamma delta epsilon zeta theta iota kappa lambda omicron sigma upsilon";
    const auto lineStarts = [&](EditedArea &e) {
        type(e.area, sentence);
        e.settle();
        EXPECT_EQ(e.area.Text(), sentence);
        QList<int> starts;
        const QTextLayout *layout = e.area.document()->firstBlock().layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            starts << layout->lineAt(i).textStart();
        return starts;
    };
    EditedArea fresh;
    const QList<int> expected = lineStarts(fresh);
    ASSERT_GT(expected.size(), 1) << "the sentence is longer than a line";
    for (const int start : expected.mid(1))
        EXPECT_EQ(sentence.at(start - 1), u' ') << "a line begins with a word";

    EditedArea used;
    QApplication::clipboard()->setText(lineOf("1+", 20000));
    press(used.area, QKeySequence::Paste);
    used.settle();
    press(used.area, QKeySequence::SelectAll);
    press(used.area, Qt::Key_Delete);
    used.settle();
    EXPECT_EQ(lineStarts(used), expected);
}

// Each blink of the insertion point, each paint, and each question of where a
// character stands (the input method's, the accessibility bridge's) must not
// go through the whole of a long line again. A hundred of them are held
// against laying the line out once: within 4 times that for figures and signs
// (about half of it here), within once for letters beyond ASCII, whose layout
// is dearer (a tenth here). Taking the line apart anew each time costs 5 and
// 1.4 times; reading all of a line without letters for its direction, 8 to
// 15 times.
TEST(Controls, LongLineInAnEditedAreaCostsLittleToShowAndPointAt)
{
    const struct {
        const char *name;
        QString line;
        double limit;
    } lines[] = {
        {"figures and signs", lineOf("1+", 1000000), 4.0},
        {"letters beyond ASCII", lineOf(QString::fromUtf8("é中"), 1000000), 1.0},
    };
    for (const auto &l : lines) {
        SCOPED_TRACE(l.name);
        EditedArea edited;
        TextArea &a = edited.area;
        const velarnix_timing::Against t = velarnix_timing::against(
            {std::string("a line of a million ") + l.name + " pointed at and painted 100 times, against setting it",
             l.limit},
            [&] {
                return velarnix_timing::sampleOnce(
                    [&] {
                        a.setText(QString());
                        QApplication::clipboard()->setText(l.line);
                        a.paste();
                        edited.settle();
                    },
                    [&] {
                        QTextCursor c = a.textCursor();
                        for (int i = 0; i < 100; ++i) {
                            c.setPosition(int(l.line.size()) * i / 100);
                            a.setTextCursor(c);
                            static_cast<void>(a.cursorRect());
                            a.viewport()->repaint();
                        }
                    });
            },
            [&] {
                // Setting the same text, laid out once.
                return velarnix_timing::sampleOnce([&] { a.setText(QString()); }, [&] {
                    a.setText(l.line);
                    edited.settle();
                });
            },
            1);
        EXPECT_TRUE(t.within()) << t;
    }
}

// The log reads back what was appended, character for character, while its
// lines wait and once they are in the document, whose plain text would turn a
// no-break space into a blank and the Unicode line and paragraph separators
// (and the document's frame marks) into line breaks.
TEST(Controls, HeldAreaReadsWhatWasAppendedShownOrNot)
{
    // Other characters than printable ASCII and the line feed by their codes.
    auto escaped = [](const QString &s) {
        std::string out;
        for (const QChar c : s)
            out += (c.unicode() < 0x7f && (c.unicode() >= 0x20 || c == u'\n'))
                       ? std::string(1, char(c.unicode()))
                       : QString::asprintf("\\u%04x", c.unicode()).toStdString();
        return out;
    };
    const struct {
        const char *name;
        QString entry;
    } cases[] = {
        {"no-break space", QStringLiteral("Entered: 1\u00a0000 ft\n")},
        {"line separator", QStringLiteral("Entered: a\u2028b\n")},
        {"paragraph separator", QStringLiteral("Entered: a\u2029b\n")},
        {"separator ends the text", QStringLiteral("Entered: a\u2028")},
        {"tabs", QStringLiteral("Output:\n\tmoon: Moon mass = 7.35e22 kg\t(3-19)\n")},
        {"frame marks", QStringLiteral("Entered: \ufdd0x\ufdd1\n")},
        {"all at once", QStringLiteral("\u00a0\u2028\u2029\t\u00a0\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldArea held;
        QWidget &host = held.host;
        TextArea &a = held.area;
        QString expected = "Entered: 1\n" + c.entry;
        a.AppendText("Entered: 1\n");
        a.AppendText(c.entry);
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "waiting";

        host.show();
        ASSERT_FALSE(a.document()->isEmpty()) << "in the document once shown";
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "shown";
        a.AppendText(c.entry);
        expected += c.entry;
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "appended on screen";
        a.setText(a.Text() + c.entry);
        expected += c.entry;
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "the whole text set, on screen";

        host.hide();
        a.AppendText(c.entry);
        expected += c.entry;
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "waiting again";
        host.show();
        EXPECT_EQ(escaped(a.Text()), escaped(expected)) << "shown again";
        a.setText(c.entry);
        EXPECT_EQ(escaped(a.Text()), escaped(c.entry)) << "replaced";
    }
}

TEST(Controls, SingleShotTimerRunsOnceAndStops)
{
    QObject owner;
    Timer t(&owner);
    int runs = 0;
    t.Action = [&] { ++runs; };
    t.setPeriod(10);
    t.setMode(1);
    QEventLoop wait;
    QTimer::singleShot(60, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t.Mode(), 0);
}
