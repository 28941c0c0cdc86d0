// Makes the program's pictures and sound into the folder given as argument:
//   target.png, target2.png            62 x 62: the target and its blink picture
//   fullwindow1.png, fullwindow2.png   600 x 493: the expanded main window as the
//                                      introduction window shows it (Calculate
//                                      page, Welcome page)
//   each of these four also as <name>@2x.png, drawn at twice the size for
//   high-density screens
//   window-calculate.png, window-welcome.png   the same windows at 800 x 600
//   claves.wav                         a short wooden click, 16-bit mono 44.1 kHz
// make.sh turns the PNGs into the GIF and JPEG files the program loads.
//
// The introduction window's click map is fixed in picture coordinates; the
// window is drawn at 0.8 of its size, its content's top left at (5, 18), the
// target and mode menu 8 points higher, which puts each control the map names
// under its rectangle (tests/test_window2.cpp checks the window's side).
#include "platform/folders.h"
#include "platform/services.h"
#include "shell/window1.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace vx;

namespace {

constexpr double kScale = 0.8;
constexpr int kLeft = 5;
constexpr int kTop = 18;
constexpr int kStripRaise = 8;
constexpr QSize kPictureSize(600, 493);

// Nothing may beep, play or open a box while the window is drawn.
class QuietServices : public Services {
public:
    void msgBox(const QString &) override {}
    void beep() override {}
    void playSound(const QString &) override {}
    void showURL(const QString &) override {}
    bool shiftKey() override { return false; }
    QString clipboardText() override { return m_clip; }
    void setClipboardText(const QString &t) override { m_clip = t; }

private:
    QString m_clip;
};

// The window is drawn at this many pixels a point (QT_SCALE_FACTOR below).
constexpr int kWindowScale = 2;

struct Colours {
    QColor tile, edge, ring, gap, cross;
};

// A bull's-eye on a tile, `scale` pixels a point: rings of `ring` and `gap`, a
// cross hair of `cross`.
QImage drawTarget(const Colours &colours, int scale)
{
    QImage img(62 * scale, 62 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(colours.tile);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor edge = colours.edge, ring = colours.ring, gap = colours.gap, cross = colours.cross;
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 61, 61), 6, 6);
    const QPointF c(31, 31);
    const double radii[] = {27, 22.5, 18, 13.5, 9, 4.5};
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? ring : gap);
        p.drawEllipse(c, radii[i], radii[i]);
    }
    p.setPen(QPen(cross, 1.2));
    p.drawLine(QPointF(31, 2), QPointF(31, 14));
    p.drawLine(QPointF(31, 48), QPointF(31, 60));
    p.drawLine(QPointF(2, 31), QPointF(14, 31));
    p.drawLine(QPointF(48, 31), QPointF(60, 31));
    return img;
}

void keepHandlersQuiet(Window1 &w, const std::function<void()> &change)
{
    // Pages are chosen for the picture only; no mode is chosen with them.
    const Handler left = w.TabPanel1->Change;
    const Handler right = w.TabPanel2->Change;
    w.TabPanel1->Change = nullptr;
    w.TabPanel2->Change = nullptr;
    change();
    w.TabPanel1->Change = left;
    w.TabPanel2->Change = right;
}

// The 800 x 600 window as the user sees it.
QImage grabWindow(Window1 &w)
{
    w.setSize(800, 600);
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return w.grab(QRect(0, 0, 800, 600)).toImage();
}

// The window at 0.8 of its size on a 600 x 493 picture, its content's top left
// at (5, 18), `scale` pixels a point. The target and the mode menu above it
// (the strip left of the panels, down to the target's foot) are drawn 8 points
// higher, so that they fill the click map's mode-menu and target rectangles.
QImage compose(const QImage &window, int scale)
{
    QImage small = window.scaled(QSize(qRound(800 * kScale * scale), qRound(600 * kScale * scale)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(1);
    // The window's own background, from the empty strip between target and "Back".
    const QColor background = small.pixelColor(8 * scale, 240 * scale);

    QImage pic(kPictureSize * scale, QImage::Format_RGB32);
    pic.fill(background);
    QPainter p(&pic);
    p.drawImage(QPoint(kLeft, kTop) * scale, small);
    const QRect strip(0, 0, qRound(98 * kScale * scale), qRound(100 * kScale * scale));
    p.fillRect(QRect(0, 0, kLeft * scale + strip.width(), kTop * scale + strip.height()), background);
    p.drawImage(QPoint(kLeft, kTop - kStripRaise) * scale, small, strip);
    return pic;
}

// A picture and its twice-the-size companion, as <name>.png and <name>@2x.png.
bool savePair(const std::function<QImage(int scale)> &draw, const QDir &dir, const QString &name);

bool save(const QImage &img, const QString &path)
{
    if (img.save(path))
        return true;
    std::fprintf(stderr, "render_resources: cannot write %s\n", qPrintable(path));
    return false;
}

bool savePair(const std::function<QImage(int scale)> &draw, const QDir &dir, const QString &name)
{
    return save(draw(1), dir.filePath(name + ".png")) && save(draw(2), dir.filePath(name + "@2x.png"));
}

// A clave's click: a few milliseconds of a decaying tone near 2.5 kHz with a
// weaker inharmonic partial, a fast attack and nothing after 100 ms.
bool writeClaves(const QString &path)
{
    constexpr int rate = 44100;
    constexpr int count = rate / 10;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.0004);
        const double body = std::sin(2 * M_PI * 2500 * t) * std::exp(-t / 0.012);
        const double ring = 0.25 * std::sin(2 * M_PI * 6850 * t) * std::exp(-t / 0.004);
        double v = 0.8 * attack * (body + ring);
        // The last 5 ms fade to silence so the end makes no click of its own.
        if (i > count - rate / 200)
            v *= double(count - i) / (rate / 200);
        out << qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    QByteArray wav;
    QDataStream h(&wav, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    h.writeRawData("RIFF", 4);
    h << quint32(36 + pcm.size());
    h.writeRawData("WAVEfmt ", 8);
    h << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
      << quint16(16);
    h.writeRawData("data", 4);
    h << quint32(pcm.size());
    wav += pcm;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) {
        std::fprintf(stderr, "render_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn at twice the size and scaled down, the small text stays legible.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kWindowScale));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_resources <output folder>\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(outDir.path());

    // The window is made in folders of its own: it reads no user's settings.
    QTemporaryDir scratch;
    using K = folders::Kind;
    folders::setOverride(K::ApplicationData, scratch.path() + "/appdata");
    folders::setOverride(K::Preferences, scratch.path() + "/prefs");
    folders::setOverride(K::ApplicationFolder, scratch.path() + "/app");
    folders::setOverride(K::Resources, scratch.path() + "/resources");
    QuietServices quiet;
    Services::install(&quiet);

    const Colours target{Qt::white, QColor(0xa0, 0xa0, 0xa0), QColor(0xc8, 0x10, 0x2e), Qt::white,
                         QColor(0x30, 0x30, 0x30)};
    const Colours target2{QColor(0xff, 0xd8, 0x00), QColor(0xc0, 0x80, 0x00), QColor(0x10, 0x3c, 0xc8),
                          QColor(0xff, 0xf6, 0xb0), QColor(0xff, 0xff, 0xff)};
    bool ok = savePair([&](int scale) { return drawTarget(target, scale); }, outDir, "target") &&
              savePair([&](int scale) { return drawTarget(target2, scale); }, outDir, "target2");

    Window1 &w = Window1::instance();
    QPixmap shown = QPixmap::fromImage(drawTarget(target, kWindowScale));
    shown.setDevicePixelRatio(kWindowScale);
    w.ImageWell1->setImage(std::make_shared<const QPixmap>(shown));
    // The keypad as the user finds it once the window has opened.
    for (QObject *o : w.TabPanel2->page(1)->children())
        if (auto *b = dynamic_cast<PushButton *>(o))
            b->setEnabled(true);

    // Welcome: the first view of the expanded window; Directions on the left,
    // whose "More Instructions" the click map explains.
    keepHandlersQuiet(w, [&] {
        w.TabPanel1->setValue(3);
        w.TabPanel2->setValue(0);
    });
    const QImage welcome = grabWindow(w);

    // Calculate: a worked formula on the keypad page.
    w.BevelButton1->setCaption("Calculate");
    w.EditField4->setText("sqrt(3^2+4^2)");
    w.EditField5->setText("5");
    keepHandlersQuiet(w, [&] { w.TabPanel2->setValue(1); });
    const QImage calculate = grabWindow(w);
    delete Window1::existing();

    ok = ok && save(welcome, outDir.filePath("window-welcome.png")) &&
         save(calculate, outDir.filePath("window-calculate.png")) &&
         savePair([&](int scale) { return compose(welcome, scale); }, outDir, "fullwindow2") &&
         savePair([&](int scale) { return compose(calculate, scale); }, outDir, "fullwindow1") &&
         writeClaves(outDir.filePath("claves.wav"));
    Services::install(nullptr);
    return ok ? 0 : 1;
}
