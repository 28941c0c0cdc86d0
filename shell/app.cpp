// The application object: the start-up, which first clears away saves cut
// short; the program ending when its last window closes; Copy and Paste kept
// enabled.
#include "shell/app.h"

#include "calculator/memory.h"
#include "platform/folders.h"
#include "platform/savefile.h"
#include "shell/menubar.h"
#include "shell/preferences.h"
#include "shell/window2.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>

namespace vx {
namespace {
App *g_app = nullptr;

QString nameOf(const QString &path) { return QRegularExpression::escape(QFileInfo(path).fileName()); }

// A kill while the program saves one of its files leaves the temporary file
// of that save beside it: the preferences and the introduction flag, the
// saved formulas, a saved log ("VLLog" and the day, as 7-15-09).
void removeOwnInterruptedSaves()
{
    removeInterruptedSaves(folders::preferences(),
                           QRegularExpression(nameOf(preferences::path()) + QStringLiteral("|VLXInstr")));
    const QString logs = QStringLiteral("VLLog\\d{1,2}-\\d{1,2}-\\d\\d\\.txt");
    removeInterruptedSaves(folders::applicationFolder(), QRegularExpression(nameOf(memory::path()) + "|" + logs));
}

} // namespace

App *App::instance() { return g_app; }

App::App() : QObject(qApp)
{
    MenuBar1 &bar = MenuBar1::instance();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            Event_Activate();
    });
    for (QMenu *m : {bar.FileMenu(), bar.EditMenu()})
        connect(m, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
}

void App::startup()
{
    removeOwnInterruptedSaves();
    if (!g_app)
        g_app = new App;
    Window2::instance();
}

void App::Event_Activate() { QApplication::setQuitOnLastWindowClosed(true); }

void App::Event_EnableMenuItems()
{
    EditCopy()->setEnabled(true);
    EditPaste()->setEnabled(true);
}

QAction *App::EditCopy() const { return MenuBar1::instance().item("EditCopy"); }
QAction *App::EditPaste() const { return MenuBar1::instance().item("EditPaste"); }

} // namespace vx
