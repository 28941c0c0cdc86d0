// Caption fitting: how wide a control must be to show its caption or rows
// on one line, and growing it to that width where nothing stands in its way.
// The pop-up menu's and the list's widening as rows come is here too.
#include "platform/captionfit.h"

#include "platform/controls.h"
#include "platform/listrows.h"

#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace vx {
namespace {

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

} // namespace

namespace fit {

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

int widthBeyond(const QFontMetrics &fm, const Advances &a, const QString &t, int room, bool measure)
{
    int sum = a.average;
    for (const QChar c : t) {
        if (c.unicode() > 0xff || (sum += a.latin1[c.unicode()]) > room)
            return measure ? fm.horizontalAdvance(t) : -1;
    }
    return 0;
}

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

} // namespace fit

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
    return text > 0 ? text + fit::decoration(w) : 0;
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
    const fit::Advances &a = fit::advancesOf(w->font());
    if (widths)
        widths->reserve(texts.size());
    int needed = 0;
    int most = -1; // the widest text that can still widen w, once known
    for (const QString &t : texts) {
        int width = 0;
        if (most >= 0 && needed >= most)
            width = fit::widthBeyond(fm, a, t, room, false);
        else if ((width = fit::widthBeyond(fm, a, t, room)) > 0 && most < 0)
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

void PopupMenu::widenFor(const QStringList &rows)
{
    const int deco = fit::decoration(this);
    const int needed = widestBeyond(this, rows, width() - deco, deco, nullptr);
    if (needed > 0)
        growToFit(this, needed + deco);
}

QList<int> Listbox::widen(const QStringList &texts)
{
    // A list grows for its rows with room kept for a scroll bar, shown yet
    // or not, so that rows that fit it go on fitting when one appears.
    const int room = width() - fit::decoration(this);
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

} // namespace vx
