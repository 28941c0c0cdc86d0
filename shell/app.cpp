#include "shell/app.h"

#include "shell/menubar.h"
#include "shell/window2.h"

#include <QApplication>
#include <QMenu>

namespace vx {
namespace {
App *g_app = nullptr;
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
