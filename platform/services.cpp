#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>
#include <map>

namespace vx {
namespace {
Services *g_replacement = nullptr;
} // namespace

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
    // One effect per file, kept for the run: loading a sound is slow and the
    // same short sounds are played again and again.
    static std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    auto &effect = effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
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
