// The installer's start: its application object and its one window.
#include "app.h"
#include "window1.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    App::setApplicationName(QStringLiteral("velarnix-installer"));
    Window1 w;
    w.show();
    return App::exec();
}
