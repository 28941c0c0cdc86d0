#pragma once
// The introduction window: a picture of the main window with a click map that
// explains its controls, and the buttons that hand over to the main window.
#include "platform/controls.h"

#include <QMainWindow>

namespace vx {

class Window2 : public QMainWindow {
public:
    // The introduction window; made (and opened) on first use.
    static Window2 &instance();
    static Window2 *existing();

    ImageWell *ImageWell1 = nullptr;
    PushButton *PushButton1 = nullptr;
    PushButton *PushButton2 = nullptr;
    StaticText *StaticText1 = nullptr;
    Separator *Separator1 = nullptr;

    bool ImageWell1_MouseDown(int x, int y);
    void ImageWell1_MouseExit();
    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open();

    // The introduction texts, numbered from 1.
    static QString introText(int n);

private:
    Window2();
    // Makes the menus and controls, once, before the window is first shown.
    void build();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void handOver();

    QWidget *m_canvas = nullptr;
    bool m_handedOver = false;
};

} // namespace vx
