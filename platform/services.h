#pragma once
// The desktop services the program calls on: message box, beep, sound, the
// web/mail opener, the Shift key and the clipboard. Tests install their own
// Services so that nothing blocks on a modal box or needs a sound device.
#include <QString>
#include <map>
#include <memory>

class QObject;

namespace vx {

class Services {
public:
    virtual ~Services() = default;
    // Modal message box; returns when the user has dismissed it.
    virtual void msgBox(const QString &text);
    virtual void beep();
    // Plays a sound file through the SoundEffects in use; does nothing when
    // it cannot or when there is none.
    virtual void playSound(const QString &path);
    // Opens a web or mail address in the user's program for it.
    virtual void showURL(const QString &url);
    // Whether Shift is held at this moment.
    virtual bool shiftKey();
    virtual QString clipboardText();
    virtual void setClipboardText(const QString &text);

    // The services in use; the desktop ones unless replaced.
    static Services &get();
    // Replaces the services in use (nullptr restores the desktop ones) and
    // returns the previous replacement.
    static Services *install(Services *s);
};

// Keeps the sound effects that the desktop services play, one per file, loaded
// once: loading is slow and the same short sounds come again and again. An
// effect talks to the application object while it is destroyed, so the owner
// must go first: the program makes one right after its application object.
class SoundEffects {
public:
    SoundEffects();
    ~SoundEffects();
    SoundEffects(const SoundEffects &) = delete;
    SoundEffects &operator=(const SoundEffects &) = delete;

    // The owner in use; nullptr when there is none.
    static SoundEffects *current();
    void play(const QString &path);

private:
    SoundEffects *m_previous;
    std::map<QString, std::unique_ptr<QObject>> m_effects;
};

// A sound loaded from a file; playing goes through the services.
class Sound {
public:
    explicit Sound(QString path) : m_path(std::move(path)) {}
    void Play() const { Services::get().playSound(m_path); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace vx
