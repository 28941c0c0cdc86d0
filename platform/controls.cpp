#include "platform/controls.h"

#include <QButtonGroup>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>
#include <array>
#include <QTabBar>

namespace vx {
namespace {

// A tab bar whose tabs can be given fixed widths.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    std::vector<int> widths;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        if (index >= 0 && index < int(widths.size()) && widths[size_t(index)] > 0)
            s.setWidth(widths[size_t(index)]);
        return s;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// Space kept between a grown control and what stands to its right.
constexpr int kGap = 4;

// The widest of `texts` in font `f`.
int widest(const QFont &f, const QStringList &texts)
{
    const QFontMetrics fm(f);
    int w = 0;
    for (const QString &t : texts)
        w = std::max(w, fm.horizontalAdvance(t));
    return w;
}

// What widthBeyond needs of a font: the advances of its Latin-1 characters
// and its average character width. Asking the font for one character's
// advance costs about as much as shaping a short text, so these are measured
// once per font.
struct Advances {
    int average = 0;
    std::array<int, 256> latin1{};
};

const Advances &advancesOf(const QFont &f)
{
    static QHash<QString, Advances> cache;
    const QString key = f.key();
    auto it = cache.find(key);
    if (it == cache.end()) {
        const QFontMetrics fm(f);
        Advances a;
        a.average = fm.averageCharWidth();
        for (int c = 0; c < 256; ++c)
            a.latin1[size_t(c)] = fm.horizontalAdvance(QChar(c));
        it = cache.insert(key, a);
    }
    return *it;
}

// The width of `t` where it may be wider than `room`, or 0 where it surely is
// not. Shaping a text is slow and a data file adds thousands of rows, so the
// sum of the characters' own advances, with slack for kerning, rules most of
// them out first; text beyond Latin-1 is always measured.
// Where `measure` is false, such a text's width is not measured but -1.
int widthBeyond(const QFontMetrics &fm, const Advances &a, const QString &t, int room, bool measure = true)
{
    int sum = a.average;
    for (const QChar c : t) {
        if (c.unicode() > 0xff || (sum += a.latin1[c.unicode()]) > room)
            return measure ? fm.horizontalAdvance(t) : -1;
    }
    return 0;
}

// Room a list row's text leaves on either side in the style's item views.
int rowMargins(const QWidget *w)
{
    return 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
}

// A row as a list draws it in `room`: its tab is spacing, up to the next tab
// stop where the row then fits, else as many blanks as let it fit, four at
// most; one in a row that is too wide anyway.
QString rowAsShown(const QFontMetrics &fm, const QString &text, int room)
{
    if (!text.contains(u'\t') || fm.horizontalAdvance(text) <= room)
        return text;
    auto spaced = [&](int blanks) { return QString(text).replace(u'\t', QString(blanks, u' ')); };
    const QString closest = spaced(1);
    if (fm.horizontalAdvance(closest) > room)
        return closest;
    for (int blanks = 4; blanks > 1; --blanks)
        if (QString s = spaced(blanks); fm.horizontalAdvance(s) <= room)
            return s;
    return closest;
}

// Draws a list's rows with their tabs as rowAsShown has them; the style's
// own text layout would put a tab at the next tab stop, and wrap or cut a
// row that fits without that.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QWidget *list = option->widget;
        if (!list || !option->text.contains(u'\t'))
            return;
        const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, option, list);
        option->text = rowAsShown(QFontMetrics(option->font), option->text, text.width() - rowMargins(list));
    }
};

// What a control needs besides its text to show it: frame, margins,
// indicators.
int decoration(const QWidget *w)
{
    QStyle *st = w->style();
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && !qobject_cast<const QPushButton *>(b))
        return b->sizeHint().width() - QFontMetrics(b->font()).horizontalAdvance(b->text());
    if (qobject_cast<const QPushButton *>(w))
        return 2 * (st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                    st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        return st->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, c->height()), c).width();
    }
    if (auto *l = qobject_cast<const QAbstractScrollArea *>(w))
        return 2 * l->frameWidth() + st->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w) + rowMargins(w);
    if (auto *l = qobject_cast<const QLabel *>(w))
        return 2 * (l->frameWidth() + l->margin());
    return 0;
}

} // namespace

int captionWidth(const QWidget *w)
{
    QStringList texts;
    if (auto *b = dynamic_cast<const BevelButton *>(w)) {
        // Every caption the mode menu can show.
        for (int i = 0; i < b->MenuCount(); ++i)
            texts << b->List(i);
        texts << b->Caption();
        return widest(b->font(), texts) + 2 * BevelButton::kMargin;
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        texts << b->text();
    else if (auto *l = qobject_cast<const QLabel *>(w); l && !l->wordWrap() && l->pixmap().isNull())
        texts = l->text().split('\n');
    else if (auto *c = qobject_cast<const QComboBox *>(w))
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    else if (auto *t = qobject_cast<const QTableWidget *>(w); t && t->columnCount() == 1)
        for (int r = 0; r < t->rowCount(); ++r)
            texts << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
    const int text = widest(w->font(), texts);
    return text > 0 ? text + decoration(w) : 0;
}

namespace {

// The widest growToFit can make w.
int growLimit(const QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent)
        return w->width();
    const QRect r = w->geometry();
    // Up to the parent's edge, a frame around the control (a group box), or
    // the nearest control to its right at the same height.
    int bound = parent->width() - kGap;
    for (QObject *o : parent->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect g = s->geometry();
        if (g.y() >= r.y() + r.height() || g.y() + g.height() <= r.y())
            continue;
        if (g.contains(r))
            bound = std::min(bound, g.x() + g.width() - kGap);
        else if (g.x() >= r.x() + r.width())
            bound = std::min(bound, g.x() - kGap);
    }
    return std::max(r.width(), std::min(bound - r.x(), w->maximumWidth()));
}

// The widest of a control's row texts that may not fit in `room`, 0 when all
// surely fit; where `widths` is given, each text's width, or 0 where it surely
// fits. Once one text is wider than the control can grow, `deco` besides,
// the others cannot change how far it grows and are measured no more: their
// width is -1 where it may not fit.
int widestBeyond(const QWidget *w, const QStringList &texts, int room, int deco, QList<int> *widths)
{
    const QFontMetrics fm(w->font());
    const Advances &a = advancesOf(w->font());
    if (widths)
        widths->reserve(texts.size());
    int needed = 0;
    int most = -1; // the widest text that can still widen w, once known
    for (const QString &t : texts) {
        int width = 0;
        if (most >= 0 && needed >= most)
            width = widthBeyond(fm, a, t, room, false);
        else if ((width = widthBeyond(fm, a, t, room)) > 0 && most < 0)
            most = growLimit(w) - deco;
        needed = std::max(needed, width);
        if (widths)
            widths->append(width);
    }
    return needed;
}

} // namespace

void growToFit(QWidget *w, int needed)
{
    if (!w->parentWidget() || needed <= w->width())
        return;
    const int width = std::min(needed, growLimit(w));
    if (width > w->width())
        w->resize(width, w->height());
}

void fitCaptions(QWidget *root, const QWidget *fitted)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isWindow() || w == fitted)
            continue;
        if (dynamic_cast<PushButton *>(w) || dynamic_cast<RadioButton *>(w) || dynamic_cast<CheckBox *>(w) ||
            dynamic_cast<StaticText *>(w) || dynamic_cast<BevelButton *>(w) || dynamic_cast<PopupMenu *>(w) ||
            dynamic_cast<Listbox *>(w))
            growToFit(w, captionWidth(w));
    }
}

void place(QWidget *w, QWidget *origin, int left, int top, int width, int height)
{
    QPoint offset(0, 0);
    if (QWidget *p = w->parentWidget(); p && p != origin)
        offset = p->mapTo(origin, QPoint(0, 0));
    w->setGeometry(left - offset.x(), top - offset.y(), width, height);
    // Containers lay out their pages now, so that their children can be
    // placed before anything is shown.
    if (auto *t = dynamic_cast<TabPanel *>(w))
        t->arrange();
    else if (auto *pp = dynamic_cast<PagePanel *>(w))
        pp->arrange();
}

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Action();
    });
}

void PushButton::Push()
{
    if (Action)
        Action();
}

StaticText::StaticText(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void StaticText::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && MouseDown && MouseDown(int(e->position().x()), int(e->position().y())))
        return;
    QLabel::mousePressEvent(e);
}

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (TextChange)
            TextChange();
    });
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    if (KeyDown && KeyDown(e->text()))
        return;
    QLineEdit::keyPressEvent(e);
}

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (TextChange)
            TextChange();
    });
}

namespace {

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
    } else {
        noteLines(s, true);
        setPlainText(s);
    }
}

// Qt wraps a line at word boundaries by trying each break place in turn,
// which takes minutes for a megabyte dropped without a blank ("1+1+..."),
// laid out once the log is shown. An area that holds such a line wraps it
// anywhere instead, which takes a fraction of a second.
void TextArea::noteLines(QStringView s, bool replacing)
{
    constexpr qsizetype longLine = 10000;
    if (replacing) {
        m_lastLine = 0;
        m_longLines = false;
    }
    const bool had = m_longLines;
    for (qsizetype from = 0;;) {
        const qsizetype end = s.indexOf(u'\n', from);
        m_lastLine += (end < 0 ? s.size() : end) - from;
        m_longLines = m_longLines || m_lastLine > longLine;
        if (end < 0)
            break;
        m_lastLine = 0;
        from = end + 1;
    }
    if (m_longLines != had || replacing)
        setWordWrapMode(m_longLines ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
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
        noteLines(text, true);
        setPlainText(text);
        if (m_hold) {
            m_held = text;
            m_laidOut = text.size();
        }
        m_text = SplicedText();
    }
    QPlainTextEdit::setVisible(visible);
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Action)
            Action();
    });
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (Action)
            Action();
    });
}

GroupBox::GroupBox(QWidget *parent) : QGroupBox(parent), m_group(new QButtonGroup(this)) {}

void GroupBox::addRadio(RadioButton *b) { m_group->addButton(b); }

Separator::Separator(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

ImageWell::ImageWell(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ImageWell::setImage(Picture p)
{
    m_image = std::move(p);
    if (m_image)
        setPixmap(*m_image);
    else
        clear();
}

void ImageWell::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && MouseDown && MouseDown(int(e->position().x()), int(e->position().y())))
        return;
    QLabel::mousePressEvent(e);
}

void ImageWell::leaveEvent(QEvent *e)
{
    if (MouseExit)
        MouseExit();
    QLabel::leaveEvent(e);
}

BevelButton::BevelButton(QWidget *parent) : QToolButton(parent), m_menu(new QMenu(this))
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void BevelButton::setHasMenu(int kind)
{
    m_hasMenu = kind;
    if (kind) {
        setMenu(m_menu);
        setPopupMode(QToolButton::InstantPopup);
    } else {
        setMenu(nullptr);
    }
}

void BevelButton::AddRow(const QString &item)
{
    const int index = m_menu->actions().size();
    QAction *a = m_menu->addAction(item);
    QObject::connect(a, &QAction::triggered, this, [this, index] { choose(index); });
    growToFit(this, captionWidth(this));
}

int BevelButton::MenuCount() const { return int(m_menu->actions().size()); }

QString BevelButton::List(int i) const
{
    const auto acts = m_menu->actions();
    return (i >= 0 && i < acts.size()) ? acts[i]->text() : QString();
}

QRect BevelButton::captionRect() const
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    if (!(opt.features & QStyleOptionToolButton::HasMenu))
        return rect().adjusted(kMargin, 0, -kMargin, 0);
    // The style draws the menu's arrow in the lower right corner.
    const int indicator = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, this);
    const int arrow = std::max(0, indicator - 5);
    const QRect beside = rect().adjusted(2 + arrow / 2, 0, -2 - arrow, 0);
    if (QFontMetrics(font()).horizontalAdvance(text()) <= beside.width())
        return beside;
    const int top = 2;
    return QRect(kMargin, top, width() - 2 * kMargin, std::max(fontMetrics().height(), height() - indicator + 4 - top));
}

QFont BevelButton::captionFont() const
{
    QFont f = font();
    const int room = captionRect().width();
    const QString caption = text();
    auto fits = [&] { return QFontMetrics(f).horizontalAdvance(caption) <= room; };
    // Letters set a little closer first; a smaller size only as the last resort.
    for (int tenths = 1; !fits() && tenths <= 5; ++tenths)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
    while (!fits() && (f.pixelSize() > 7 || f.pointSizeF() > 5)) {
        if (f.pixelSize() > 0)
            f.setPixelSize(f.pixelSize() - 1);
        else
            f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

void BevelButton::paintEvent(QPaintEvent *)
{
    // The caption is the mode and is read in a narrow button: beside the
    // menu's arrow where it fits there, else above the arrow across the
    // whole button.
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    const QRect room = captionRect();
    const QFont f = captionFont();
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(room, Qt::AlignCenter, QFontMetrics(f).elidedText(caption, Qt::ElideRight, room.width()));
}

void BevelButton::choose(int i)
{
    m_menuValue = i;
    if (Action)
        Action();
}

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent)
{
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_silent && Change)
            Change();
    });
}

void PopupMenu::AddRow(const QString &row) { AddRows({row}); }

void PopupMenu::AddRows(const QStringList &rows)
{
    AddRowsUnfitted(rows);
    widenFor(rows);
}

void PopupMenu::AddRowsUnfitted(const QStringList &rows)
{
    // Adding rows never chooses one.
    const int before = currentIndex();
    m_silent = true;
    addItems(rows);
    setCurrentIndex(before);
    m_silent = false;
}

void PopupMenu::widenFor(const QStringList &rows)
{
    const int deco = decoration(this);
    const int needed = widestBeyond(this, rows, width() - deco, deco, nullptr);
    if (needed > 0)
        growToFit(this, needed + deco);
}

void PopupMenu::DeleteAllRows()
{
    m_silent = true;
    clear();
    m_silent = false;
}

void PopupMenu::RemoveRow(int i)
{
    m_silent = true;
    removeItem(i);
    m_silent = false;
}

void PopupMenu::setListIndex(int i)
{
    if (i < -1 || i >= count() || i == currentIndex())
        return;
    m_silent = true;
    setCurrentIndex(i);
    m_silent = false;
    if (Change)
        Change();
}

void PopupMenu::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && MouseDown && MouseDown(int(e->position().x()), int(e->position().y())))
        return;
    QComboBox::mousePressEvent(e);
}

void PopupMenu::leaveEvent(QEvent *e)
{
    if (MouseExit)
        MouseExit();
    QComboBox::leaveEvent(e);
}

Listbox::Listbox(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tall as a line of text, as in a desktop list.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A row wider than the list, where the list cannot grow, wraps.
    setWordWrap(true);
    setItemDelegate(new RowDelegate(this));
    setShowGrid(true);
}

void Listbox::setColumnCount(int n)
{
    QTableWidget::setColumnCount(n);
    m_columnTypes.resize(size_t(n), 0);
    applyColumnWidths();
}

void Listbox::setColumnType(int column, int type)
{
    if (column >= 0 && column < int(m_columnTypes.size()))
        m_columnTypes[size_t(column)] = type;
}

void Listbox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

void Listbox::applyColumnWidths()
{
    const int n = columnCount();
    if (n == 1 || m_columnWidths.isEmpty()) {
        horizontalHeader()->setStretchLastSection(true);
        return;
    }
    const QStringList parts = m_columnWidths.split(',');
    const int avail = viewport()->width();
    for (int c = 0; c < n && c < parts.size(); ++c) {
        QString p = parts[c].trimmed();
        int w = p.endsWith('%') ? int(avail * p.chopped(1).toDouble() / 100.0) : p.toInt();
        setColumnWidth(c, w);
    }
    horizontalHeader()->setStretchLastSection(true);
}

void Listbox::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    applyColumnWidths();
    if (e->size().width() != e->oldSize().width() && columnCount() == 1) {
        const QFontMetrics fm(font());
        const Advances &a = advancesOf(font());
        const int room = rowRoom();
        for (int r = 0; r < rowCount(); ++r)
            if (rowHeight(r) != verticalHeader()->defaultSectionSize() || widthBeyond(fm, a, Cell(r, 0), room) > room)
                fitRow(r);
    }
}

QTableWidgetItem *Listbox::makeItem(int column, const QString &text) const
{
    auto *item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column < int(m_columnTypes.size()) && m_columnTypes[size_t(column)] == 2) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(Qt::Unchecked);
    }
    item->setFlags(flags);
    return item;
}

void Listbox::AddRow(const QString &text) { AddRows({text}); }

void Listbox::AddRows(const QStringList &texts)
{
    QSignalBlocker block(this);
    const int first = rowCount();
    setRowCount(first + int(texts.size()));
    for (int r = 0; r < int(texts.size()); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(first + r, c, makeItem(c, c == 0 ? texts[r] : QString()));
    if (columnCount() == 1) {
        const QList<int> widths = widen(texts);
        // A new row has the default height; only one still too wide for the
        // list needs a taller one (fitRow measures one not yet measured).
        if (std::any_of(widths.begin(), widths.end(), [](int w) { return w != 0; })) {
            const int grown = rowRoom();
            for (int r = 0; r < int(widths.size()); ++r)
                if (widths[r] > grown || widths[r] < 0)
                    fitRow(first + r);
        }
    }
}

QList<int> Listbox::widen(const QStringList &texts)
{
    const int room = rowRoom();
    QList<int> widths;
    const int needed = widestBeyond(this, texts, room, width() - room, &widths);
    if (needed > 0)
        growToFit(this, needed + (width() - room));
    return widths;
}

void Listbox::widenFor(const QStringList &texts)
{
    if (columnCount() == 1)
        widen(texts);
}

int Listbox::rowRoom() const { return width() - decoration(this); }

void Listbox::fitRow(int row)
{
    if (columnCount() != 1 || row < 0 || row >= rowCount())
        return;
    const QFontMetrics fm(font());
    const int line = verticalHeader()->defaultSectionSize();
    const int room = rowRoom();
    const QString text = rowAsShown(fm, Cell(row, 0), room);
    int height = line;
    if (fm.horizontalAdvance(text) > room)
        height = std::max(line, fm.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, text).height() +
                                    line - fm.height());
    if (rowHeight(row) != height)
        setRowHeight(row, height);
}

void Listbox::DeleteAllRows()
{
    QSignalBlocker block(this);
    setRowCount(0);
}

void Listbox::RemoveRow(int i)
{
    QSignalBlocker block(this);
    removeRow(i);
}

int Listbox::ListIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::setListIndex(int i)
{
    QSignalBlocker block(this);
    if (i < 0 || i >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(i);
}

QString Listbox::Cell(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void Listbox::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    else if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        setItem(row, column, makeItem(column, text));
    if (column == 0)
        fitRow(row);
}

bool Listbox::CellCheck(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it && it->checkState() == Qt::Checked;
}

void Listbox::setCellCheck(int row, int column, bool on)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void Listbox::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && CellClick && e->button() == Qt::LeftButton) {
        const QRect r = visualRect(idx);
        const QPoint p = e->position().toPoint() - r.topLeft();
        if (CellClick(idx.row(), idx.column(), p.x(), p.y()))
            return;
    }
    QTableWidget::mousePressEvent(e);
}

TabPanel::TabPanel(QWidget *parent, const QStringList &captions, bool smallTabs)
    : QWidget(parent), m_tabs(new TabBar(this)), m_body(new QFrame(this))
{
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    if (smallTabs) {
        QFont f = m_tabs->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        m_tabs->setFont(f);
    }
    m_body->setFrameShape(QFrame::StyledPanel);
    m_body->installEventFilter(this);
    for (const QString &c : captions) {
        m_tabs->addTab(c);
        auto *pg = new QWidget(m_body);
        pg->installEventFilter(this);
        pg->setVisible(m_pages.empty());
        m_pages.push_back(pg);
    }
    m_tabs->raise();
    m_tabs->installEventFilter(this);
    QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        for (size_t k = 0; k < m_pages.size(); ++k)
            m_pages[k]->setVisible(int(k) == i);
        if (!m_silent && Change)
            Change();
    });
}

int TabPanel::Value() const { return m_tabs->currentIndex(); }

void TabPanel::setValue(int v)
{
    // The tab bar's signal runs Change, for code as for clicks.
    if (v >= 0 && v < m_tabs->count())
        m_tabs->setCurrentIndex(v);
}

QWidget *TabPanel::page(int i) const
{
    return (i >= 0 && i < int(m_pages.size())) ? m_pages[size_t(i)] : nullptr;
}

int TabPanel::PanelCount() const { return m_tabs->count(); }

void TabPanel::setTabWidths(int left, const std::vector<int> &widths)
{
    m_tabLeft = left;
    auto *bar = static_cast<TabBar *>(m_tabs);
    bar->widths = widths;
    bar->setElideMode(Qt::ElideNone);
    // A caption wider than its tab gets a smaller font rather than being cut.
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    QFont f = bar->font();
    auto fits = [&] {
        const QFontMetrics fm(f);
        for (int i = 0; i < bar->count() && i < int(widths.size()); ++i)
            if (fm.horizontalAdvance(bar->tabText(i)) + padding > widths[size_t(i)])
                return false;
        return true;
    };
    while (f.pointSizeF() > 6 && !fits())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    bar->setFont(f);
    arrange();
}

void TabPanel::arrange()
{
    const int h = m_tabs->sizeHint().height();
    m_tabs->setGeometry(m_tabLeft, 0, width() - 2 * m_tabLeft, h);
    m_body->setGeometry(0, h - 1, width(), height() - h + 1);
    for (QWidget *pg : m_pages)
        pg->setGeometry(m_body->rect());
}

void TabPanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    arrange();
}

bool TabPanel::eventFilter(QObject *watched, QEvent *e)
{
    // Presses on the tabs or on a page's background belong to the panel.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(watched);
        const QPoint p = w->mapTo(this, me->position().toPoint());
        if (me->button() != Qt::LeftButton) {
        } else if (e->type() == QEvent::MouseButtonPress) {
            if (MouseDown && MouseDown(p.x(), p.y()))
                return true;
        } else if (MouseUp) {
            MouseUp(p.x(), p.y());
        }
    }
    return QWidget::eventFilter(watched, e);
}

PagePanel::PagePanel(QWidget *parent, int pages) : QWidget(parent)
{
    for (int i = 0; i < pages; ++i) {
        auto *pg = new QWidget(this);
        pg->setVisible(i == 0);
        m_pages.push_back(pg);
    }
}

int PagePanel::Value() const { return m_value; }

void PagePanel::setValue(int v)
{
    if (v < 0 || v >= int(m_pages.size()))
        return;
    m_value = v;
    for (size_t k = 0; k < m_pages.size(); ++k)
        m_pages[k]->setVisible(int(k) == v);
}

QWidget *PagePanel::page(int i) const
{
    return (i >= 0 && i < int(m_pages.size())) ? m_pages[size_t(i)] : nullptr;
}

int PagePanel::PanelCount() const { return int(m_pages.size()); }

void PagePanel::arrange()
{
    for (QWidget *pg : m_pages)
        pg->setGeometry(rect());
}

void PagePanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    arrange();
}

Timer::Timer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(m_period);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_mode == 1) {
            m_timer.stop();
            m_mode = 0;
        }
        if (Action)
            Action();
    });
}

void Timer::setMode(int m)
{
    m_mode = m;
    m_timer.stop();
    if (m == 0)
        return;
    m_timer.setSingleShot(m == 1);
    m_timer.start(m_period);
}

void Timer::setPeriod(int ms)
{
    m_period = ms;
    m_timer.setInterval(ms);
}

} // namespace vx
