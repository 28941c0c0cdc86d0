// Every caption, menu item and list row of the main window shows in full, in
// the font it is drawn with, with the delivered data loaded: controls too
// narrow for their text have grown where nothing stands beside them, and no
// caption is drawn smaller than its neighbours.
#include "fakes.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QApplication>
#include <QFile>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <iostream>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"convert.txt", "physicaldata.txt"}) {
            QFile f(QString(VELARNIX_SOURCE_DIR) + "/data/" + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            velarnix_test::writeDataFile(box, name, f.readAll());
        }
        w = &Window1::instance();
    }
    void TearDown() override { delete Window1::existing(); }

    static int advance(const QFont &f, const QString &text) { return QFontMetrics(f).horizontalAdvance(text); }

    Sandbox box;
    Window1 *w = nullptr;
};

// Room for a row's text in a list or a drop-down list.
int rowRoom(const QAbstractItemView *v)
{
    return v->viewport()->width() - 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
}

// A row fits on its line, or wraps onto a row tall enough for all its lines.
::testing::AssertionResult rowShown(const Listbox *l, int row)
{
    const QFontMetrics fm(l->font());
    const QString text = l->Cell(row, 0);
    const int room = rowRoom(l);
    if (fm.horizontalAdvance(text) <= room)
        return ::testing::AssertionSuccess();
    const int needed = fm.boundingRect(QRect(0, 0, room, 1 << 16), Qt::TextWordWrap, text).height();
    if (needed <= l->rowHeight(row))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << l->objectName().toStdString() << " row \"" << text.toStdString()
                                         << "\" needs " << needed << " high, has " << l->rowHeight(row) << " w "
                                         << l->width() << " vp " << l->viewport()->width() << " adv "
                                         << fm.horizontalAdvance(text);
}

TEST_F(CaptionsTest, EveryCaptionFitsItsControlInItsOwnFont)
{
    QStringList checked;
    auto check = [&](QWidget *c, const QString &text, const QFont &font, int room) {
        EXPECT_LE(advance(font, text), room) << c->objectName().toStdString() << " \"" << text.toStdString() << "\"";
        // Drawn no smaller than the window's text, unless its design says so.
        EXPECT_GE(QFontInfo(font).pixelSize(), std::min(QFontInfo(c->font()).pixelSize(), QFontInfo(w->font()).pixelSize()))
            << c->objectName().toStdString();
        checked << c->objectName();
    };
    for (const QString &name : w->controlNames()) {
        QWidget *c = w->control(name);
        if (auto *b = dynamic_cast<BevelButton *>(c)) {
            // Every mode it can show.
            QStringList captions = {b->Caption()};
            for (int i = 0; i < b->MenuCount(); ++i)
                captions << b->List(i);
            for (const QString &caption : captions) {
                b->setCaption(caption);
                const QRect room = b->captionRect();
                EXPECT_TRUE(b->rect().contains(room)) << caption.toStdString();
                EXPECT_EQ(b->captionFont().pixelSize(), b->font().pixelSize()) << caption.toStdString();
                check(b, caption, b->captionFont(), room.width());
            }
        } else if (auto *r = dynamic_cast<RadioButton *>(c)) {
            QStyleOptionButton opt;
            opt.initFrom(r);
            opt.text = r->text();
            check(r, r->text(), r->font(), r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r).width());
        } else if (auto *k = dynamic_cast<CheckBox *>(c)) {
            QStyleOptionButton opt;
            opt.initFrom(k);
            opt.text = k->text();
            check(k, k->text(), k->font(), k->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, k).width());
        } else if (auto *p = dynamic_cast<PushButton *>(c)) {
            QStyleOptionButton opt;
            opt.initFrom(p);
            opt.text = p->text();
            check(p, p->text(), p->font(), p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p).width());
        } else if (auto *s = dynamic_cast<StaticText *>(c); s && !s->wordWrap() && !dynamic_cast<ImageWell *>(c)) {
            for (const QString &line : s->text().split('\n'))
                check(s, line, s->font(), s->contentsRect().width());
        } else if (auto *g = dynamic_cast<GroupBox *>(c)) {
            check(g, g->title(), g->font(), g->width());
        } else if (auto *t = dynamic_cast<TabPanel *>(c)) {
            QTabBar *bar = t->tabBar();
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                EXPECT_LE(advance(bar->font(), bar->tabText(i)) + padding, bar->tabRect(i).width())
                    << name.toStdString() << " " << bar->tabText(i).toStdString();
            }
            checked << name;
        }
    }
    std::cout << "Captions checked (" << checked.removeDuplicates() << " repeats): "
              << checked.join(", ").toStdString() << "\n";
    EXPECT_GE(checked.size(), 90);
}

TEST_F(CaptionsTest, GrownControlsOverlapNothing)
{
    // The captions that did not fit the layout's widths.
    for (QWidget *c : std::initializer_list<QWidget *>{w->RadioButton2, w->CheckBox2, w->BevelButton1, w->Listbox1,
                                                      w->popconvert, w->PopupMenu2}) {
        const QRect r = c->geometry();
        for (QObject *o : c->parentWidget()->children()) {
            auto *s = qobject_cast<QWidget *>(o);
            // Left of it, or a frame around it; the design's own overlaps stay.
            if (!s || s == c || s->isWindow() || s->geometry().contains(r) || s->geometry().left() < r.left())
                continue;
            EXPECT_FALSE(s->geometry().intersects(r)) << c->objectName().toStdString() << " overlaps "
                                                      << s->objectName().toStdString();
        }
        EXPECT_LE(r.right(), c->parentWidget()->width()) << c->objectName().toStdString();
    }
    // The mode menu stays inside the 64 x 96 target window.
    EXPECT_LE(w->BevelButton1->geometry().right(), 63);
}

TEST_F(CaptionsTest, EveryListRowAndMenuItemShowsInFull)
{
    QStringList checked;
    auto menuShown = [&](PopupMenu *m) {
        m->showPopup();
        QAbstractItemView *v = m->view();
        for (int i = 0; i < m->ListCount(); ++i)
            EXPECT_LE(advance(m->font(), m->List(i)), rowRoom(v)) << m->objectName().toStdString() << " \""
                                                                  << m->List(i).toStdString() << "\"";
        m->hidePopup();
        checked << m->objectName();
    };
    auto listShown = [&](Listbox *l) {
        for (int r = 0; r < l->ListCount(); ++r)
            EXPECT_TRUE(rowShown(l, r));
        checked << l->objectName();
    };
    // Laid out as the user sees it, so that each list's viewport has its size.
    w->setSize(800, 600);
    w->show();
    QApplication::processEvents();
    ASSERT_GT(w->PopupMenu2->ListCount(), 10);
    ASSERT_EQ(w->Listbox1->ListCount(), w->PopupMenu2->ListCount());
    menuShown(w->PopupMenu2);
    // Every category's conversions, in the Settings page's menu and the
    // Convert page's list.
    w->TabPanel2->setValue(3);
    QApplication::processEvents();
    listShown(w->Listbox1);
    for (int i = 0; i < w->PopupMenu2->ListCount(); ++i) {
        w->PopupMenu2->setListIndex(i);
        menuShown(w->popconvert);
        ASSERT_GT(w->Listbox2->ListCount(), 0) << w->PopupMenu2->List(i).toStdString();
        listShown(w->Listbox2);
    }
    w->TabPanel2->setValue(4);
    QApplication::processEvents();
    ASSERT_GT(w->Listbox4->ListCount(), 10);
    listShown(w->Listbox4);
    menuShown(w->PopupMenu1);
    checked.removeDuplicates();
    std::cout << "Lists and menus checked: " << checked.join(", ").toStdString() << "\n";
}

} // namespace
