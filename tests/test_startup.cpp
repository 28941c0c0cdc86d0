// The main window shown as the target first: only the target's controls at
// first, then the very window, log and messages of a window made whole at once,
// and never a handler run on a window that is not yet whole.
#include "datafixtures.h"
#include "shell/resources.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWindow>

using namespace vx;
using velarnix_test::OpeningTest;

namespace {

// What a user or a test can tell of every control, in creation order, and the
// order the target view's controls lie in, one above the other.
QStringList snapshot(Window1 &w)
{
    QStringList out;
    for (const QString &name : w.controlNames()) {
        QObject *o = w.controlObject(name);
        QString line = name + " " + o->metaObject()->className();
        if (auto *c = qobject_cast<QWidget *>(o)) {
            const QRect g = c->geometry();
            line += QString(" %1,%2 %3x%4 hidden=%5 shown=%6 enabled=%7 font=%8")
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(c->isHidden())
                        .arg(c->isVisible())
                        .arg(c->isEnabled())
                        .arg(c->font().toString());
        }
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            line += " text=" + b->text() + " checked=" + QString::number(b->isChecked());
        else if (auto *l = qobject_cast<QLabel *>(o))
            line += " text=" + l->text();
        else if (auto *t = qobject_cast<QPlainTextEdit *>(o))
            line += " text=" + t->toPlainText();
        else if (auto *f = qobject_cast<QLineEdit *>(o))
            line += " text=" + f->text();
        else if (auto *m = qobject_cast<QComboBox *>(o))
            line += QString(" rows=%1 row=%2").arg(m->count()).arg(m->currentIndex());
        else if (auto *list = qobject_cast<QTableWidget *>(o))
            line += QString(" rows=%1").arg(list->rowCount());
        out << line;
    }
    for (QObject *o : w.canvas()->children())
        out << "stacked " + o->objectName();
    // The order Tab goes through the controls; the hidden calculation field,
    // never shown, is never reached.
    for (QWidget *f = w.nextInFocusChain(); f && f != &w; f = f->nextInFocusChain())
        if (f != w.EditField1 && !w.EditField1->isAncestorOf(f))
            out << "focus " + f->objectName();
    return out;
}

class StartupTest : public OpeningTest {
protected:
    // Runs the event loop until the window is whole. The window completes
    // itself a second after it is shown at the latest, so the minute allowed
    // here runs out only when it never does, however busy the machine.
    static bool completes(Window1 &w)
    {
        QElapsedTimer t;
        t.start();
        while (!w.isComplete() && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return w.isComplete();
    }
};

TEST_F(StartupTest, TheTargetAloneFirstThenTheWholeWindowOnceItIsPainted)
{
    writeBothDataFiles();
    Window1 &w = Window1::showTarget();
    EXPECT_FALSE(w.isComplete());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Width(), 64);
    EXPECT_EQ(w.Height(), 96);
    EXPECT_EQ(w.windowTitle(), "VELARNO");
    EXPECT_EQ(w.controlNames(), (QStringList{"PushButton1", "BevelButton1", "ImageWell1"}));
    EXPECT_EQ(w.ImageWell1->Image(), target());
    EXPECT_EQ(w.BevelButton1->Caption(), "Action");
    EXPECT_EQ(w.BevelButton1->MenuCount(), 6);
    EXPECT_EQ(w.EditField2, nullptr);
    // What the first paint shows: the controls are made after the window is
    // shown, and shown with it.
    EXPECT_TRUE(w.BevelButton1->isVisible());
    EXPECT_TRUE(w.ImageWell1->isVisible());
    EXPECT_FALSE(w.PushButton1->isVisible());

    ASSERT_TRUE(completes(w));
    EXPECT_EQ(&Window1::instance(), &w);
    EXPECT_EQ(logLines(w).size(), 6);
    EXPECT_EQ(logLines(w).last(), "----begin---");
    EXPECT_TRUE(w.acceptDrops());
}

TEST_F(StartupTest, TheWholeWindowIsTheOneMadeWholeAtOnce)
{
    struct Case {
        const char *name;
        bool convert;
        QByteArray preferences; // none when null
    };
    const QList<Case> cases = {
        {"both data files", true, QByteArray()},
        {"saved settings", true, "False,True;False,True;False,True;False,True;False;True;2;1"},
        {"no conversion file", false, QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataFolder()).removeRecursively();
        QFile::remove(preferencesFile());
        writePhysical();
        if (c.convert)
            writeConvert();
        if (!c.preferences.isNull())
            writePreferences(c.preferences);

        box.services.messages.clear();
        Window1 &whole = Window1::instance();
        whole.show();
        const QStringList expected = snapshot(whole);
        const QString log = whole.EditField2->Text();
        const QStringList messages = box.services.messages;
        delete Window1::existing();

        box.services.messages.clear();
        Window1 &w = Window1::showTarget();
        // The target looks as the opening leaves it.
        const QRect mode = w.BevelButton1->geometry();
        const QRect image = w.ImageWell1->geometry();
        ASSERT_TRUE(completes(w));
        EXPECT_EQ(w.BevelButton1->geometry(), mode);
        EXPECT_EQ(w.ImageWell1->geometry(), image);
        EXPECT_EQ(snapshot(w).join("\n").toStdString(), expected.join("\n").toStdString());
        EXPECT_EQ(w.EditField2->Text().toStdString(), log.toStdString());
        EXPECT_EQ(box.services.messages, messages);
        delete Window1::existing();
    }
}

TEST_F(StartupTest, InputOrAnyUseBeforeThePaintFindsTheWholeWindow)
{
    writeBothDataFiles();
    const QString opening = [] {
        const QString log = Window1::instance().EditField2->Text();
        delete Window1::existing();
        return log;
    }();

    struct Case {
        const char *name;
        std::function<void(Window1 &)> use;
    };
    const QList<Case> cases = {
        {"a click on the target",
         [](Window1 &w) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), w.ImageWell1->mapToGlobal(QPointF(30, 30)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(w.ImageWell1, &press);
         }},
        {"a key",
         [](Window1 &w) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
             QCoreApplication::sendEvent(&w, &key);
         }},
        {"a text dragged over the target",
         [](Window1 &w) {
             QMimeData text;
             text.setText("6*7");
             // As the platform delivers it: to the window's native window.
             QDragEnterEvent enter(QPoint(30, 60), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             ASSERT_NE(w.windowHandle(), nullptr);
             QCoreApplication::sendEvent(w.windowHandle(), &enter);
             // The whole window takes the drop.
             EXPECT_TRUE(enter.isAccepted());
         }},
        {"the program asking for the window", [](Window1 &) { Window1::instance(); }},
        {"closing the window", [](Window1 &w) { w.close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Window1 &w = Window1::showTarget();
        ASSERT_FALSE(w.isComplete());
        c.use(w);
        ASSERT_TRUE(Window1::existing());
        EXPECT_TRUE(w.isComplete());
        // The opening came first, whole, before whatever the input did.
        EXPECT_TRUE(w.EditField2->Text().startsWith(opening)) << w.EditField2->Text().toStdString();
        delete Window1::existing();
    }
}

} // namespace
