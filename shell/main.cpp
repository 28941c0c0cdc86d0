#include "shell/app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velarnix");
    QApplication::setApplicationVersion("1.0.0");
    vx::App::startup();
    return app.exec();
}
