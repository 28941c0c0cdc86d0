#include "platform/services.h"
#include "shell/app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velarnix");
    QApplication::setApplicationVersion("1.0.0");
    // Made after the application object, so its sounds are gone before it.
    vx::SoundEffects sounds;
    vx::App::startup();
    return app.exec();
}
