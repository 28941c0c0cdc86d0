// The text area and its layout policy. An area can keep its text as a plain
// string while it is hidden, and hold appended lines back from its document
// while it is off screen, laying them out once it comes into view; a line
// too long to wrap at words in reasonable time is wrapped anywhere instead.
#include "platform/controls.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace vx {

// The document's layout, which hears of every change to the text, by
// whatever road, before the change is laid out: the area looks at the lines
// the change touched first.
class TextArea::Layout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
    void guardFor(TextArea *area) { m_area = area; }
    // The change laid out as Qt lays it out.
    void layOut(int from, int removed, int added) { QPlainTextDocumentLayout::documentChanged(from, removed, added); }

protected:
    void documentChanged(int from, int removed, int added) override
    {
        if (m_area)
            m_area->layOutChange(from, removed, added);
        else
            layOut(from, removed, added);
    }

private:
    TextArea *m_area = nullptr;
};

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    // A document with the layout above, set up as the edit sets up its own.
    auto *doc = new QTextDocument(this);
    m_layout = new Layout(doc);
    doc->setDocumentLayout(m_layout);
    m_layout->setPaintDevice(viewport());
    doc->setDefaultFont(font());
    setDocument(doc);
    m_layout->guardFor(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (TextChange)
            TextChange();
    });
    // The scroll bar counts lines: Qt finds no whole line in a view shorter
    // than one (the calculation field, one line high, margins and all) and
    // lets it scroll one line past the last. A text that shrank would then
    // stay scrolled past its end, shown as an empty field. The last line can
    // always stand at the top. Qt sets the range as the text or the view
    // changes, and leaves it alone when it comes out as before, while the
    // text may have lost a line: both are looked at after Qt.
    QScrollBar *bar = verticalScrollBar();
    const auto withinText = [this, bar] {
        const int last = std::max(0, document()->lineCount() - 1);
        if (bar->maximum() > last)
            bar->setMaximum(last);
    };
    QObject::connect(bar, &QScrollBar::rangeChanged, this, withinText);
    QObject::connect(m_layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, withinText);
}

// The document, deleted with the area's children, outlives the area's
// members: its layout no longer reaches them.
TextArea::~TextArea() { m_layout->guardFor(nullptr); }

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
        if (isOnScreen())
            insertPending();
        if (TextChange)
            TextChange();
        return;
    }
    const QString current = Text();
    if (s == current)
        return;
    if (s.size() > current.size() && s.startsWith(current))
        AppendText(s.mid(current.size()));
    else
        setPlainText(s);
}

// Qt wraps a line at word boundaries by trying each break place in turn,
// which takes minutes for a megabyte without a blank ("1+1+..."), dropped and
// laid out once the log is shown, or pasted. An area that holds such a line
// wraps it anywhere instead, which takes a fraction of a second, and wraps
// at words again once it holds none. The layout tells the area of each
// change before laying it out, so the wrapping changes before a long line
// that comes in is laid out, and after one that goes is gone; when it
// changes, the whole text is laid out once, with the change.
void TextArea::layOutChange(int from, int removed, int added)
{
    if (m_rewrapping)
        return;
    noteLongLines(from, added);
    // Lines that went may have been counted out already, as the document
    // deleted them: the wrapping in force is what may change.
    if ((*m_longLines > 0) == (wordWrapMode() == QTextOption::WrapAnywhere)) {
        m_layout->layOut(from, removed, added);
        return;
    }
    {
        const QScopedValueRollback rewrapping(m_rewrapping, true);
        applyWrap();
    }
    m_layout->layOut(0, 0, document()->characterCount());
}

namespace {

// The mark of a line too long to wrap at words, counted while it lives: the
// document deletes it with its line, however the line goes (deleted, joined
// to another, undone, the text replaced).
class LongLine : public QTextBlockUserData {
public:
    explicit LongLine(std::shared_ptr<qsizetype> count) : m_count(std::move(count)) { ++*m_count; }
    ~LongLine() override { --*m_count; }

private:
    const std::shared_ptr<qsizetype> m_count;
};

} // namespace

// Only the lines the change touched are looked at: the others are as they
// were, marked or not, so a change costs what it touches however long the
// text.
// Each paint of a long line and each blink of the insertion point would
// take the line apart again from its first character (Qt keeps none of that
// work for a line between uses), which costs tens of megabytes of fresh
// memory a time for a line of a megabyte: a long line keeps it.
void TextArea::noteLongLines(int from, int added)
{
    const QTextDocument *doc = document();
    const int end = doc->characterCount() - 1;
    const QTextBlock last = doc->findBlock(std::clamp(from + added, 0, end));
    for (QTextBlock b = doc->findBlock(std::clamp(from, 0, end));; b = b.next()) {
        const bool isLong = b.length() - 1 > kLongLine;
        if (isLong != (b.userData() != nullptr))
            b.setUserData(isLong ? new LongLine(m_longLines) : nullptr);
        if (isLong)
            b.layout()->setCacheEnabled(true);
        if (b == last)
            break;
    }
}

// A long line also gets the area's own direction: Qt would otherwise read the
// whole line, at each blink of the insertion point, for a letter to take its
// direction from, which a line of figures and signs does not have.
void TextArea::applyWrap()
{
    const bool anywhere = *m_longLines > 0;
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(anywhere ? layoutDirection() : Qt::LayoutDirectionAuto);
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

void TextArea::InsertText(const QString &t) { insertPlainText(withNewlines(t)); }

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
    end.insertText(s);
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
