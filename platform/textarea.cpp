// The text area and its layout policy. An area can keep its text as a plain
// string while it is hidden, and hold appended lines back from its document
// while it is off screen, laying them out once it comes into view; a line
// too long to wrap at words in reasonable time is wrapped anywhere instead.
#include "platform/controls.h"

#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace vx {

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (TextChange)
            TextChange();
    });
    // Told before the change is laid out.
    QObject::connect(document(), &QTextDocument::contentsChange, this,
                     [this](int from, int, int added) { noteChange(from, added); });
}

namespace {

// Longer than this, a line is wrapped anywhere.
constexpr qsizetype kLongLine = 10000;

// Line breaks of any kind as "\n", as the document keeps them.
QString withNewlines(const QString &t)
{
    if (!t.contains(QLatin1Char('\r')))
        return t;
    QString s = t;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

QString TextArea::Text() const
{
    if (m_detached)
        return m_text.toString();
    // A held area's text is shared, not copied.
    return m_hold ? m_held : toPlainText();
}

SplicedText TextArea::Spliced() const { return m_detached ? m_text : SplicedText(Text()); }

void TextArea::setText(const SplicedText &t)
{
    if (!m_detached || t.mayContain(QLatin1Char('\r'))) {
        setText(t.toString());
        return;
    }
    // Compared only where a handler would learn of the change.
    if (TextChange && t == m_text)
        return;
    m_text = t;
    if (TextChange)
        TextChange();
}

void TextArea::setText(const QString &t)
{
    const QString s = withNewlines(t);
    if (m_detached) {
        if (SplicedText(s) == m_text)
            return;
        m_text = s;
        if (TextChange)
            TextChange();
        return;
    }
    if (m_hold) {
        // Compared with the text itself, which a copy would keep from growing
        // in place.
        if (s == m_held)
            return;
        if (s.size() > m_held.size() && s.startsWith(m_held)) {
            AppendText(s.mid(m_held.size()));
            return;
        }
        m_held = s;
        m_laidOut = 0;
        {
            const QSignalBlocker quiet(this);
            clear();
        }
        noteLines({}, true);
        if (isOnScreen())
            insertPending();
        if (TextChange)
            TextChange();
        return;
    }
    const QString current = Text();
    if (s == current)
        return;
    if (s.size() > current.size() && s.startsWith(current)) {
        AppendText(s.mid(current.size()));
    } else if (m_longLines) {
        // The text that goes has a line too long to wrap at words: it goes
        // before the wrapping changes, which would lay it out again.
        const QScopedValueRollback noted(m_noted, true);
        setPlainText(s);
        noteLines(s, true);
    } else {
        noteLines(s, true);
        const QScopedValueRollback noted(m_noted, true);
        setPlainText(s);
    }
}

// Qt wraps a line at word boundaries by trying each break place in turn,
// which takes minutes for a megabyte dropped without a blank ("1+1+..."),
// laid out once the log is shown. An area that holds such a line wraps it
// anywhere instead, which takes a fraction of a second.
void TextArea::noteLines(QStringView s, bool replacing)
{
    if (replacing) {
        m_lastLine = 0;
        m_longLines = false;
    }
    const bool had = m_longLines;
    for (qsizetype from = 0;;) {
        const qsizetype end = s.indexOf(u'\n', from);
        m_lastLine += (end < 0 ? s.size() : end) - from;
        m_longLines = m_longLines || m_lastLine > kLongLine;
        if (end < 0)
            break;
        m_lastLine = 0;
        from = end + 1;
    }
    if (m_longLines != had || replacing)
        applyWrap();
}

// A long line also gets the area's own direction: Qt would otherwise read the
// whole line, at each blink of the insertion point, for a letter to take its
// direction from, which a line of figures and signs does not have.
void TextArea::applyWrap()
{
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(m_longLines ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(m_longLines ? layoutDirection() : Qt::LayoutDirectionAuto);
    const QTextOption now = document()->defaultTextOption();
    // Set at once: each change lays the whole text out again.
    if (option.wrapMode() != now.wrapMode() || option.textDirection() != now.textDirection())
        document()->setDefaultTextOption(option);
    setWordWrapMode(option.wrapMode());
}

void TextArea::AppendText(const QString &t)
{
    if (t.isEmpty())
        return;
    const QString s = withNewlines(t);
    if (m_detached) {
        QString all = m_text.toString();
        m_text = SplicedText(); // so that `all` is the one owner, and grows in place
        all += s;
        m_text = std::move(all);
        if (TextChange)
            TextChange();
        return;
    }
    if (m_hold) {
        // Laying out a long log costs far more than the text itself; nobody
        // sees it until the area is on screen.
        m_held += s;
        if (isOnScreen())
            insertPending();
        if (TextChange)
            TextChange();
        return;
    }
    insertAtEnd(s);
}

void TextArea::InsertText(const QString &t)
{
    const QString s = withNewlines(t);
    // The text joins the line where the selection starts, with what follows
    // the selection on its last line: that whole line is laid out.
    const QTextCursor c = textCursor();
    const QTextBlock first = document()->findBlock(c.selectionStart());
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    m_lastLine = c.selectionStart() - first.position();
    noteLines(s, false);
    m_lastLine += last.position() + last.length() - 1 - c.selectionEnd();
    noteLines({}, false);
    const QScopedValueRollback noted(m_noted, true);
    insertPlainText(s);
    m_lastLine = document()->lastBlock().length() - 1;
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    InsertText(source->text());
    ensureCursorVisible();
}

// Each paint of a line and each blink of the insertion point would take the
// line apart again from its first character (Qt keeps none of that work for
// a line between uses), which costs tens of megabytes of fresh memory a time
// for a line of a megabyte: a long line keeps it.
// Undo and redo put text back without a word to the area: a line too long to
// wrap at words that comes back must be wrapped anywhere before it is laid
// out. The other roads in have looked at their text already.
void TextArea::noteChange(int from, int added)
{
    if (!m_noted)
        m_lastLine = document()->lastBlock().length() - 1;
    if (added <= 0)
        return;
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        if (b.length() - 1 > kLongLine) {
            b.layout()->setCacheEnabled(true);
            if (!m_noted && !m_longLines) {
                m_longLines = true;
                applyWrap();
            }
        }
        if (b == last)
            break;
    }
}

void TextArea::setHoldWhileOffScreen(bool hold)
{
    if (hold == m_hold)
        return;
    if (hold) {
        m_held = m_detached ? QString() : toPlainText();
        m_laidOut = m_held.size();
        // Coming on screen need not show the area anew: the window may grow
        // back around it.
        window()->installEventFilter(this);
    } else {
        insertPending();
        window()->removeEventFilter(this);
        m_held.clear();
        m_laidOut = 0;
    }
    m_hold = hold;
}

bool TextArea::isOnScreen() const
{
    if (!isVisible())
        return false;
    // Each container clips what it holds, up to the window.
    QRect r = rect();
    for (const QWidget *w = this; !w->isWindow(); w = w->parentWidget()) {
        r.translate(w->pos());
        r &= w->parentWidget()->rect();
        if (r.isEmpty())
            return false;
    }
    return true;
}

void TextArea::showEvent(QShowEvent *event)
{
    if (isOnScreen())
        insertPending();
    QPlainTextEdit::showEvent(event);
}

bool TextArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == window() && m_laidOut < m_held.size() && isOnScreen())
        insertPending();
    return QPlainTextEdit::eventFilter(watched, event);
}

void TextArea::insertPending()
{
    if (m_laidOut >= m_held.size())
        return;
    const QString s = m_held.mid(m_laidOut);
    m_laidOut = m_held.size();
    // The handler ran when the text was appended.
    const QSignalBlocker quiet(this);
    insertAtEnd(s);
}

void TextArea::insertAtEnd(const QString &s)
{
    noteLines(s, false);
    // Only the new text is laid out, and only when it comes into view. The
    // user's insertion point would follow text inserted where it stands, so
    // it is put back; the scroll bars are left as they were. Like
    // setPlainText, this leaves nothing to undo.
    const QTextCursor mine = textCursor();
    const int anchor = mine.anchor();
    const int position = mine.position();
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    {
        const QScopedValueRollback noted(m_noted, true);
        end.insertText(s);
    }
    document()->setUndoRedoEnabled(undo);
    if (textCursor().anchor() != anchor || textCursor().position() != position) {
        QTextCursor back(document());
        back.setPosition(anchor);
        back.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(back);
    }
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
}

void TextArea::setVisible(bool visible)
{
    if (!visible && !m_detached) {
        // The text leaves the document for a plain string.
        m_text = SplicedText(Text());
        m_held.clear();
        m_laidOut = 0;
        m_detached = true;
        const QSignalBlocker quiet(this);
        clear();
    } else if (visible && m_detached) {
        m_detached = false;
        const QSignalBlocker quiet(this);
        const QString text = m_text.toString();
        noteLines(text, true);
        const QScopedValueRollback noted(m_noted, true);
        setPlainText(text);
        if (m_hold) {
            m_held = text;
            m_laidOut = text.size();
        }
        m_text = SplicedText();
    }
    QPlainTextEdit::setVisible(visible);
}

} // namespace vx
