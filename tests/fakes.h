#pragma once
// Test doubles: services that record instead of showing, beeping or playing,
// and folders of a test's own.
#include "platform/folders.h"
#include "platform/services.h"
#include "tempfolder.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace velarnix_test {

class RecordingServices : public vx::Services {
public:
    QStringList messages;
    int beeps = 0;
    QStringList sounds;
    QStringList urls;
    bool shift = false;
    QString clipboard;

    void msgBox(const QString &text) override { messages << text; }
    void beep() override { ++beeps; }
    void playSound(const QString &path) override { sounds << path; }
    void showURL(const QString &url) override { urls << url; }
    bool shiftKey() override { return shift; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }
};

// Installs recording services and points every special folder into a
// temporary folder for the life of the object (tempfolder.h).
class Sandbox {
public:
    Sandbox()
    {
        previous = vx::Services::install(&services);
        using K = vx::folders::Kind;
        vx::folders::setOverride(K::ApplicationData, path("appdata"));
        vx::folders::setOverride(K::Preferences, path("prefs"));
        vx::folders::setOverride(K::ApplicationFolder, path("app"));
        vx::folders::setOverride(K::Resources, QString(VELARNIX_SOURCE_DIR) + "/resources");
    }
    ~Sandbox()
    {
        vx::Services::install(previous);
        using K = vx::folders::Kind;
        for (K k : {K::ApplicationData, K::Preferences, K::ApplicationFolder, K::Resources})
            vx::folders::setOverride(k, QString());
    }
    // A folder inside the sandbox, made on first use.
    QString path(const QString &name)
    {
        const QString p = dir.path() + "/" + name;
        QDir().mkpath(p);
        return p;
    }

    RecordingServices services;
    TempFolder dir{"sandbox"};

private:
    vx::Services *previous = nullptr;
};

} // namespace velarnix_test
