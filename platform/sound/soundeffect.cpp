// The sound effects, in a module of their own that the program loads at its
// first sound: Qt Multimedia and the audio libraries it pulls in take longer
// to load and relocate than the rest of the program, and most sessions never
// play a sound.
#include <QSoundEffect>
#include <QUrl>

// A sound effect for the file, not yet playing. The caller owns it, plays it
// through its "play" slot and deletes it before the application object.
extern "C" Q_DECL_EXPORT QObject *velarnix_newSoundEffect(const QString &path)
{
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}
