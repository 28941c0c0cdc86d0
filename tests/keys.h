#pragma once
// Keys pressed as the window system delivers them to a widget.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <QWidget>

namespace velarnix_test {

// A key pressed and let go in `w`, with the text it types.
inline void press(QWidget &w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&w, &up);
}

// The keys of a standard command on this platform (Ctrl+V, Ctrl+Shift+Z, ...).
inline void press(QWidget &w, QKeySequence::StandardKey command)
{
    const QKeyCombination keys = QKeySequence(command)[0];
    press(w, keys.key(), keys.keyboardModifiers());
}

// Typed a key at a time.
inline void type(QWidget &w, const QString &text)
{
    for (const QChar c : text)
        press(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

} // namespace velarnix_test
