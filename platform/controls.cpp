// The control classes: each control's handlers, values and rows, and how it
// is drawn. How controls grow to their captions is in captionfit.cpp, how a
// list's rows fit its width in listrows.cpp, and the text area's layout
// policy in textarea.cpp.
#include "platform/controls.h"

#include "platform/captionfit.h"
#include "platform/listrows.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>
#include <QTabBar>

namespace vx {
namespace {

// A tab bar whose tabs can be given fixed widths.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    // Fixed width per tab index. A tab beyond the vector, or with a width of 0 or less, keeps the
    // style's own width.
    std::vector<int> widths;

protected:
    // With widths {80, 0}, tab 0 is 80 pixels wide at the style's height and tab 1 keeps its
    // natural size.
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        if (index >= 0 && index < int(widths.size()) && widths[size_t(index)] > 0)
            s.setWidth(widths[size_t(index)]);
        return s;
    }
    // The minimum equals the hint, so the bar cannot squeeze tabs narrower than the widths it was
    // given.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

} // namespace

// left and top are in origin's coordinates and are turned into the parent's. If the parent sits at
// (10, 20) inside origin, place(w, origin, 50, 60, ...) gives w the geometry (40, 40).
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
    // Action is tested before it is called, so a button with no handler does nothing when clicked.
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action)
            Action();
    });
}

// Runs the handler straight away, with no click signal and no pressed look.
void PushButton::Push()
{
    if (Action)
        Action();
}

StaticText::StaticText(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a caption holding < or & is shown as written and never read as rich text.
    setTextFormat(Qt::PlainText);
}

void StaticText::mousePressEvent(QMouseEvent *e)
{
    // MouseDown gets the press in label coordinates, truncated to whole pixels. Returning true
    // swallows the press; false lets QLabel handle it.
    if (e->button() == Qt::LeftButton && MouseDown && MouseDown(int(e->position().x()), int(e->position().y())))
        return;
    QLabel::mousePressEvent(e);
}

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // textChanged, unlike textEdited, also fires for text set by code, so TextChange runs for
    // those changes too.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (TextChange)
            TextChange();
    });
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    // KeyDown gets the key's text, which is empty for keys such as arrows. Returning true keeps
    // the key from the field.
    if (KeyDown && KeyDown(e->text()))
        return;
    QLineEdit::keyPressEvent(e);
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    // toggled fires both for the button turned off and for the one turned on. Acting only on "on"
    // gives one Action per choice.
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Action)
            Action();
    });
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    // A check box runs Action for both states; the handler reads the state itself.
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (Action)
            Action();
    });
}

// The group is owned by the box, so radio buttons added through addRadio are exclusive only among
// themselves.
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

// The well keeps its own copy of the picture. When p tests false, the shown pixmap is cleared.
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

// A nonzero kind attaches the menu and opens it on any press. 0 detaches the menu, but m_menu
// keeps its rows.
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

// index is the action count before adding, which is the new row's position; choose records that
// number.
void BevelButton::AddRow(const QString &item)
{
    const int index = m_menu->actions().size();
    QAction *a = m_menu->addAction(item);
    QObject::connect(a, &QAction::triggered, this, [this, index] { choose(index); });
    // captionWidth measures every menu row, so the button is regrown after each row to fit the
    // longest caption.
    growToFit(this, captionWidth(this));
}

int BevelButton::MenuCount() const { return int(m_menu->actions().size()); }

QString BevelButton::List(int i) const
{
    const auto acts = m_menu->actions();
    return (i >= 0 && i < acts.size()) ? acts[i]->text() : QString();
}

// If the indicator metric is 13, arrow is 8 and the caption room runs from x = 6 to width − 10. A
// caption too wide for that moves above the arrow.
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
    // Above the arrow the room starts 2 pixels down and is height − indicator + 2 tall, but never
    // less than one line. A 40-pixel button with a 13-pixel indicator gets 29 pixels.
    const int top = 2;
    return QRect(kMargin, top, width() - 2 * kMargin, std::max(fontMetrics().height(), height() - indicator + 4 - top));
}

// Letter spacing is first tightened in 0.1-pixel steps, down to −0.5. Only after that does the
// size shrink: by 1 pixel for pixel-sized fonts, else by 0.5 point.
QFont BevelButton::captionFont() const
{
    QFont f = font();
    const int room = captionRect().width();
    const QString caption = text();
    auto fits = [&] { return QFontMetrics(f).horizontalAdvance(caption) <= room; };
    // Letters set a little closer first; a smaller size only as the last resort.
    for (int tenths = 1; !fits() && tenths <= 5; ++tenths)
        f.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
    // The size stops shrinking at 7 pixels or 5 points. The unused one of pixelSize and pointSizeF
    // is −1, so only the font's real unit counts.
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
    // The text is removed before the style draws, so the style draws the bevel and arrow only; the
    // caption is drawn below in its own rectangle and font.
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    const QRect room = captionRect();
    const QFont f = captionFont();
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // If even the smallest font is too wide, the caption is cut with an ellipsis on the right.
    p.drawText(room, Qt::AlignCenter, QFontMetrics(f).elidedText(caption, Qt::ElideRight, room.width()));
}

void BevelButton::choose(int i)
{
    // The index is stored before Action runs, so the handler reads the new choice.
    m_menuValue = i;
    if (Action)
        Action();
}

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent)
{
    // m_silent keeps Change from running while rows are added or removed, or while code sets the
    // index.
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

// addItems into an empty menu makes row 0 current. Restoring the old index, −1 in that case, keeps
// adding rows from choosing one.
void PopupMenu::AddRowsUnfitted(const QStringList &rows)
{
    // Adding rows never chooses one.
    const int before = currentIndex();
    m_silent = true;
    addItems(rows);
    setCurrentIndex(before);
    m_silent = false;
}

// Clearing moves the index to −1 without running Change.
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
    // −1 is accepted and clears the choice. Setting the index it already has does nothing, so
    // Change runs only for a real change.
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
    // Rows have a fixed height: the font's line height plus 4.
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

// The column types follow the column count; new columns get type 0. Widths are then applied again.
void Listbox::setColumnCount(int n)
{
    QTableWidget::setColumnCount(n);
    m_columnTypes.resize(size_t(n), 0);
    applyColumnWidths();
}

void Listbox::setColumnType(int column, int type)
{
    // Out-of-range columns are ignored. Type 2 gives a column check boxes.
    if (column >= 0 && column < int(m_columnTypes.size()))
        m_columnTypes[size_t(column)] = type;
}

void Listbox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

// A single column, or no width text, only stretches the last column. Entries are separated by
// commas. One ending in % is a share of the viewport; any other is pixels, and text that is not a
// number becomes 0.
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
        // With "30%,100" and a 300-pixel viewport, column 0 becomes 90 pixels and column 1 100
        // pixels before the last one stretches. Entries past the column count are ignored.
        int w = p.endsWith('%') ? int(avail * p.chopped(1).toDouble() / 100.0) : p.toInt();
        setColumnWidth(c, w);
    }
    horizontalHeader()->setStretchLastSection(true);
}

QTableWidgetItem *Listbox::makeItem(int column, const QString &text) const
{
    auto *item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Type 2 columns start unchecked. No column gets ItemIsEditable, so cells cannot be edited in
    // place.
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
    // Signals are blocked while rows are added. Only column 0 gets the row's text; other columns
    // get empty items.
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
            // Only rows whose measured width reaches rowRoom(), or that were left unmeasured at
            // −1, are passed to fitRow.
            const int grown = rowRoom();
            for (int r = 0; r < int(widths.size()); ++r)
                if (widths[r] >= grown || widths[r] < 0)
                    fitRow(first + r);
        }
    }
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

// −1 when nothing is selected; otherwise the first selected row.
int Listbox::ListIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::setListIndex(int i)
{
    QSignalBlocker block(this);
    // An out-of-range index clears the selection. The blocker keeps both cases from emitting
    // selection signals.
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

// Missing items are only made for cells inside the table, so an out-of-range cell changes nothing.
void Listbox::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    else if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        setItem(row, column, makeItem(column, text));
    // Column 0 carries the row's text, so its row is fitted again after a change.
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

// The point is given relative to the cell's top-left corner. A click at (50, 70) in a cell
// starting at (0, 60) arrives as (50, 10). Returning true swallows the click.
void Listbox::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && CellClick && e->button() == Qt::LeftButton) {
        const QRect r = visualRect(idx);
        // CellClick returning true skips the table's own press, so the selection does not change.
        const QPoint p = e->position().toPoint() - r.topLeft();
        if (CellClick(idx.row(), idx.column(), p.x(), p.y()))
            return;
    }
    QTableWidget::mousePressEvent(e);
}

// smallTabs draws the tab captions at 90% of their point size. Each caption gets one page inside
// the framed body, and only the first page starts visible.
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
    // Filters on the body, each page and the bar send their presses to MouseDown and MouseUp.
    m_body->installEventFilter(this);
    for (const QString &c : captions) {
        m_tabs->addTab(c);
        auto *pg = new QWidget(m_body);
        pg->installEventFilter(this);
        pg->setVisible(m_pages.empty());
        m_pages.push_back(pg);
    }
    // The bar is raised because the body overlaps it by one pixel, and the bar must be drawn over
    // that overlap.
    m_tabs->raise();
    m_tabs->installEventFilter(this);
    // Pages are shown by index, so exactly one matches the current tab. Change runs unless
    // m_silent is set.
    QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        for (size_t k = 0; k < m_pages.size(); ++k)
            m_pages[k]->setVisible(int(k) == i);
        if (!m_silent && Change)
            Change();
    });
}

int TabPanel::Value() const { return m_tabs->currentIndex(); }

// Out-of-range values are ignored. Choosing the tab that is already current emits no signal, so
// Change does not run.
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

// left insets the bar on both sides. The font drops 0.5 point at a time, down to 6 points, until
// every caption plus the style's tab padding fits its width.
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
    // With a 60-pixel tab and 12 pixels of padding, the font shrinks until that caption is at most
    // 48 pixels wide.
    while (f.pointSizeF() > 6 && !fits())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    bar->setFont(f);
    arrange();
}

void TabPanel::arrange()
{
    const int h = m_tabs->sizeHint().height();
    m_tabs->setGeometry(m_tabLeft, 0, width() - 2 * m_tabLeft, h);
    // The body starts one pixel above the bar's bottom edge, and every page fills the body.
    m_body->setGeometry(0, h - 1, width(), height() - h + 1);
    for (QWidget *pg : m_pages)
        pg->setGeometry(m_body->rect());
}

void TabPanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    arrange();
}

// The point is mapped into panel coordinates first, whichever child saw the event.
bool TabPanel::eventFilter(QObject *watched, QEvent *e)
{
    // Presses on the tabs or on a page's background belong to the panel.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(watched);
        const QPoint p = w->mapTo(this, me->position().toPoint());
        // Other buttons fall through to normal handling. A left press is swallowed when MouseDown
        // returns true; a release always goes on after MouseUp.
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

// Pages are stacked on top of each other, all filling the panel; only page 0 starts visible.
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
    // Out-of-range values are ignored, and a change of page runs no handler.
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

// Mode 0 is stopped, mode 1 fires once and any other mode repeats.
Timer::Timer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(m_period);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        // A one-shot timer goes back to mode 0 before Action runs, so the handler sees it as
        // stopped and can start it again.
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
    // The timer is always stopped first, so setting the current mode again restarts the countdown
    // from a full period.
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
