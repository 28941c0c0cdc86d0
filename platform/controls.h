#pragma once
// The controls the windows are built from. Each is a Qt widget with the
// behaviour the program's handlers were written against:
//  - a handler is a plain callable, bound after the control's settings are
//    applied, so building a window runs no handler;
//  - a push from code runs a button's handler even when it is disabled or
//    hidden;
//  - setting a value from code runs the control's handler for radio buttons,
//    check boxes, pop-up menus, tab panels and text fields, but not for a list
//    box's ListIndex nor for the mode button's MenuValue and Caption;
//  - handlers run only when the value really changes.
// Growing a control to its caption is declared in captionfit.h.
#include "platform/splicedtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QMenu;
class QTabBar;

namespace vx {

using Handler = std::function<void()>;
using MouseHandler = std::function<bool(int x, int y)>;
using MouseUpHandler = std::function<void(int x, int y)>;
using KeyHandler = std::function<bool(const QString &key)>;
using CellHandler = std::function<bool(int row, int column, int x, int y)>;

// A picture kept by the program; compared by identity.
using Picture = std::shared_ptr<const QPixmap>;

class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget *parent);
    Handler Action;
    // Runs the Action handler at once, whatever the button's state.
    void Push();
};

class StaticText : public QLabel {
public:
    explicit StaticText(QWidget *parent);
    MouseHandler MouseDown;
    QString Text() const { return text(); }

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class TextField : public QLineEdit {
public:
    explicit TextField(QWidget *parent);
    Handler TextChange;
    // Sees each typed key first; true keeps it from the field.
    KeyHandler KeyDown;
    QString Text() const { return text(); }
    void setText(const QString &t) { QLineEdit::setText(t); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(QWidget *parent);
    ~TextArea() override;
    Handler TextChange;
    QString Text() const;
    // The text as it was set: a hidden area keeps a spliced text as it is.
    SplicedText Spliced() const;
    // Line breaks of any kind become "\n".
    void setText(const QString &t);
    void setText(const SplicedText &t);
    // Adds `t` at the end, at a cost that depends on `t` alone; the insertion
    // point, the selection and the scrolled position stay where they were.
    void AppendText(const QString &t);
    // Puts `t` in at the insertion point, replacing a selection, as the Paste
    // command does; for an area the user edits, neither held nor hidden.
    void InsertText(const QString &t);
    // For an area that only the program writes to and only reads through
    // Text(): it keeps its text as given, and text appended while the area is
    // not on screen waits outside its document, laid out once the area is.
    void setHoldWhileOffScreen(bool hold);
    // Shown, and within its window: not where a window shrunk below its
    // layout leaves it outside.
    bool isOnScreen() const;
    // A hidden area keeps its text as a plain string, without a layout, so a
    // long text that the program only passes along costs nothing to hold.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Layout;
    void insertAtEnd(const QString &s);
    void layOutChange(int from, int removed, int added);
    void noteLongLines(int from, int added);
    void applyWrap();
    void insertPending();

    Layout *m_layout = nullptr; // the document's
    bool m_detached = false;
    SplicedText m_text;
    bool m_hold = false;
    // A held area's text as given: the document's plain text would turn a
    // no-break space into a blank and the Unicode separators into line breaks.
    QString m_held;
    qsizetype m_laidOut = 0; // how much of m_held the document holds
    // How many lines are too long to wrap at words: each such line is marked,
    // and its mark, which the document deletes with the line, counts itself.
    std::shared_ptr<qsizetype> m_longLines = std::make_shared<qsizetype>(0);
    bool m_rewrapping = false; // the wrapping is changing, and the whole text will be laid out
};

class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget *parent);
    // Runs when the button is turned on, by the user or by code.
    Handler Action;
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget *parent);
    // Runs on every change of the value, by the user or by code.
    Handler Action;
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

class GroupBox : public QGroupBox {
public:
    explicit GroupBox(QWidget *parent);
    // Radio buttons placed "in" the group are exclusive among themselves.
    void addRadio(RadioButton *b);

private:
    QButtonGroup *m_group;
};

class Separator : public QFrame {
public:
    explicit Separator(QWidget *parent);
};

class ImageWell : public QLabel {
public:
    explicit ImageWell(QWidget *parent);
    MouseHandler MouseDown;
    Handler MouseExit;
    Picture Image() const { return m_image; }
    void setImage(Picture p);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    Picture m_image;
};

// A button whose caption shows a choice and whose menu offers the choices.
class BevelButton : public QToolButton {
public:
    explicit BevelButton(QWidget *parent);
    // Runs after the user has chosen a menu item (MenuValue is set first).
    Handler Action;
    Handler Open;
    QString Caption() const { return text(); }
    void setCaption(const QString &c) { setText(c); }
    // 0: no menu; any other value: a drop-down menu.
    void setHasMenu(int kind);
    int HasMenu() const { return m_hasMenu; }
    void AddRow(const QString &item);
    int MenuCount() const;
    QString List(int i) const;
    int MenuValue() const { return m_menuValue; }
    void setMenuValue(int v) { m_menuValue = v; }
    // The user's choice of item i, as the menu delivers it.
    void choose(int i);
    // Where the caption is drawn, and in which font: the button's own, its
    // letters set closer or, as the last resort, smaller where it is too wide.
    QRect captionRect() const;
    QFont captionFont() const;
    // Room kept on either side of a caption that spans the button.
    static constexpr int kMargin = 1;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QMenu *m_menu;
    int m_hasMenu = 0;
    int m_menuValue = 0;
};

class PopupMenu : public QComboBox {
public:
    explicit PopupMenu(QWidget *parent);
    // Runs when the chosen row changes, by the user or by code.
    Handler Change;
    MouseHandler MouseDown;
    Handler MouseExit;
    Handler Open;
    void AddRow(const QString &row);
    // AddRow for each row in turn, done at once.
    void AddRows(const QStringList &rows);
    // AddRows without widening the menu, for rows that will be replaced by
    // ones that widen it at least as far.
    void AddRowsUnfitted(const QStringList &rows);
    // Widens the menu as far as AddRows(rows) would, without adding them.
    void widenFor(const QStringList &rows);
    void DeleteAllRows();
    void RemoveRow(int i);
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i);
    QString Text() const { return currentText(); }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    bool m_silent = false;
};

class Listbox : public QTableWidget {
public:
    explicit Listbox(QWidget *parent);
    // A press on a cell; true keeps the list from selecting the row.
    CellHandler CellClick;
    Handler Open;
    Handler Close;
    void AddRow(const QString &text);
    // AddRow for each text in turn, done at once.
    void AddRows(const QStringList &texts);
    // Widens the list as far as AddRows(texts) would, without adding them.
    void widenFor(const QStringList &texts);
    void DeleteAllRows();
    void RemoveRow(int i);
    int ListCount() const { return rowCount(); }
    // Selecting from code raises nothing; -1 selects nothing.
    int ListIndex() const;
    void setListIndex(int i);
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QString List(int row) const { return Cell(row, 0); }
    bool CellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool on);
    // Column types: 0 default (text), 2 check box.
    void setColumnType(int column, int type);
    void setColumnCount(int n);
    // Widths as "90%,10%" of the list's width, or points.
    void setColumnWidths(const QString &widths);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QTableWidgetItem *makeItem(int column, const QString &text) const;
    // Grows a one-column list towards the widest of `texts`; the width of
    // each where it may not fit (-1 where that was not measured), else 0.
    QList<int> widen(const QStringList &texts);
    // A row of a one-column list is one line high, or as many lines as its
    // text needs when that is wider than the list.
    void fitRow(int row);
    int rowRoom() const;
    void applyColumnWidths();
    std::vector<int> m_columnTypes;
    QString m_columnWidths;
};

// Tabs above a stack of pages; page children are placed in window coordinates.
class TabPanel : public QWidget {
public:
    TabPanel(QWidget *parent, const QStringList &captions, bool smallTabs);
    // Runs after every change of page, by a click or by code.
    Handler Change;
    MouseHandler MouseDown;
    MouseUpHandler MouseUp;
    Handler Open;
    int Value() const;
    void setValue(int v);
    QWidget *page(int i) const;
    int PanelCount() const;
    QTabBar *tabBar() const { return m_tabs; }
    // Tabs of fixed widths, the first starting `left` points into the panel,
    // so that the tabs stand exactly where pictures of the window show them.
    void setTabWidths(int left, const std::vector<int> &widths);

    // Lays out the tabs and pages for the panel's current size.
    void arrange();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QTabBar *m_tabs;
    QFrame *m_body;
    std::vector<QWidget *> m_pages;
    bool m_silent = false;
    int m_tabLeft = 8;
};

// A stack of pages without tabs.
class PagePanel : public QWidget {
public:
    PagePanel(QWidget *parent, int pages);
    int Value() const;
    void setValue(int v);
    QWidget *page(int i) const;
    int PanelCount() const;

    void arrange();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    std::vector<QWidget *> m_pages;
    int m_value = 0;
};

class Timer : public QObject {
public:
    explicit Timer(QObject *parent);
    Handler Action;
    // 0 off, 1 a single shot after Period, 2 repeating.
    int Mode() const { return m_mode; }
    void setMode(int m);
    int Period() const { return m_period; }
    void setPeriod(int ms);

private:
    QTimer m_timer;
    int m_mode = 0;
    int m_period = 1000;
};

// Places w at (left, top) given in the coordinates of `origin` (the window's
// content), whatever container w lies in.
void place(QWidget *w, QWidget *origin, int left, int top, int width, int height);

} // namespace vx
