#pragma once
// The installer's application object; it adds nothing of its own.
#include <QApplication>

class App : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
};
