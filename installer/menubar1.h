#pragma once
// The installer's menu bar: File > Quit and the usual Edit items, which act on
// the text control that has the keyboard focus.
#include <QMenuBar>

class QAction;
class QMenu;

class MenuBar1 : public QMenuBar
{
    Q_OBJECT
public:
    explicit MenuBar1(QWidget *parent = nullptr);

    // The item of that name ("FileQuit", "EditCopy", ...), or nullptr.
    QAction *item(const QString &name) const;

private:
    void Untitled0(); // the File menu
    void Untitled1(); // the Edit menu
    QAction *addItem(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut);
    void updateEditItems();
};
