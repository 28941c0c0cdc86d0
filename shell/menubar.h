#pragma once
// The program's one menu bar: File (Quit) and Edit (the usual editing items,
// acting on the text control that has the keyboard focus). The menus exist
// once; each window shows or carries them.
#include <QAction>
#include <QMenu>
#include <QObject>

namespace vx {

class MenuBar1 : public QObject {
public:
    // The single instance, made on first use.
    static MenuBar1 &instance();

    QMenu *FileMenu() const { return m_file; }
    QMenu *EditMenu() const { return m_edit; }
    // An item by its name, anywhere in the menus; nullptr when there is none.
    QAction *item(const QString &name) const;
    // Every item with a shortcut, for a window that shows no menu bar.
    QList<QAction *> shortcutActions() const;

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    QAction *addItem(QMenu *menu, const QString &name, const QString &text, const QKeySequence &key);

    QMenu *m_file = nullptr;
    QMenu *m_edit = nullptr;
};

} // namespace vx
