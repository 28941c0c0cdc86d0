// The installer's window: its texts and controls, and INSTALL, which shows
// "DONE" or what went wrong.
#include "window1.h"

#include "datainstall.h"
#include "menubar1.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The introduction shown above everything else. It is read with QString::fromUtf8, so the escaped
// non-ASCII character must reach the text as UTF-8.
const char *const kIntroduction =
    "This installs the XML Data files for both the conversion factors and physical data in your user "
    "Application Support/Data folder.\n\n"
    "They are installed in a folder called \"VLXSupport.; for use with the application Velarnix\u00a9 "
    "which will use them from that loction.\n\n"
    "These can be edited with the free editors available at the website or with any appropriate text editor.";

// This caution is placed below the INSTALL button. CreateControls never hides it, so it is shown
// on every run.
const char *const kCaution =
    "Caution: You have previously installed these XML files and have made chanes in them, the changes will be lost.";

const char *const kNotice = "Velarnix Data Installer, version 1.0, by the Velarnix developers";

} // namespace

// Layout has to come first. CreateControls places every control on the central widget that Layout
// creates, and before that centralWidget() is null.
Window1::Window1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Window1"));
    Layout();
    CreateControls();
}

void Window1::Layout()
{
    // The menu bar is made before the window is sized, so that its height can be added to the
    // height the controls need.
    menuBar1 = new MenuBar1(this);
    setMenuBar(menuBar1);
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The window keeps its minimize and close buttons but loses maximize. Every control sits at a
    // fixed position and none of them follows the window's size.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
                   & ~Qt::WindowMaximizeButtonHint);
    setCentralWidget(new QWidget(this));
    // With a 24-pixel menu bar the window is 600 by 424, which leaves 400 pixels for the central
    // widget. The lowest control, the caution text, ends at 283 + 103 = 386.
    resize(600, 400 + menuBar1->sizeHint().height());
}

void Window1::CreateControls()
{
    QWidget *c = centralWidget();
    // No layout manager is used. Each control gets its object name and an absolute rectangle in
    // the central widget's coordinates.
    auto place = [](QWidget *w, const char *name, int l, int t, int wd, int h) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(l, t, wd, h);
    };

    StaticText1 = new QLabel(QString::fromUtf8(kIntroduction), c);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(StaticText1, "StaticText1", 36, 23, 512, 138);

    PushButton1 = new QPushButton(QStringLiteral("INSTALL"), c);
    // Neither default nor auto-default, so pressing Return never starts an install by itself.
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    place(PushButton1, "PushButton1", 399, 251, 104, 20);
    connect(PushButton1, &QPushButton::clicked, this, &Window1::PushButton1_Action);

    EditField1 = new QPlainTextEdit(c);
    // The text area is the store for the physical data text. INSTALL reads it back from here, so
    // whatever this widget holds is what gets installed.
    EditField1->setPlainText(vlxinst::carriedText(QLatin1String(vlxinst::kPhysicalFile)));
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(EditField1, "EditField1", 22, 201, 135, 169);
    // It stays hidden: it only carries the text and is never edited on screen.
    EditField1->hide();

    EditField2 = new QPlainTextEdit(c);
    // The same store for the conversion text, which INSTALL passes as the third argument.
    EditField2->setPlainText(vlxinst::carriedText(QLatin1String(vlxinst::kConvertFile)));
    EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(EditField2, "EditField2", 178, 211, 157, 159);
    EditField2->hide();

    StaticText2 = new QLabel(QString::fromUtf8(kNotice), c);
    place(StaticText2, "StaticText2", 36, 166, 489, 20);

    StaticText3 = new QLabel(QString::fromUtf8(kCaution), c);
    StaticText3->setWordWrap(true);
    StaticText3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(StaticText3, "StaticText3", 395, 283, 165, 103);

    StaticText4 = new QLabel(QStringLiteral("DONE"), c);
    QFont bold = StaticText4->font();
    bold.setBold(true);
    StaticText4->setFont(bold);
    place(StaticText4, "StaticText4", 392, 198, 100, 20);
    // Hidden until an install succeeds.
    StaticText4->hide();

    // Shown only after a failed install, where the hidden text areas sit.
    ErrorText = new QLabel(c);
    ErrorText->setWordWrap(true);
    ErrorText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ErrorText->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The message can be selected with the mouse, so it can be copied but not edited.
    ErrorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Same top-left corner as EditField1, in the space left by the hidden text areas.
    place(ErrorText, "ErrorText", 22, 201, 350, 169);
    ErrorText->hide();
}

// INSTALL: both texts are parsed before either file is written, and "DONE"
// appears only when both files are in place; any failure is shown instead.
void Window1::PushButton1_Action()
{
    // Both outcomes are cleared first, so a second click never leaves the first click's result on
    // screen.
    StaticText4->hide();
    ErrorText->hide();

    // Each text area is rewritten with the platform's line ends before it is read. What is
    // installed is therefore exactly what the areas then hold, and clicking again finds the ends
    // already converted.
    EditField2->setPlainText(vlxinst::withPlatformLineEnds(EditField2->toPlainText()));
    EditField1->setPlainText(vlxinst::withPlatformLineEnds(EditField1->toPlainText()));

    // Argument order matters: the physical data text goes before the conversion text.
    const vlxinst::InstallResult r = vlxinst::installDataFiles(
        vlxinst::appDataFolder(), EditField1->toPlainText(), EditField2->toPlainText());
    if (r.ok) {
        StaticText4->show();
    } else {
        // The result's message follows a fixed lead-in. The label is only shown in this branch, so
        // "DONE" and the error never appear together.
        ErrorText->setText(QStringLiteral("Nothing was installed. ") + r.message);
        ErrorText->show();
    }
}
