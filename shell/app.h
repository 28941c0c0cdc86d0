#pragma once
// The application object: it carries the menu bar, makes the program end when
// its last window closes, and keeps Copy and Paste enabled.
#include <QObject>

class QAction;

namespace vx {

class App : public QObject {
public:
    // The registered application object; nullptr before start-up.
    static App *instance();
    // Start-up: the application object with its menu bar, then the
    // introduction window as the default window.
    static void startup();

    void Event_Activate();
    void Event_EnableMenuItems();
    QAction *EditCopy() const;
    QAction *EditPaste() const;

    int MajorVersion() const { return 1; }
    int MinorVersion() const { return 0; }
    int BugVersion() const { return 0; }

private:
    App();
};

} // namespace vx
