// The program's start: the application object, the sound effects, then the
// introduction window.
#include "platform/services.h"
#include "shell/app.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char **argv)
{
    // The target's first paint needs the fonts, and reading the font
    // configuration takes about as long as connecting to the display: it
    // runs alongside. Qt reads it again only if it is not yet read, and
    // fontconfig lets both happen at once.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velarnix");
    QApplication::setApplicationVersion("1.0.0");
    // Made after the application object, so its sounds are gone before it.
    vx::SoundEffects sounds;
    fonts.join();
    vx::App::startup();
    return app.exec();
}
