// The yardstick for the start-up benchmark: a bare Qt window of the target's
// size, shown as soon as the application object exists.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(64, 96);
    w.show();
    return app.exec();
}
