#pragma once
// How a list's rows fit its width: a tab in a row is spacing, as wide as lets
// the row fit on one line, and a row that fits nowhere wraps to a taller row.
#include <QStyledItemDelegate>

namespace vx {

// Room a list row's text leaves on either side in the style's item views.
int rowMargins(const QWidget *w);

// Draws a list's rows with their tabs as they fit; the style's own text
// layout would put a tab at the next tab stop, and wrap or cut a row that
// fits without that.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace vx
