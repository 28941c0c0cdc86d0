// The main window itself: made once, shown first as the bare target and
// completed before any input, its handlers bound, its controls opened; and
// dropped text taken from what the drag source offers.
#include "shell/window1.h"

#include "platform/captionfit.h"
#include "shell/menubar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace vx {
namespace {
QPointer<Window1> g_window1;

// Text formats that drag sources offer, most telling first: X11 programs name
// their UTF-8 text "UTF8_STRING" or "text/plain;charset=utf-8", Wayland ones
// the latter, older X11 ones Latin-1 "STRING" or "TEXT".
bool isUtf8Text(const QString &format)
{
    const QString f = format.toLower().remove(' ');
    return f == "utf8_string" || f == "text/plain;charset=utf-8" || f == "text/plain;charset=utf8" ||
           f == "text/plain";
}

bool isLatin1Text(const QString &format)
{
    const QString f = format.toLower().remove(' ');
    return f == "string" || f == "text" || f == "text/plain;charset=iso-8859-1";
}

bool offersText(const QMimeData *m)
{
    if (!m)
        return false;
    if (m->hasText() || m->hasUrls())
        return true;
    const QStringList formats = m->formats();
    for (const QString &f : formats)
        if (isUtf8Text(f) || isLatin1Text(f) || f.compare("text/uri-list", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Some X11 sources send the text with its C string terminator.
QByteArray withoutTerminator(QByteArray b)
{
    while (b.endsWith('\0'))
        b.chop(1);
    return b;
}

// The text a drop carries, from the first form that gives one; a list of
// links gives the links, one a line.
QString droppedText(const QMimeData *m)
{
    const QStringList formats = m->formats();
    for (const QString &f : formats)
        if (isUtf8Text(f) && f.compare("text/plain", Qt::CaseInsensitive) != 0)
            if (const QByteArray d = withoutTerminator(m->data(f)); !d.isEmpty())
                return QString::fromUtf8(d);
    if (m->hasText())
        if (const QString t = m->text(); !t.isEmpty())
            return t;
    for (const QString &f : formats)
        if (isUtf8Text(f))
            if (const QByteArray d = withoutTerminator(m->data(f)); !d.isEmpty())
                return QString::fromUtf8(d);
    for (const QString &f : formats)
        if (isLatin1Text(f))
            if (const QByteArray d = withoutTerminator(m->data(f)); !d.isEmpty())
                return QString::fromLatin1(d);
    if (m->hasUrls()) {
        QStringList links;
        for (const QUrl &u : m->urls())
            links << u.toString();
        return links.join('\n');
    }
    return QString();
}

// The text is copied, so that the source keeps it.
void acceptAsCopy(QDropEvent *e)
{
    if (e->possibleActions() & Qt::CopyAction) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->acceptProposedAction();
    }
}

// Completes a window shown as the target: once the target has been painted,
// and before any input reaches the program, since every handler expects the
// whole window. Lives as long as the window is incomplete.
class TargetCompleter : public QObject {
public:
    TargetCompleter(Window1 *w, std::function<void()> complete)
        : QObject(w), m_window(w), m_complete(std::move(complete))
    {
        w->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        // Should the target never be painted (a minimised start), the window
        // is completed all the same.
        QTimer::singleShot(kLatest, this, [this] { m_complete(); });
    }
    // Called once the window is complete; it may be from within this
    // object's own filter, hence the deferred deletion.
    void done()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_window->removeEventFilter(this);
        deleteLater();
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Paint:
            // Right after this paint has reached the screen.
            if (o == m_window && !m_painted) {
                m_painted = true;
                QTimer::singleShot(0, this, [this] { m_complete(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            m_complete();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kLatest = 1000;
    Window1 *m_window;
    std::function<void()> m_complete;
    bool m_painted = false;
};

QPointer<TargetCompleter> g_completer;

} // namespace

Window1 &Window1::instance()
{
    if (g_window1 && !g_window1->isComplete())
        g_window1->complete();
    if (!g_window1) {
        g_window1 = new Window1;
        g_window1->openControls();
        g_window1->Event_Open();
    }
    return *g_window1;
}

Window1 &Window1::showTarget()
{
    if (!g_window1) {
        g_window1 = new Window1(true);
        Window1 &w = *g_window1;
        w.setSize(64, 96);
        g_completer = new TargetCompleter(&w, [&w] { w.complete(); });
        // The window is mapped empty, and its controls are made while the
        // display and the window manager take it on; all of them are there
        // before its first paint. Made first, their texts and their showing
        // would bring up the accessibility bridge, which waits on D-Bus,
        // before the window could be mapped.
        w.show();
        w.createTargetControls();
        // The target's look: the mode button fitted to its caption and given
        // its menu, as the opening leaves them.
        growToFit(w.BevelButton1, captionWidth(w.BevelButton1));
        w.BevelButton1_Open();
        w.m_targetOpened = true;
        w.m_canvas->show();
    }
    g_window1->show();
    return *g_window1;
}

Window1 *Window1::existing() { return g_window1.data(); }

Window1::Window1(bool targetOnly) : QWidget(nullptr), m_targetOnly(targetOnly)
{
    setAttribute(Qt::WA_DeleteOnClose);
    fmt = QStringLiteral("\"0.0#############e+##\"");
    pcconvert = 0;
    popcon = 0;
    choices.clear();
    changeit.clear();
    iload = 0;
    formnumber = 1;
    quad = 0;
    twodim = 0;
    tabclk = 0;
    knum3.clear();
    Layout();
    if (targetOnly) {
        // Its controls are made once it is shown (showTarget).
        m_canvas->hide();
        return;
    }
    CreateControls();
    bindHandlers();
}

void Window1::bindHandlers()
{
    bindShellHandlers();
    bindQueryHandlers();
    bindReferenceHandlers();
    bindCalculatorHandlers();
}

void Window1::complete()
{
    if (!m_targetOnly)
        return;
    m_targetOnly = false;
    if (g_completer && g_completer->parent() == this)
        g_completer->done();
    CreateControls();
    // Controls made in a window already shown stay hidden until shown; those
    // not hidden on purpose are shown as the window's showing would have.
    if (isVisible())
        for (QObject *o : m_canvas->children())
            if (auto *c = qobject_cast<QWidget *>(o);
                c && c->isHidden() && !c->testAttribute(Qt::WA_WState_ExplicitShowHide))
                c->show();
    bindHandlers();
    openControls();
    Event_Open();
}

Window1::~Window1() = default;

void Window1::Layout()
{
    // The menus are not drawn inside the window, whose smallest size is the
    // 64 x 96 target; their shortcuts work from it, and a right click on the
    // window offers them.
    MenuBar1 &bar = MenuBar1::instance();
    addActions(bar.shortcutActions());
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menus;
        menus.addMenu(MenuBar().FileMenu());
        menus.addMenu(MenuBar().EditMenu());
        menus.exec(mapToGlobal(at));
    });
    for (QMenu *m : {bar.FileMenu(), bar.EditMenu()})
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (isActiveWindow())
                Event_EnableMenuItems();
        });

    // A floating window: it stays above other programs' windows; it can be
    // moved, minimised and closed, but not resized or maximised.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle("VELARNO");
    m_canvas = new QWidget(this);
    m_canvas->setGeometry(0, 0, 800, 900);
    setSize(800, 900);
}

void Window1::setSize(int w, int h)
{
    setFixedSize(w, h);
}

MenuBar1 &Window1::MenuBar() const { return MenuBar1::instance(); }

QWidget *Window1::control(const QString &name) const { return qobject_cast<QWidget *>(m_byName.value(name)); }

QObject *Window1::controlObject(const QString &name) const { return m_byName.value(name); }

void Window1::openControls()
{
    // Every control's open handler runs before the window's own.
    if (BevelButton1->Open && !m_targetOpened)
        BevelButton1->Open();
    if (TabPanel1->Open)
        TabPanel1->Open();
    if (PopupMenu2->Open)
        PopupMenu2->Open();
    if (TabPanel2->Open)
        TabPanel2->Open();
    if (Listbox3->Open)
        Listbox3->Open();
}

void Window1::TabPanel1_Open() {}

void Window1::AcceptTextDrop()
{
    m_acceptTextDrop = true;
    setAcceptDrops(true);
}

void Window1::closeEvent(QCloseEvent *e)
{
    complete();
    if (Listbox3->Close)
        Listbox3->Close();
    QWidget::closeEvent(e);
}

void Window1::dragEnterEvent(QDragEnterEvent *e)
{
    if (m_acceptTextDrop && offersText(e->mimeData()))
        acceptAsCopy(e);
}

void Window1::dragMoveEvent(QDragMoveEvent *e)
{
    if (m_acceptTextDrop && offersText(e->mimeData()))
        acceptAsCopy(e);
}

void Window1::dropEvent(QDropEvent *e)
{
    if (!m_acceptTextDrop || !offersText(e->mimeData()))
        return;
    acceptAsCopy(e);
    Event_DropObject(DragItem{droppedText(e->mimeData())}, 0);
}

QAction *Window1::EditMenu() const { return MenuBar().item("EditMenu"); }
QAction *Window1::EditSelectAll() const { return MenuBar().item("EditSelectAll"); }
QAction *Window1::UntitledMenu0() const { return MenuBar().item("UntitledMenu0"); }
QAction *Window1::EditClear() const { return MenuBar().item("EditClear"); }
QAction *Window1::EditPaste() const { return MenuBar().item("EditPaste"); }
QAction *Window1::EditCopy() const { return MenuBar().item("EditCopy"); }
QAction *Window1::EditCut() const { return MenuBar().item("EditCut"); }
QAction *Window1::UntitledMenu1() const { return MenuBar().item("UntitledMenu1"); }
QAction *Window1::EditUndo() const { return MenuBar().item("EditUndo"); }
QAction *Window1::FileMenu() const { return MenuBar().item("FileMenu"); }
QAction *Window1::FileQuit() const { return MenuBar().item("FileQuit"); }

void Window1::Event_EnableMenuItems()
{
    EditCopy()->setEnabled(true);
    EditPaste()->setEnabled(true);
}

} // namespace vx
