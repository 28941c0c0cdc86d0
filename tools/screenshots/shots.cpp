// Pictures of the main window and a description of its controls, so that a
// change meant to leave the window as it was can be shown to do so:
//
//   shots capture OUT SCALE   writes into OUT, at QT_SCALE_FACTOR SCALE:
//     whole/controls.txt         every control as made and opened: class,
//                                container, place, font, texts, settings,
//                                bound handlers; the focus chain; the stacking
//     whole/target.png           the opened window: the 64 x 96 target
//     whole/mode-N-<item>.png    the target window after choosing each mode
//                                menu item (Settings: the settings window;
//                                Convert, Solve: the expanded window), and
//     whole/mode-N-<item>-click.png   the same after a click on the target
//     whole/page-L<l>-R<r>.png   the expanded window, every pair of pages
//     whole/canvas-R<r>.png      the whole 800 x 900 layout
//     first/...                  the same for a window shown as the target
//                                first and completed afterwards, with
//                                first/target-alone.png before completion
//   shots compare BEFORE AFTER  compares two such folders (PNGs pixel by
//                                pixel, texts line by line); exit 1 on any
//                                difference
//
// The window is made headless, in the tests' sandbox (folders of its own
// holding the data files of data/, services that only record), with a fixed
// clock and a caret that does not blink, so that two runs of the same code
// give the same pictures.
#include "platform/folders.h"
#include "shell/dates.h"
#include "shell/window1.h"
#include "tests/fakes.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdio>
#include <cxxabi.h>
#include <functional>
#include <typeinfo>

using namespace vx;

namespace {

// Root of the source tree, taken from a build definition; capture copies the data files from its
// data folder into the sandbox.
const QString kRoot = QStringLiteral(VELARNIX_SOURCE_DIR);

// Installed as the clock in capture, so anything the window derives from the current moment comes
// out the same in every run.
QDateTime fixedNow() { return QDateTime(QDate(2024, 1, 2), QTime(3, 4)); }

// Five rounds of posting and processing let events queued while earlier events were handled
// (layout after show, resize after a page change) run before a picture is grabbed; events posted
// in the fifth round would still be pending.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// One output folder, made on construction. count() counts every picture attempted, written or not,
// and ok() turns false at the first failed write and stays false; capture adds the counts of both
// folders and needs both ok.
class Output {
public:
    explicit Output(const QString &dir) : m_dir(dir) { QDir().mkpath(dir); }
    bool image(const QString &name, const QImage &img)
    {
        // Counted before the save, so the total printed at the end includes pictures that could
        // not be written.
        ++m_count;
        if (img.save(m_dir.filePath(name + ".png")))
            return true;
        std::fprintf(stderr, "shots: cannot write %s\n", qPrintable(m_dir.filePath(name + ".png")));
        m_ok = false;
        return false;
    }
    void text(const QString &name, const QString &body)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(body.toUtf8()) < 0) {
            std::fprintf(stderr, "shots: cannot write %s\n", qPrintable(f.fileName()));
            m_ok = false;
        }
    }
    bool ok() const { return m_ok; }
    int count() const { return m_count; }

private:
    QDir m_dir;
    bool m_ok = true;
    int m_count = 0;
};

// typeid of the dereferenced object gives the most derived class of a polymorphic QObject; if
// demangling fails (status not 0), the mangled name is used instead. The buffer comes from the
// demangler and is the caller's to free.
QString className(const QObject *o)
{
    int status = 0;
    char *d = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString name = status == 0 ? QString::fromLatin1(d) : QString::fromLatin1(typeid(*o).name());
    std::free(d);
    return name;
}

// Where o lies: its containers up to the layout, named or by class and place.
QString containerPath(const QObject *o, const QWidget *canvas)
{
    // Walks from o's parent up to the canvas, which is itself left out. An unnamed container is
    // written as class#index among its own parent's children (-1 without a parent), so a third
    // unnamed child of "TabPanel2" gives "TabPanel2/QWidget#2". A control placed directly on the
    // canvas gets an empty path, written as "window".
    QStringList path;
    for (const QObject *p = o->parent(); p && p != canvas; p = p->parent()) {
        if (!p->objectName().isEmpty()) {
            path.prepend(p->objectName());
        } else {
            const QObject *pp = p->parent();
            path.prepend(className(p) + "#" + QString::number(pp ? pp->children().indexOf(p) : -1));
        }
    }
    return path.isEmpty() ? QStringLiteral("window") : path.join('/');
}

// Backslashes are doubled first, so the backslashes added for line ends are not doubled again;
// "a", line end, "b" becomes a\nb, and each control stays on one line of controls.txt.
QString escaped(QString s) { return s.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r"); }

QString rect(const QRect &r)
{
    // Written as "x,y WxH"; also used for the box of differing pixels in compare.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One line per control, its fields joined by " ; ". The name must be one controlObject resolves,
// since the object is used without a check. The casts below are independent, so a control matching
// several classes gets the fields of each; handlers are recorded only as bound (1) or not (0).
QString describe(Window1 &w, const QString &name)
{
    QObject *o = w.controlObject(name);
    QStringList f;
    f << name << className(o) << "in " + containerPath(o, w.canvas());
    // The index among its siblings, which is the order the siblings are stacked in.
    if (o->parent())
        f << "z " + QString::number(o->parent()->children().indexOf(o));
    auto yes = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    if (auto *c = qobject_cast<QWidget *>(o)) {
        // The place is mapped into canvas coordinates, so a move of a control or of any container
        // around it shows up.
        f << "at " + rect(QRect(c->mapTo(w.canvas(), QPoint(0, 0)), c->size()));
        f << "hidden " + yes(c->isHidden()) << "enabled " + yes(c->isEnabled());
        f << "font " + c->font().toString() << "focus " + QString::number(c->focusPolicy());
        f << "min " + QString::number(c->minimumWidth()) + "x" + QString::number(c->minimumHeight());
        f << "max " + QString::number(c->maximumWidth()) + "x" + QString::number(c->maximumHeight());
        if (!c->styleSheet().isEmpty())
            f << "style " + c->styleSheet();
        if (c->testAttribute(Qt::WA_SetCursor))
            f << "cursor " + QString::number(c->cursor().shape());
    }
    if (auto *b = dynamic_cast<PushButton *>(o))
        f << "text " + escaped(b->text()) << "handler " + yes(bool(b->Action));
    if (auto *s = dynamic_cast<StaticText *>(o))
        f << "text " + escaped(s->text()) << "align " + QString::number(s->alignment())
          << "wrap " + yes(s->wordWrap()) << "mousedown " + yes(bool(s->MouseDown));
    if (auto *t = dynamic_cast<TextField *>(o))
        f << "text " + escaped(t->text()) << "align " + QString::number(t->alignment())
          << "readonly " + yes(t->isReadOnly()) << "textchange " + yes(bool(t->TextChange))
          << "keydown " + yes(bool(t->KeyDown));
    if (auto *a = dynamic_cast<TextArea *>(o))
        f << "text " + escaped(a->Text()) << "readonly " + yes(a->isReadOnly())
          << "vscroll " + QString::number(a->verticalScrollBarPolicy())
          << "hscroll " + QString::number(a->horizontalScrollBarPolicy())
          << "wrap " + QString::number(a->lineWrapMode()) << "textchange " + yes(bool(a->TextChange));
    if (auto *r = dynamic_cast<RadioButton *>(o))
        f << "text " + escaped(r->text()) << "value " + yes(r->Value()) << "handler " + yes(bool(r->Action));
    if (auto *k = dynamic_cast<CheckBox *>(o))
        f << "text " + escaped(k->text()) << "value " + yes(k->Value()) << "handler " + yes(bool(k->Action));
    if (auto *g = dynamic_cast<GroupBox *>(o))
        f << "title " + escaped(g->title());
    if (auto *v = dynamic_cast<BevelButton *>(o)) {
        QStringList items;
        for (int i = 0; i < v->MenuCount(); ++i)
            items << v->List(i);
        f << "caption " + v->Caption() << "menu " + QString::number(v->HasMenu()) + " " + items.join('|')
          << "menuvalue " + QString::number(v->MenuValue()) << "action " + yes(bool(v->Action))
          << "open " + yes(bool(v->Open));
    }
    if (auto *p = dynamic_cast<PopupMenu *>(o)) {
        QStringList rows;
        for (int i = 0; i < p->ListCount(); ++i)
            rows << p->List(i);
        f << "rows " + QString::number(rows.size()) + " " + escaped(rows.join('|'))
          << "index " + QString::number(p->ListIndex()) << "change " + yes(bool(p->Change))
          << "mousedown " + yes(bool(p->MouseDown)) << "mouseexit " + yes(bool(p->MouseExit))
          << "open " + yes(bool(p->Open));
    }
    if (auto *l = dynamic_cast<Listbox *>(o)) {
        QStringList rows, widths;
        for (int i = 0; i < l->ListCount(); ++i)
            rows << l->Cell(i, 0);
        for (int i = 0; i < l->columnCount(); ++i)
            widths << QString::number(l->columnWidth(i));
        f << "columns " + widths.join(',') << "rows " + QString::number(rows.size()) + " " + escaped(rows.join('|'))
          << "index " + QString::number(l->ListIndex()) << "cellclick " + yes(bool(l->CellClick))
          << "open " + yes(bool(l->Open)) << "close " + yes(bool(l->Close));
    }
    if (auto *t = dynamic_cast<TabPanel *>(o)) {
        QStringList tabs;
        for (int i = 0; i < t->tabBar()->count(); ++i)
            tabs << t->tabBar()->tabText(i) + "@" + rect(t->tabBar()->tabRect(i));
        f << "tabs " + tabs.join('|') << "value " + QString::number(t->Value()) << "change " + yes(bool(t->Change))
          << "mousedown " + yes(bool(t->MouseDown)) << "mouseup " + yes(bool(t->MouseUp))
          << "open " + yes(bool(t->Open));
    }
    if (auto *p = dynamic_cast<PagePanel *>(o))
        f << "pages " + QString::number(p->PanelCount()) << "value " + QString::number(p->Value());
    if (auto *t = dynamic_cast<Timer *>(o))
        f << "mode " + QString::number(t->Mode()) << "period " + QString::number(t->Period())
          << "handler " + yes(bool(t->Action));
    // Only the picture's width is recorded, or "none" when no picture is set.
    if (auto *i = dynamic_cast<ImageWell *>(o))
        f << "image " + (i->Image() ? QString::number(i->Image()->width()) : QStringLiteral("none"))
          << "mousedown " + yes(bool(i->MouseDown)) << "mouseexit " + yes(bool(i->MouseExit));
    return f.join(" ; ");
}

// Controls in controlNames order, then the focus chain; the result ends in a line end.
QString describeAll(Window1 &w)
{
    QStringList out;
    for (const QString &name : w.controlNames())
        out << describe(w, name);
    // The keyboard's way through the window.
    QStringList chain;
    // Follows the chain from the window and stops on coming back to it (or at null), naming each
    // widget by object name or, if it has none, by class.
    for (QWidget *c = w.nextInFocusChain(); c && c != &w; c = c->nextInFocusChain())
        chain << (c->objectName().isEmpty() ? className(c) : c->objectName());
    out << "focus chain: " + chain.join(' ');
    return out.join('\n') + '\n';
}

QImage grab(QWidget *w) { return w->grab().toImage(); }

// Sets pages as a picture needs them, without the handlers that choose modes.
void quietly(Window1 &w, const std::function<void()> &change)
{
    // Pages are set here with the page-change handlers unbound, because those handlers choose
    // modes and would change more of the window than the page; the handlers are put back
    // afterwards.
    const Handler left = w.TabPanel1->Change, right = w.TabPanel2->Change;
    w.TabPanel1->Change = nullptr;
    w.TabPanel2->Change = nullptr;
    change();
    w.TabPanel1->Change = left;
    w.TabPanel2->Change = right;
}

// Sizes the window to 800 x 600, grabs it for every pair of left and right pages, then grabs the
// canvas once per right page.
void pages(Window1 &w, Output &out)
{
    w.setSize(800, 600);
    settle();
    for (int l = 0; l < w.TabPanel1->PanelCount(); ++l)
        for (int r = 0; r < w.TabPanel2->PanelCount(); ++r) {
            quietly(w, [&] {
                w.TabPanel1->setValue(l);
                w.TabPanel2->setValue(r);
            });
            settle();
            out.image(QStringLiteral("page-L%1-R%2").arg(l).arg(r), grab(&w));
        }
    for (int r = 0; r < w.TabPanel2->PanelCount(); ++r) {
        quietly(w, [&] {
            // The left page is the right page's index modulo the left count, so it stays in range;
            // with 4 left pages, right page 5 is shown with left page 1.
            w.TabPanel1->setValue(r % w.TabPanel1->PanelCount());
            w.TabPanel2->setValue(r);
        });
        settle();
        out.image(QStringLiteral("canvas-R%1").arg(r), grab(w.canvas()));
    }
}

// The old window is deleted and its deferred events handled before a new one is made, so each
// picture starts from the window as it opens, with nothing left over from the mode chosen before.
Window1 &freshWindow()
{
    delete Window1::existing();
    settle();
    Window1 &w = Window1::instance();
    w.show();
    settle();
    return w;
}

// Spaces in a menu item become underscores in the file name, so "a b" gives "a_b"; other
// characters are kept.
QString fileName(const QString &item)
{
    QString s = item;
    return s.replace(' ', '_');
}

// Each mode is chosen on a window of its own, and the pages on yet another, so no picture depends
// on the ones taken before it.
void captureWhole(Output &out)
{
    Window1 &w = freshWindow();
    out.text("controls.txt", describeAll(w));
    out.image("target", grab(&w));
    const int modes = w.BevelButton1->MenuCount();
    for (int i = 0; i < modes; ++i) {
        Window1 &m = freshWindow();
        // The name is taken from the menu as it stands before the item is chosen.
        const QString name = QStringLiteral("mode-%1-%2").arg(i).arg(fileName(m.BevelButton1->List(i)));
        m.BevelButton1->choose(i);
        settle();
        out.image(name, grab(&m));
        // A press at (10, 10), inside the target, through the same handler a mouse press on the
        // target calls.
        m.ImageWell1_MouseDown(10, 10);
        settle();
        out.image(name + "-click", grab(&m));
    }
    pages(freshWindow(), out);
}

// The window is first shown as the target alone and grabbed, then instance() completes that same
// window, which is described and grabbed through the reference already held.
void captureTargetFirst(Output &out)
{
    delete Window1::existing();
    settle();
    Window1 &w = Window1::showTarget();
    out.image("target-alone", grab(&w));
    Window1::instance();
    settle();
    out.text("controls.txt", describeAll(w));
    out.image("target", grab(&w));
    pages(w, out);
}

// The sandbox redirects the program's folders for as long as it exists. A data file that cannot be
// copied ends the run with 1 before any picture is taken. The clock and caret are fixed before the
// first window is made.
int capture(const QString &dir)
{
    // The tests' sandbox: folders of its own, services that only record.
    velarnix_test::Sandbox box;
    QDir().mkpath(folders::dataFolder());
    for (const char *name : {"convert.txt", "physicaldata.txt"})
        if (!QFile::copy(kRoot + "/data/" + name, folders::dataFolder() + "/" + name)) {
            std::fprintf(stderr, "shots: cannot copy data/%s\n", name);
            return 1;
        }
    dates::now = &fixedNow;
    // A caret that never blinks is drawn the same in every picture.
    QApplication::setCursorFlashTime(0);

    Output whole(dir + "/whole");
    captureWhole(whole);
    Output first(dir + "/first");
    captureTargetFirst(first);
    // The last window is deleted while the sandbox still exists, before its folders go away at the
    // end of the function.
    delete Window1::existing();
    std::printf("shots: %d pictures in %s\n", whole.count() + first.count(), qPrintable(dir));
    // Exits 0 only if every picture and description in both folders was written.
    return whole.ok() && first.ok() ? 0 : 1;
}

// Paths relative to the folder, sorted, so the same file has the same name under both folders and
// the report comes out in a fixed order.
QStringList filesBelow(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Every file found on only one side counts as one difference. Pictures are compared as ARGB32
// values, so a difference in stored format alone does not count; descriptions are compared line by
// line.
int compare(const QString &before, const QString &after)
{
    const QStringList a = filesBelow(before), b = filesBelow(after);
    int images = 0, texts = 0, differing = 0;
    qint64 pixels = 0;
    for (const QString &name : b)
        if (!a.contains(name)) {
            std::printf("only in %s: %s\n", qPrintable(after), qPrintable(name));
            ++differing;
        }
    for (const QString &name : a) {
        if (!b.contains(name)) {
            std::printf("only in %s: %s\n", qPrintable(before), qPrintable(name));
            ++differing;
            continue;
        }
        const QString pa = before + "/" + name, pb = after + "/" + name;
        if (name.endsWith(".png")) {
            ++images;
            const QImage ia = QImage(pa).convertToFormat(QImage::Format_ARGB32);
            const QImage ib = QImage(pb).convertToFormat(QImage::Format_ARGB32);
            // An unreadable picture is a null image of 0x0, so it is reported as a size
            // difference.
            if (ia.isNull() || ib.isNull() || ia.size() != ib.size()) {
                std::printf("%s: sizes differ (%dx%d, %dx%d)\n", qPrintable(name), ia.width(), ia.height(), ib.width(),
                            ib.height());
                ++differing;
                continue;
            }
            // Only pictures of equal size are added to the pixel total.
            pixels += qint64(ia.width()) * ia.height();
            qint64 diff = 0;
            QRect box;
            for (int y = 0; y < ia.height(); ++y) {
                const auto *ra = reinterpret_cast<const QRgb *>(ia.constScanLine(y));
                const auto *rb = reinterpret_cast<const QRgb *>(ib.constScanLine(y));
                for (int x = 0; x < ia.width(); ++x)
                    if (ra[x] != rb[x]) {
                        ++diff;
                        // The box grows to enclose every differing pixel; it starts empty, so the
                        // first difference becomes the box. Differences at (3,4) and (10,2) give
                        // "3,2 8x3".
                        box |= QRect(x, y, 1, 1);
                    }
            }
            if (diff) {
                std::printf("%s: %lld pixels differ, within %s\n", qPrintable(name), diff, qPrintable(rect(box)));
                ++differing;
            }
        } else {
            ++texts;
            QFile fa(pa), fb(pb);
            fa.open(QIODevice::ReadOnly);
            fb.open(QIODevice::ReadOnly);
            const QList<QByteArray> la = fa.readAll().split('\n'), lb = fb.readAll().split('\n');
            if (la == lb)
                continue;
            ++differing;
            // Only the first differing line is reported, numbered from 1; past the end of the
            // shorter file, value() gives an empty line to show against the other file's line.
            for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
                if (la.value(i) != lb.value(i)) {
                    std::printf("%s: line %lld differs\n  - %s\n  + %s\n", qPrintable(name), qint64(i + 1),
                                la.value(i).constData(), lb.value(i).constData());
                    break;
                }
        }
    }
    std::printf("compared %d pictures (%lld pixels) and %d descriptions: %s\n", images, pixels, texts,
                differing ? qPrintable(QString::number(differing) + " differ") : "all identical");
    // Exit 1 on any difference, 0 when all are identical.
    return differing ? 1 : 0;
}

// The offscreen platform says at every resize that it cannot pass size hints on.
QtMessageHandler g_messages = nullptr;
// Messages naming propagateSizeHints are dropped; all others go to the handler that was installed
// before, or straight to stderr when there was none.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (msg.contains("propagateSizeHints"))
        return;
    if (g_messages)
        g_messages(type, context, msg);
    else
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

int usage()
{
    // Exit code 2 keeps wrong usage apart from the 1 that compare returns on a difference.
    std::fprintf(stderr, "usage: shots capture OUT SCALE | shots compare BEFORE AFTER\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "compare") {
        if (argc != 4)
            return usage();
        // Comparing makes no window, so a core application is enough and no platform is needed.
        QCoreApplication app(argc, argv);
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (mode != "capture" || argc != 4)
        return usage();
    // The scale and the platform are read when the application is made, so both are set before it;
    // a platform the caller set is kept.
    qputenv("QT_SCALE_FACTOR", argv[3]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's: a home of its own for whatever Qt looks up there.
    QTemporaryDir home(QDir::tempPath() + "/velarnix-shots-home-XXXXXX");
    const QByteArray h = home.path().toUtf8();
    qputenv("HOME", h);
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    // Qt expects the runtime folder to be open to its owner only, hence the permissions set below.
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    QDir().mkpath(h + "/runtime");
    QFile::setPermissions(h + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Installed before the application exists, so messages from starting the platform are filtered
    // too.
    g_messages = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    // A fixed version, so anything in the window that reads it shows the same value in every
    // build.
    QApplication::setApplicationVersion("1.0.0");
    return capture(QString::fromLocal8Bit(argv[2]));
}
