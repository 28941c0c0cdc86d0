// The desktop services, their replacement by tests, and the sound effects
// loaded from the sound module at the first sound.
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QUrl>

namespace vx {
namespace {
Services *g_replacement = nullptr;
SoundEffects *g_sounds = nullptr;

// The sound module's maker of effects, loaded at the first sound; nullptr when
// the module is missing. The module is installed in "lib/velarnix" beside the
// folder that holds the executable, and stays loaded.
using NewSoundEffect = QObject *(*)(const QString &);
NewSoundEffect newSoundEffect()
{
    static const NewSoundEffect make = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + "/../lib/velarnix/libvelarnix_sound.so");
        return reinterpret_cast<NewSoundEffect>(module.resolve("velarnix_newSoundEffect"));
    }();
    return make;
}
} // namespace

SoundEffects::SoundEffects() : m_previous(g_sounds) { g_sounds = this; }

SoundEffects::~SoundEffects() { g_sounds = m_previous; }

SoundEffects *SoundEffects::current() { return g_sounds; }

void SoundEffects::play(const QString &path)
{
    auto &effect = m_effects[path];
    if (!effect) {
        const NewSoundEffect make = newSoundEffect();
        if (!make)
            return;
        effect.reset(make(path));
    }
    QMetaObject::invokeMethod(effect.get(), "play");
}

void Services::msgBox(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void Services::beep() { QApplication::beep(); }

void Services::playSound(const QString &path)
{
    if (SoundEffects *sounds = SoundEffects::current())
        sounds->play(path);
}

void Services::showURL(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }

bool Services::shiftKey() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

QString Services::clipboardText() { return QGuiApplication::clipboard()->text(); }

void Services::setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

Services &Services::get()
{
    static Services desktop;
    return g_replacement ? *g_replacement : desktop;
}

Services *Services::install(Services *s)
{
    Services *old = g_replacement;
    g_replacement = s;
    return old;
}

} // namespace vx
