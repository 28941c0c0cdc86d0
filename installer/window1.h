#pragma once
// The installer's single window: the introduction, the INSTALL button, the
// caution text, and the two carried data texts in hidden text areas.
#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class MenuBar1;

class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window1(QWidget *parent = nullptr);

    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr; // physicaldata.txt
    QPlainTextEdit *EditField2 = nullptr; // convert.txt
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr; // "DONE"
    QLabel *ErrorText = nullptr;   // what went wrong, when an install fails
    MenuBar1 *menuBar1 = nullptr;

    void PushButton1_Action();

private:
    void Layout();
    void CreateControls();
};
