// Plays a sound and quits while it plays, with the objects made in the order
// the program makes them. Built with the sanitizers: a sound effect that
// outlives the application object posts its clean-up to an application that
// is gone, which the leak checker reports and which fails the test.
//
//   quit_after_sound SOUND          the program's sound file
//   quit_after_sound --silence MIN  MIN minutes of silence, slow to load
//
// The quit waits until the sound file has been loaded. Qt Multimedia loads it
// on a thread of its own, and a quit in the middle of that load leaves the
// loader's reply and file behind at exit, Qt's objects rather than the
// program's, which the leak checker would report too: a quit after a fixed
// delay comes before the load is done on a busy machine, and always with a
// long sound.
#include "platform/services.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <memory>

namespace {

// Writes `minutes` of silence as 16-bit stereo at 44.1 kHz.
bool writeSilence(const QString &path, int minutes)
{
    QFile f(path);
    if (minutes <= 0 || !f.open(QIODevice::WriteOnly))
        return false;
    const quint32 rate = 44100, channels = 2, bytesPerSample = 2;
    const quint32 dataBytes = quint32(minutes) * 60 * rate * channels * bytesPerSample;
    QByteArray header;
    const auto word = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        header.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto half = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        header.append(reinterpret_cast<const char *>(&le), 2);
    };
    header += "RIFF";
    word(36 + dataBytes);
    header += "WAVEfmt ";
    word(16);
    half(1); // PCM
    half(channels);
    word(rate);
    word(rate * channels * bytesPerSample);
    half(channels * bytesPerSample);
    half(bytesPerSample * 8);
    header += "data";
    word(dataBytes);
    const QByteArray second(int(rate * channels * bytesPerSample), '\0');
    bool ok = f.write(header) == header.size();
    for (int s = 0; ok && s < minutes * 60; ++s)
        ok = f.write(second) == second.size();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    QApplication app(argc, argv);
    vx::SoundEffects sounds;
    QString path;
    if (argc == 2) {
        path = QString::fromLocal8Bit(argv[1]);
    } else if (argc == 3 && QByteArray(argv[1]) == "--silence") {
        path = dir.filePath("silence.wav");
        if (!writeSilence(path, QByteArray(argv[2]).toInt()))
            return 2;
    } else {
        return 2;
    }
    vx::Services::get().playSound(path);

    // Effects of one file share its loaded sample, so this one is ready when
    // the program's is. It goes before the program's effects, which remain
    // the last users of the sample, as in the program.
    const auto loaded = std::make_unique<QSoundEffect>();
    bool quitting = false;
    const auto whenLoaded = [&] {
        if (quitting || loaded->status() == QSoundEffect::Loading || loaded->status() == QSoundEffect::Null)
            return;
        quitting = true;
        // The same sound again, as after a second drop: it reuses the effect.
        vx::Services::get().playSound(path);
        QTimer::singleShot(100, &app, &QCoreApplication::quit);
    };
    QObject::connect(loaded.get(), &QSoundEffect::statusChanged, &app, whenLoaded);
    loaded->setSource(QUrl::fromLocalFile(path));
    whenLoaded();
    return app.exec();
}
