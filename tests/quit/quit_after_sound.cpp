// Plays the program's sound and quits while it plays, with the objects made in
// the order the program makes them. Built with the sanitizers: a sound effect
// that outlives the application object posts its clean-up to an application
// that is gone, which the leak checker reports and which fails the test.
#include "platform/services.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vx::SoundEffects sounds;
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // The same sound twice, as after two drops: the second reuses the effect.
    vx::Services::get().playSound(path);
    QTimer::singleShot(50, &app, [path] { vx::Services::get().playSound(path); });
    QTimer::singleShot(150, &app, &QCoreApplication::quit);
    return app.exec();
}
