// The one menu bar: its File and Edit items, each Edit item acting on the
// focused text control.
#include "shell/menubar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vx {
namespace {

// The standard editing commands, sent to the focused text control.
template <typename Edit>
bool editCommand(Edit *e, const QString &name)
{
    // A null control returns false without acting; any other name returns true, even one it does
    // not know.
    if (!e)
        return false;
    // The names are the item names given in Untitled1; "EditClear" never gets here, as
    // runEditCommand handles it itself.
    if (name == "EditUndo")
        e->undo();
    else if (name == "EditCut")
        e->cut();
    else if (name == "EditCopy")
        e->copy();
    else if (name == "EditPaste")
        e->paste();
    else if (name == "EditSelectAll")
        e->selectAll();
    return true;
}

// The focused widget is tried as each of the three text classes in turn; any other widget, or no
// focus at all, leaves the command unhandled.
void runEditCommand(const QString &name)
{
    QWidget *w = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        // QLineEdit::del removes the selection, or the character after the cursor when nothing is
        // selected.
        if (name == "EditClear")
            line->del();
        else
            editCommand(line, name);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        if (name == "EditClear") {
            // The read-only test is needed because a QTextCursor edits the document even when the
            // widget is read-only.
            if (!plain->isReadOnly())
                plain->textCursor().removeSelectedText();
        } else {
            editCommand(plain, name);
        }
    } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
        if (name == "EditClear") {
            if (!rich->isReadOnly())
                rich->textCursor().removeSelectedText();
        } else {
            editCommand(rich, name);
        }
    }
}

} // namespace

MenuBar1 &MenuBar1::instance()
{
    // Made on first use and never deleted, so the menus outlive every window that shows them.
    static MenuBar1 *bar = new MenuBar1;
    return *bar;
}

MenuBar1::MenuBar1()
{
    // m_file and m_edit are set only here, and item and shortcutActions rely on both.
    Untitled0();
    Untitled1();
}

QAction *MenuBar1::addItem(QMenu *menu, const QString &name, const QString &text, const QKeySequence &key)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(name);
    a->setShortcut(key);
    // With WindowShortcut, the key works only in a window that the action has been added to.
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

void MenuBar1::Untitled0()
{
    m_file = new QMenu("&File");
    m_file->setObjectName("FileMenu");
    m_file->menuAction()->setObjectName("FileMenu");
    QAction *quit = addItem(m_file, "FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // Closing every window first lets their close handlers run.
    connect(quit, &QAction::triggered, this, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
}

void MenuBar1::Untitled1()
{
    m_edit = new QMenu("&Edit");
    m_edit->setObjectName("EditMenu");
    m_edit->menuAction()->setObjectName("EditMenu");
    struct Row {
        const char *name, *text;
        QKeySequence key;
    };
    const Row rows[] = {
        {"EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"UntitledMenu1", "-", {}},
        {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditClear", "&Delete", {}},
        {"UntitledMenu0", "-", {}},
        {"EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
    };
    for (const Row &r : rows) {
        // A "-" row becomes a separator that keeps its name, so item can find it, but it is given
        // no command.
        if (QString(r.text) == "-") {
            m_edit->addSeparator()->setObjectName(r.name);
            continue;
        }
        QAction *a = addItem(m_edit, r.name, r.text, r.key);
        const QString name = r.name;
        // The name is captured by value, so each lambda keeps its own copy after the loop moves
        // on.
        connect(a, &QAction::triggered, this, [name] { runEditCommand(name); });
    }
    // Copy and Paste stay enabled whenever the menus are brought up to date.
    connect(m_edit, &QMenu::aboutToShow, this, [this] {
        // Both of these names are rows of the table above, so item does not return nullptr here.
        item("EditCopy")->setEnabled(true);
        item("EditPaste")->setEnabled(true);
    });
}

QAction *MenuBar1::item(const QString &name) const
{
    // The menu's own action is checked before its items, so "FileMenu" and "EditMenu" return the
    // title actions. File is searched before Edit, and the first match wins.
    for (QMenu *m : {m_file, m_edit}) {
        if (m->menuAction()->objectName() == name)
            return m->menuAction();
        for (QAction *a : m->actions())
            if (a->objectName() == name)
                return a;
    }
    return nullptr;
}

QList<QAction *> MenuBar1::shortcutActions() const
{
    QList<QAction *> out;
    for (QMenu *m : {m_file, m_edit})
        for (QAction *a : m->actions())
            if (!a->isSeparator() && !a->shortcut().isEmpty())
                out << a;
    return out;
}

} // namespace vx
