// A list's rows fitted to its width: tabs drawn as spacing that lets a row
// fit on one line, and rows that still do not fit made as tall as their
// wrapped text, refitted whenever the list's width changes.
#include "platform/listrows.h"

#include "platform/captionfit.h"
#include "platform/controls.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

namespace vx {
namespace {

// A row as a list draws it in `room`: its tab is spacing, up to the next tab
// stop where the row then fits, else as many blanks as let it fit, four at
// most; one in a row that is too wide anyway. Widths are measured to the
// fraction of a pixel, as the text is laid out when it is drawn: a row a
// rounded width lets fit could still wrap there.
QString rowAsShown(const QFontMetricsF &fm, const QString &text, int room)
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

} // namespace

int rowMargins(const QWidget *w)
{
    return 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
}

void RowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QWidget *list = option->widget;
    if (!list || !option->text.contains(u'\t'))
        return;
    const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, option, list);
    option->text = rowAsShown(QFontMetricsF(option->font), option->text, text.width() - rowMargins(list));
}

// A new width sets the columns anew and refits the rows it may change.
void Listbox::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    applyColumnWidths();
    if (e->size().width() != e->oldSize().width() && columnCount() == 1) {
        const QFontMetrics fm(font());
        const fit::Advances &a = fit::advancesOf(font());
        const int room = rowRoom();
        // A width rounded to the room may be a fraction beyond it.
        for (int r = 0; r < rowCount(); ++r)
            if (rowHeight(r) != verticalHeader()->defaultSectionSize() ||
                fit::widthBeyond(fm, a, Cell(r, 0), room) >= room)
                fitRow(r);
    }
}

// The room a row's text has where it is drawn: the visible cell (the column
// fills the viewport, less its grid line) less the text's margins. A scroll
// bar that appears narrows the viewport, and so the room, and the rows are
// fitted anew (resizeEvent).
int Listbox::rowRoom() const { return viewport()->width() - (showGrid() ? 1 : 0) - rowMargins(this); }

void Listbox::fitRow(int row)
{
    if (columnCount() != 1 || row < 0 || row >= rowCount())
        return;
    const QFontMetrics fm(font());
    const int line = verticalHeader()->defaultSectionSize();
    const int room = rowRoom();
    const QString text = rowAsShown(QFontMetricsF(font()), Cell(row, 0), room);
    int height = line;
    if (QFontMetricsF(font()).horizontalAdvance(text) > room)
        height = std::max(line, fm.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, text).height() +
                                    line - fm.height());
    if (rowHeight(row) != height)
        setRowHeight(row, height);
}

} // namespace vx
