// The introduction window: its controls, its opening and hand-over to the
// main window, "Finished" with its flag file, and the click map.
#include "shell/window2.h"

#include "platform/folders.h"
#include "platform/services.h"
#include "shell/menubar.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "shell/window2_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QSaveFile>

namespace vx {
namespace {
// A QPointer, so it reads null once the window, deleted after close through WA_DeleteOnClose, is
// gone; the next instance() then makes a fresh window.
QPointer<Window2> g_window2;

// The "VLXInstr" flag file in the preferences folder; if it exists, the introduction is skipped.
// The path is empty when the preferences folder is unknown, and then no caller reads or writes a
// flag.
QString flagFilePath()
{
    const QString prefs = folders::preferences();
    return prefs.isEmpty() ? QString() : QDir(prefs).filePath("VLXInstr");
}
} // namespace

// n from 1 to 20 indexes kTexts directly, so kTexts[0] is never returned; any other n gives an
// empty string instead of reading out of range.
QString Window2::introText(int n) { return (n >= 1 && n <= 20) ? introtexts::kTexts[n] : QString(); }

Window2 &Window2::instance()
{
    if (!g_window2) {
        g_window2 = new Window2;
        // The opening may hand over at once; then the window is never shown,
        // and its menus, picture and controls are never made, which keeps
        // them from delaying the target.
        g_window2->Event_Open();
        if (g_window2 && !g_window2->m_handedOver) {
            g_window2->build();
            g_window2->show();
        }
    }
    return *g_window2;
}

Window2 *Window2::existing() { return g_window2.data(); }

Window2::Window2() : QMainWindow(nullptr) { setAttribute(Qt::WA_DeleteOnClose); }

void Window2::build()
{
    // Only Layout() sets m_canvas, so it marks a finished build; with shift held, Event_Open
    // builds and then instance() calls build() again, which stops here.
    if (m_canvas)
        return;
    Layout();
    CreateControls();
}

void Window2::Layout()
{
    // The application's menus, shown in this window's own bar.
    MenuBar1 &bar = MenuBar1::instance();
    auto *menus = new QMenuBar(this);
    menus->addMenu(bar.FileMenu());
    menus->addMenu(bar.EditMenu());
    setMenuBar(menus);
    addActions(bar.shortcutActions());

    setWindowTitle("Velarno Intro.");
    m_canvas = new QWidget(this);
    setCentralWidget(m_canvas);
    m_canvas->setMinimumSize(64, 64);
    // The menu bar's height hint is added to 600 so the canvas itself keeps about 600 pixels.
    resize(900, 600 + menus->sizeHint().height());
}

void Window2::CreateControls() { _CreateControls0(); }

void Window2::_CreateControls0()
{
    ImageWell1 = new ImageWell(m_canvas);
    ImageWell1->setObjectName("ImageWell1");
    ImageWell1->setGeometry(5, 5, 600, 493);
    ImageWell1->setImage(fullwindow2());

    PushButton1 = new PushButton(m_canvas);
    PushButton1->setObjectName("PushButton1");
    PushButton1->setGeometry(29, 531, 141, 20);
    PushButton1->setText("Finished");

    PushButton2 = new PushButton(m_canvas);
    PushButton2->setObjectName("PushButton2");
    PushButton2->setGeometry(402, 531, 80, 20);
    PushButton2->setText("Continue");
    PushButton2->setDefault(true);
    PushButton2->setAutoDefault(true);

    StaticText1 = new StaticText(m_canvas);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setGeometry(651, 40, 214, 428);
    StaticText1->setWordWrap(true);
    StaticText1->setText(introText(1));

    Separator1 = new Separator(m_canvas);
    Separator1->setObjectName("Separator1");
    Separator1->setGeometry(-1, 504, 621, 4);

    ImageWell1->MouseDown = [this](int x, int y) { return ImageWell1_MouseDown(x, y); };
    ImageWell1->MouseExit = [this] { ImageWell1_MouseExit(); };
    PushButton1->Action = [this] { PushButton1_Action(); };
    PushButton2->Action = [this] { PushButton2_Action(); };
}

void Window2::Event_Open()
{
    // With shift held at launch, the window is built with "Finished" hidden and is shown even when
    // the flag exists; this is how the introduction is recalled.
    if (Services::get().shiftKey()) {
        build();
        PushButton1->setVisible(false);
        return;
    }
    // Without shift, an existing flag hands over before build(), so instance() neither builds nor
    // shows the window.
    const QString flag = flagFilePath();
    if (!flag.isEmpty() && QFileInfo::exists(flag))
        handOver();
}

void Window2::handOver()
{
    // Set first, so that instance(), still waiting on Event_Open, skips build and show; the window
    // is hidden before the target appears.
    m_handedOver = true;
    hide();
    Window1::showTarget();
    close();
}

void Window2::PushButton1_Action()
{
    Services::get().msgBox("To recall this window hold down the SHIFT key while launching Velarno");
    const QString flag = flagFilePath();
    if (flag.isEmpty())
        return;
    // When the flag cannot be written the window simply shows again at the
    // next start; the hand-over goes ahead all the same.
    QDir().mkpath(QFileInfo(flag).absolutePath());
    // QSaveFile writes to a temporary file and replaces the flag only on commit(), so a failed
    // write leaves no partial flag behind.
    QSaveFile f(flag);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("do not show");
        f.commit();
    }
    handOver();
}

// "Continue" writes no flag, so the introduction opens again at the next launch.
void Window2::PushButton2_Action() { handOver(); }

bool Window2::ImageWell1_MouseDown(int x, int y)
{
    const bool shift = Services::get().shiftKey();
    // Without shift, a click where x < 55 and 45 < y < 92 swaps the two pictures: showing
    // fullwindow2 switches to fullwindow1 with text 2, the reverse gives text 3, and any other
    // image stays unchanged; a click anywhere else shows text 4.
    if (!shift) {
        if (x < 55 && 45 < y && y < 92) {
            const Picture shown = ImageWell1->Image();
            const Picture one = fullwindow1();
            const Picture two = fullwindow2();
            if (shown && shown == two) {
                ImageWell1->setImage(one);
                StaticText1->setText(introText(2));
            } else if (shown && shown == one) {
                ImageWell1->setImage(two);
                StaticText1->setText(introText(3));
            }
        } else {
            StaticText1->setText(introText(4));
        }
        return false;
    }

    // With shift, the regions are checked independently, so when two match, the later one's text
    // wins.
    auto say = [this](int n) { StaticText1->setText(introText(n)); };
    // The left column: y < 33 gives text 6, 33 <= y < 95 gives text 7.
    if (x < 52 && y < 33)
        say(6);
    else if (x < 52 && y < 95)
        say(7);
    // A strip 28 < y < 50 right of x = 82 is cut at these bounds; for example x = 200 is first
    // below 215 (i = 2) and gives text 10, while x >= 591 matches no bound and keeps any earlier
    // text.
    if (82 < x && 28 < y && y < 50) {
        static const int bounds[] = {135, 180, 215, 281, 365, 430, 477, 541, 591};
        for (int i = 0; i < 9; ++i) {
            if (x < bounds[i]) {
                say(8 + i);
                break;
            }
        }
    }
    if (469 < x && x < 562 && 129 < y && y < 148)
        say(17);
    if (8 < x && x < 70 && 459 < y && y < 473)
        say(18);
    if (141 < x && x < 251 && 455 < y && y < 479)
        say(19);
    if (504 < x && x < 568 && 459 < y && y < 477)
        say(20);
    return false;
}

void Window2::ImageWell1_MouseExit()
{
    // Leaving the picture restores the text for the one shown: 3 for fullwindow2, 5 for
    // fullwindow1; with no image or another image, the text stays.
    const Picture shown = ImageWell1->Image();
    if (!shown)
        return;
    if (shown == fullwindow2())
        StaticText1->setText(introText(3));
    else if (shown == fullwindow1())
        StaticText1->setText(introText(5));
}

} // namespace vx
