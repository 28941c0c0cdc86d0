// The cached pictures and sound, looked for in the resources folder.
#include "shell/resources.h"

#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

namespace vx {
namespace {

struct PictureSlot {
    bool tried = false;
    Picture kept;
};

struct SoundSlot {
    bool tried = false;
    std::unique_ptr<Sound> kept;
};

PictureSlot g_target, g_target2, g_fullwindow1, g_fullwindow2;
SoundSlot g_claves;

QString resourcesFolder()
{
    const QString dir = folders::resources();
    return QFileInfo(dir).isDir() ? dir : QString();
}

// A screen denser than one pixel a point (a laptop at 150 % or 200 %) gets the
// pictures drawn at twice the size, so that they are as sharp as the text
// beside them.
bool highDensity() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0; }

// "target.gif" drawn at twice the size is "target@2x.gif".
QString twiceTheSize(const QString &file)
{
    const QFileInfo f(file);
    return f.completeBaseName() + "@2x." + f.suffix();
}

Picture loadPicture(PictureSlot &slot, const QString &file)
{
    if (!slot.tried) {
        slot.tried = true;
        slot.kept.reset();
    }
    if (slot.kept)
        return slot.kept;
    const QString dir = resourcesFolder();
    if (dir.isEmpty())
        return nullptr;
    QPixmap pix;
    if (highDensity() && pix.load(QDir(dir).filePath(twiceTheSize(file))))
        pix.setDevicePixelRatio(2);
    else if (!pix.load(QDir(dir).filePath(file)))
        return slot.kept;
    slot.kept = std::make_shared<const QPixmap>(pix);
    return slot.kept;
}

} // namespace

Picture target() { return loadPicture(g_target, "target.gif"); }
Picture target2() { return loadPicture(g_target2, "target2.gif"); }
Picture fullwindow1() { return loadPicture(g_fullwindow1, "fullwindow1.jpg"); }
Picture fullwindow2() { return loadPicture(g_fullwindow2, "fullwindow2.jpg"); }

const Sound *claves()
{
    if (!g_claves.tried) {
        g_claves.tried = true;
        const QString dir = resourcesFolder();
        if (!dir.isEmpty()) {
            const QFileInfo f(QDir(dir).filePath("claves.wav"));
            if (f.isFile() && f.isReadable())
                g_claves.kept = std::make_unique<Sound>(f.absoluteFilePath());
        }
    }
    return g_claves.kept.get();
}

void resetResourceCache()
{
    g_target = {};
    g_target2 = {};
    g_fullwindow1 = {};
    g_fullwindow2 = {};
    g_claves.tried = false;
    g_claves.kept.reset();
}

} // namespace vx
