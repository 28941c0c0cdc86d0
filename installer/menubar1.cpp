// The installer's menu bar; the Edit items act on the focused text control.
#include "menubar1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The standard editing commands, sent to whichever kind of text control has
// the focus; with none of them focused an item does nothing.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// A template because QTextEdit and QPlainTextEdit share these method names without a common base
// that declares them. Delete edits through a copy of the text cursor, which still acts on the
// widget's document.
template <class Edit> void applyToTextArea(Edit *e, EditCommand c)
{
    switch (c) {
    case EditCommand::Undo: e->undo(); break;
    case EditCommand::Cut: e->cut(); break;
    case EditCommand::Copy: e->copy(); break;
    case EditCommand::Paste: e->paste(); break;
    case EditCommand::Delete: e->textCursor().removeSelectedText(); break;
    case EditCommand::SelectAll: e->selectAll(); break;
    }
}

// With no focus widget, or a focused widget of any other kind, every cast yields null and nothing
// happens. QLineEdit has its own del() in place of a cursor, so it is handled apart.
void applyToFocused(EditCommand c)
{
    QWidget *w = QApplication::focusWidget();
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        switch (c) {
        case EditCommand::Undo: le->undo(); break;
        case EditCommand::Cut: le->cut(); break;
        case EditCommand::Copy: le->copy(); break;
        case EditCommand::Paste: le->paste(); break;
        case EditCommand::Delete: le->del(); break;
        case EditCommand::SelectAll: le->selectAll(); break;
        }
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        applyToTextArea(te, c);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        applyToTextArea(pe, c);
    }
}

} // namespace

// The File menu is built before the Edit menu, so it comes first on the bar.
MenuBar1::MenuBar1(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
}

// The object name is what item() later finds the action by.
QAction *MenuBar1::addItem(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    return a;
}

void MenuBar1::Untitled0()
{
    QMenu *file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = addItem(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The quit role lets the platform move the item to its own application menu. The queued
    // connection makes quitting wait until the triggered signal has returned.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);
}

void MenuBar1::Untitled1()
{
    QMenu *edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    struct Row {
        const char *name, *text;
        QKeySequence key;
        EditCommand cmd;
    };
    // A row with no text becomes a separator; its key and command are never used.
    const Row rows[] = {
        {"EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), EditCommand::Undo},
        {"UntitledMenu1", nullptr, {}, EditCommand::Undo},
        {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), EditCommand::Cut},
        {"EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), EditCommand::Copy},
        {"EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), EditCommand::Paste},
        {"EditClear", "&Delete", QKeySequence(), EditCommand::Delete},
        {"UntitledMenu0", nullptr, {}, EditCommand::Undo},
        {"EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A), EditCommand::SelectAll},
    };
    for (const Row &r : rows) {
        if (!r.text) {
            edit->addSeparator()->setObjectName(QLatin1String(r.name));
            continue;
        }
        QAction *a = addItem(edit, QLatin1String(r.name), QLatin1String(r.text), r.key);
        // The command is captured by value, because the row itself is gone once the loop moves on.
        const EditCommand c = r.cmd;
        connect(a, &QAction::triggered, this, [c] { applyToFocused(c); });
    }
    // Enabled states are set only when the menu opens, so a shortcut keeps the state from the last
    // opening; before the first opening every item is enabled.
    connect(edit, &QMenu::aboutToShow, this, &MenuBar1::updateEditItems);
}

QAction *MenuBar1::item(const QString &name) const
{
    // findChild searches the menus as well, because each action belongs to its menu and each menu
    // to this bar. It returns null for an unknown name.
    return findChild<QAction *>(name);
}

// Undo, Cut, Delete and Select All follow the focused control; Copy and Paste
// stay enabled at all times.
void MenuBar1::updateEditItems()
{
    QWidget *w = QApplication::focusWidget();
    // These are the same three kinds of control that applyToFocused acts on.
    const bool textFocused = qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
                             || qobject_cast<QPlainTextEdit *>(w);
    for (const char *n : {"EditUndo", "EditCut", "EditClear", "EditSelectAll"})
        if (QAction *a = item(QLatin1String(n)))
            a->setEnabled(textFocused);
    for (const char *n : {"EditCopy", "EditPaste"})
        if (QAction *a = item(QLatin1String(n)))
            a->setEnabled(true);
}
