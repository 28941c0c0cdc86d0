// Builds every control of the main window, in creation order, each with its
// place (in the 800 x 900 layout's coordinates), settings and text; its
// handlers are bound only after its settings, so building runs no handler.
#include "shell/links.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "shell/window1_texts.h"

#include <QFont>

namespace vx {
namespace {

template <typename W>
W *styleText(W *w, double points = 0, bool bold = false, bool italic = false, bool underline = false)
{
    QFont f = w->font();
    if (points > 0)
        f.setPixelSize(int(points)); // the layout measures in pixels
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    w->setFont(f);
    return w;
}

void multiLine(StaticText *t, Qt::Alignment align = Qt::AlignLeft)
{
    t->setWordWrap(true);
    t->setAlignment(align | Qt::AlignTop);
}

void readOnlyArea(TextArea *a)
{
    a->setReadOnly(true);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString lines(std::initializer_list<const char *> ls)
{
    QStringList out;
    for (const char *l : ls)
        out << QString::fromUtf8(l);
    return out.join('\n');
}

} // namespace

template <typename T, typename... Args>
T *Window1::make(T *&slot, const char *name, QWidget *parent, Args &&...args)
{
    slot = new T(parent, std::forward<Args>(args)...);
    slot->setObjectName(QString::fromLatin1(name));
    m_names << QString::fromLatin1(name);
    m_byName.insert(QString::fromLatin1(name), slot);
    return slot;
}

void Window1::CreateControls()
{
    if (!BevelButton1) {
        createTargetControls();
    } else if (!EditField1) {
        // A window shown as the target first makes its hidden calculation
        // field now, in its place in the creation order. (Its place in the
        // focus chain does not matter: it is never shown, so Tab skips it.)
        createEditField1();
        m_names.move(m_names.indexOf("EditField1"), m_names.indexOf("BevelButton1"));
        EditField1->stackUnder(BevelButton1);
    }
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    // A control too narrow for its caption grows where nothing stands beside it.
    fitCaptions(m_canvas, m_targetOpened ? BevelButton1 : nullptr);
}

// The controls of the target view, and the hidden ones made before them, so
// that a window shown as the target first keeps the creation order; but the
// hidden calculation field, a text area whose making loads the fonts, waits
// until the target is shown.
void Window1::createTargetControls()
{
    QWidget *win = m_canvas;
    auto at = [this](QWidget *w, int l, int t, int wd, int h) { place(w, m_canvas, l, t, wd, h); };

    make(PushButton1, "PushButton1", win);
    at(PushButton1, 12, 379, 50, 20);
    PushButton1->setText("RUN");
    PushButton1->setVisible(false);

    if (!m_targetOnly)
        createEditField1();

    make(BevelButton1, "BevelButton1", win);
    at(BevelButton1, 2, 1, 60, 22);
    // Its captions may widen it up to the target window's right edge.
    BevelButton1->setMaximumWidth(64 - 2);
    styleText(BevelButton1, 9);
    BevelButton1->setCaption("Action");

    make(ImageWell1, "ImageWell1", win);
    at(ImageWell1, 2, 28, 62, 62);
    ImageWell1->setImage(target());
}

void Window1::createEditField1()
{
    make(EditField1, "EditField1", m_canvas);
    place(EditField1, m_canvas, 14, 320, 52, 22);
    EditField1->setVisible(false);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The rest of the target view, the left panel and its Settings page.
void Window1::_CreateControls0()
{
    QWidget *win = m_canvas;
    auto at = [this](QWidget *w, int l, int t, int wd, int h) { place(w, m_canvas, l, t, wd, h); };

    make(StaticText7, "StaticText7", win);
    at(StaticText7, 14, 113, 74, 86);
    styleText(StaticText7, 10);
    multiLine(StaticText7, Qt::AlignHCenter);
    StaticText7->setText("Click the image above for more options.\n");
    StaticText7->setVisible(false);

    make(PushButton2, "PushButton2", win);
    at(PushButton2, 8, 546, 80, 20);
    PushButton2->setText("Back");

    Timer1 = new Timer(this);
    Timer1->setObjectName("Timer1");
    m_names << "Timer1";
    m_byName.insert("Timer1", Timer1);
    Timer1->setMode(0);
    Timer1->setPeriod(1000);

    make(Separator3, "Separator3", win);
    at(Separator3, 12, 602, 314, 1);

    make(TabPanel1, "TabPanel1", win, QStringList{"Settings", "Help", "Log", "Directions"}, true);
    at(TabPanel1, 100, 16, 250, 574);
    // Fixed tab widths keep the tabs where the introduction window's pictures
    // and click map show them.
    TabPanel1->setTabWidths(0, {62, 57, 43, 83});

    QWidget *settings = TabPanel1->page(0);

    make(GroupBox2, "GroupBox2", settings);
    at(GroupBox2, 110, 51, 195, 56);
    GroupBox2->setTitle("Math");
    make(normbutton, "normbutton", settings);
    at(normbutton, 117, 69, 74, 20);
    normbutton->setText("Normal");
    GroupBox2->addRadio(normbutton);
    normbutton->setValue(true);
    make(scibutton1, "scibutton1", settings);
    at(scibutton1, 217, 69, 80, 20);
    scibutton1->setText("Scientific");
    GroupBox2->addRadio(scibutton1);

    make(GroupBox1, "GroupBox1", settings);
    at(GroupBox1, 117, 131, 197, 50);
    GroupBox1->setTitle("Log");
    make(RadioButton3, "RadioButton3", settings);
    at(RadioButton3, 117, 147, 68, 20);
    RadioButton3->setText("base e");
    GroupBox1->addRadio(RadioButton3);
    RadioButton3->setValue(true);
    make(RadioButton4, "RadioButton4", settings);
    at(RadioButton4, 217, 149, 77, 20);
    RadioButton4->setText("base 10");
    GroupBox1->addRadio(RadioButton4);

    make(GroupBox3, "GroupBox3", settings);
    at(GroupBox3, 110, 211, 203, 53);
    GroupBox3->setTitle("Trig");
    make(RadioButton1, "RadioButton1", settings);
    at(RadioButton1, 117, 236, 68, 20);
    RadioButton1->setText("radians");
    GroupBox3->addRadio(RadioButton1);
    make(RadioButton2, "RadioButton2", settings);
    at(RadioButton2, 217, 236, 68, 20);
    RadioButton2->setText("degrees");
    GroupBox3->addRadio(RadioButton2);
    RadioButton2->setValue(true);

    make(GroupBox4, "GroupBox4", settings);
    at(GroupBox4, 110, 291, 200, 50);
    GroupBox4->setTitle("Search");
    make(RadioButton5, "RadioButton5", settings);
    at(RadioButton5, 117, 311, 78, 20);
    RadioButton5->setText("Smart");
    GroupBox4->addRadio(RadioButton5);
    RadioButton5->setValue(true);
    make(RadioButton6, "RadioButton6", settings);
    at(RadioButton6, 217, 311, 75, 20);
    RadioButton6->setText("Literal");
    GroupBox4->addRadio(RadioButton6);

    make(StaticText5, "StaticText5", settings);
    at(StaticText5, 117, 383, 97, 20);
    styleText(StaticText5, 0, true);
    StaticText5->setText("Conversions:");

    make(popconvert, "popconvert", settings);
    at(popconvert, 187, 461, 118, 20);

    make(PopupMenu2, "PopupMenu2", settings);
    at(PopupMenu2, 187, 423, 118, 20);
    // The design rows: two empty ones, seen only when no categories load.
    PopupMenu2->AddRow(QString());
    PopupMenu2->AddRow(QString());
}

void Window1::_CreateControls1()
{
    auto at = [this](QWidget *w, int l, int t, int wd, int h) { place(w, m_canvas, l, t, wd, h); };
    QWidget *settings = TabPanel1->page(0);
    QWidget *help = TabPanel1->page(1);
    QWidget *log = TabPanel1->page(2);
    QWidget *directions = TabPanel1->page(3);

    make(CheckBox1, "CheckBox1", settings);
    at(CheckBox1, 121, 351, 100, 20);
    CheckBox1->setText("Purge Pretty");
    CheckBox1->setValue(true);

    make(CheckBox2, "CheckBox2", settings);
    at(CheckBox2, 208, 380, 97, 27);
    CheckBox2->setText("Use Clipboard");

    make(PushButton42, "PushButton42", settings);
    at(PushButton42, 123, 546, 190, 20);
    PushButton42->setText("Save Preferences");

    auto heading = [&](StaticText *&slot, const char *name, int l, int t, const char *text) {
        make(slot, name, help);
        at(slot, l, t, 100, 20);
        slot->setText(text);
    };
    auto helpText = [&](TextArea *&slot, const char *name, int l, int t, const QString &text) {
        make(slot, name, help);
        at(slot, l, t, 200, 57);
        readOnlyArea(slot);
        slot->setText(text);
    };
    heading(StaticText15, "StaticText15", 110, 49, "Math");
    helpText(TextArea1, "TextArea1", 110, 69, texts::kHelpMath);
    helpText(TextArea2, "TextArea2", 110, 154, texts::kHelpLog);
    heading(StaticText16, "StaticText16", 110, 133, "Log");
    heading(StaticText17, "StaticText17", 110, 217, "Trig");
    helpText(TextArea3, "TextArea3", 110, 238, texts::kHelpTrig);
    heading(StaticText18, "StaticText18", 118, 333, "Math");
    helpText(TextArea4, "TextArea4", 118, 332, texts::kHelpSearch);
    helpText(TextArea5, "TextArea5", 118, 424, texts::kHelpPurge);
    heading(StaticText19, "StaticText19", 118, 401, "Purge Perfect");
    heading(StaticText20, "StaticText20", 118, 493, "Conversions");
    helpText(TextArea6, "TextArea6", 119, 517, texts::kHelpConversions);
    heading(StaticText21, "StaticText21", 118, 311, "Search");

    make(EditField2, "EditField2", log);
    at(EditField2, 110, 160, 207, 357);
    readOnlyArea(EditField2);
    // The log takes every answer's lines, mostly while it is off screen.
    EditField2->setHoldWhileOffScreen(true);

    make(PushButton3, "PushButton3", log);
    at(PushButton3, 204, 546, 80, 20);
    PushButton3->setText("Save");

    make(StaticText22, "StaticText22", log);
    at(StaticText22, 110, 52, 207, 96);
    styleText(StaticText22, 10);
    multiLine(StaticText22);
    StaticText22->setText(texts::kLogNotice);

    make(EditField10, "EditField10", directions);
    at(EditField10, 130, 56, 191, 470);
    readOnlyArea(EditField10);
    EditField10->setText(texts::kDirectionsGeneral);

    make(PushButton43, "PushButton43", directions);
    at(PushButton43, 170, 545, 142, 30);
    PushButton43->setText("More Instructions");

    make(TabPanel2, "TabPanel2", m_canvas, QStringList{"Welcome", "Calculate", "Solve", "Convert", "Search"}, false);
    at(TabPanel2, 368, 12, 360, 578);
    TabPanel2->setTabWidths(0, {82, 81, 59, 80, 58});

    QWidget *calculate = TabPanel2->page(1);
    make(GroupBox6, "GroupBox6", calculate);
    at(GroupBox6, 382, 56, 322, 265);
    GroupBox6->setTitle("Calculator");
}

// The keypad, in its creation (and focus) order.
void Window1::_CreateControls2()
{
    QWidget *calculate = TabPanel2->page(1);
    struct Key {
        PushButton *Window1::*slot;
        const char *name, *caption;
        int left, top, width;
    };
    static const Key keys[] = {
        {&Window1::PushButton40, "PushButton40", "=", 630, 264, 54},
        {&Window1::PushButton36, "PushButton36", "y", 500, 268, 26},
        {&Window1::PushButton37, "PushButton37", ";", 465, 268, 26},
        {&Window1::PushButton31, "PushButton31", "x", 427, 268, 26},
        {&Window1::PushButton32, "PushButton32", ":", 392, 268, 26},
        {&Window1::PushButton38, "PushButton38", "de", 392, 236, 36},
        {&Window1::PushButton39, "PushButton39", "pa", 430, 236, 36},
        {&Window1::PushButton33, "PushButton33", "m", 470, 236, 36},
        {&Window1::PushButton34, "PushButton34", "mr", 513, 236, 36},
        {&Window1::PushButton35, "PushButton35", "clear", 561, 236, 54},
        {&Window1::PushButton30, "PushButton30", "\u03c0", 626, 236, 26},
        {&Window1::PushButton29, "PushButton29", "log", 664, 236, 40},
        {&Window1::PushButton28, "PushButton28", "sqr", 664, 204, 40},
        {&Window1::PushButton21, "PushButton21", "E", 617, 204, 26},
        {&Window1::PushButton20, "PushButton20", "^", 579, 204, 26},
        {&Window1::PushButton19, "PushButton19", "/", 541, 204, 26},
        {&Window1::PushButton18, "PushButton18", "*", 503, 204, 26},
        {&Window1::PushButton17, "PushButton17", "-", 465, 204, 26},
        {&Window1::PushButton16, "PushButton16", "+", 427, 204, 26},
        {&Window1::PushButton15, "PushButton15", ".", 392, 204, 26},
        {&Window1::PushButton22, "PushButton22", ")", 392, 173, 26},
        {&Window1::PushButton10, "PushButton10", "5", 427, 173, 26},
        {&Window1::PushButton11, "PushButton11", "6", 465, 173, 26},
        {&Window1::PushButton12, "PushButton12", "7", 503, 173, 26},
        {&Window1::PushButton13, "PushButton13", "8", 541, 173, 26},
        {&Window1::PushButton14, "PushButton14", "9", 579, 173, 26},
        {&Window1::PushButton25, "PushButton25", "cos", 617, 173, 40},
        {&Window1::PushButton27, "PushButton27", "exp", 664, 173, 40},
        {&Window1::PushButton26, "PushButton26", "tan", 664, 141, 40},
        {&Window1::PushButton24, "PushButton24", "sin", 617, 141, 40},
        {&Window1::PushButton9, "PushButton9", "4", 579, 141, 26},
        {&Window1::PushButton8, "PushButton8", "3", 541, 141, 26},
        {&Window1::PushButton7, "PushButton7", "2", 498, 141, 26},
        {&Window1::PushButton6, "PushButton6", "1", 465, 141, 26},
        {&Window1::PushButton5, "PushButton5", "0", 427, 141, 26},
        {&Window1::PushButton23, "PushButton23", "(", 392, 141, 26},
    };
    for (const Key &k : keys) {
        PushButton *&slot = this->*(k.slot);
        make(slot, k.name, calculate);
        place(slot, m_canvas, k.left, k.top, k.width, 20);
        styleText(slot, 0, true);
        slot->setText(QString::fromUtf8(k.caption));
        slot->setEnabled(false);
    }
}

// The rest of the Calculate and Welcome pages, then the Convert and Solve pages.
void Window1::_CreateControls3()
{
    auto at = [this](QWidget *w, int l, int t, int wd, int h) { place(w, m_canvas, l, t, wd, h); };
    QWidget *welcome = TabPanel2->page(0);
    QWidget *calculate = TabPanel2->page(1);
    QWidget *solve = TabPanel2->page(2);
    QWidget *convert = TabPanel2->page(3);

    make(EditField5, "EditField5", calculate);
    at(EditField5, 520, 106, 164, 22);

    make(EditField4, "EditField4", calculate);
    at(EditField4, 392, 76, 309, 22);
    EditField4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField4->setStyleSheet("background-color: #ffff66;");

    make(StaticText8, "StaticText8", calculate);
    at(StaticText8, 390, 107, 118, 20);
    StaticText8->setAlignment(Qt::AlignRight | Qt::AlignTop);
    StaticText8->setText("Answer:");

    make(StaticText1, "StaticText1", welcome);
    at(StaticText1, 388, 57, 301, 20);
    styleText(StaticText1, 0, true, false, true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setText("Welcome to Velarno");

    make(StaticText23, "StaticText23", welcome);
    at(StaticText23, 400, 89, 166, 117);
    multiLine(StaticText23);
    StaticText23->setText(lines({"elarnix", "Copyright 2026 the Velarnix developers", "Velarnix ver 1.0",
                                 "---------------", "Velarnix is a compact", "version of Velarno",
                                 "underdevelopment."}));

    make(StaticText24, "StaticText24", welcome);
    at(StaticText24, 388, 218, 275, 20);
    styleText(StaticText24, 0, false, true, true);
    StaticText24->setStyleSheet("color: #0000ff;");
    StaticText24->setText(links::kWebPage);
    StaticText24->setCursor(Qt::PointingHandCursor);

    make(PushButton4, "PushButton4", welcome);
    at(PushButton4, 577, 145, 112, 20);
    PushButton4->setText("email velarno");

    make(TextField1, "TextField1", convert);
    at(TextField1, 400, 56, 297, 22);
    make(Listbox1, "Listbox1", convert);
    at(Listbox1, 400, 164, 125, 100);
    make(Listbox2, "Listbox2", convert);
    at(Listbox2, 537, 177, 169, 132);
    make(PushButton44, "PushButton44", convert);
    at(PushButton44, 617, 371, 80, 20);
    PushButton44->setText("Convert");
    make(StaticText25, "StaticText25", convert);
    at(StaticText25, 400, 91, 299, 52);
    multiLine(StaticText25);
    StaticText25->setText("To take advantage of all conversion features, the number should be followed by a "
                          "single space followed by the units.");
    make(GroupBox7, "GroupBox7", convert);
    at(GroupBox7, 400, 323, 159, 147);
    GroupBox7->setTitle("Choose");
    make(RadioButton7, "RadioButton7", convert);
    at(RadioButton7, 413, 351, 100, 20);
    RadioButton7->setText("Normal");
    GroupBox7->addRadio(RadioButton7);
    RadioButton7->setValue(true);
    make(RadioButton8, "RadioButton8", convert);
    at(RadioButton8, 413, 383, 100, 20);
    RadioButton8->setText("Upper Unit");
    GroupBox7->addRadio(RadioButton8);
    make(RadioButton9, "RadioButton9", convert);
    at(RadioButton9, 413, 423, 100, 20);
    RadioButton9->setText("Lower Unit");
    GroupBox7->addRadio(RadioButton9);
    make(StaticText26, "StaticText26", convert);
    at(StaticText26, 413, 482, 284, 91);
    multiLine(StaticText26);
    StaticText26->setText(lines({"Note:",
                                 "Upper Unit means the unit(s) above the last \"/\" in the unit specification",
                                 "Lower Unit means the unit(s) below the last \"/\" in the unit specification"}));

    auto label = [&](StaticText *&slot, const char *name, int l, int t, int wd, const char *text) {
        make(slot, name, solve);
        at(slot, l, t, wd, 20);
        slot->setText(text);
    };
    auto coefficient = [&](TextField *&slot, const char *name, int l, int t, int wd) {
        make(slot, name, solve);
        at(slot, l, t, wd, 22);
        slot->setAlignment(Qt::AlignRight);
    };
    make(GroupBox5, "GroupBox5", solve);
    at(GroupBox5, 385, 75, 327, 124);
    GroupBox5->setTitle("Quadratic Equation");
    make(PushButton41, "PushButton41", solve);
    at(PushButton41, 606, 170, 80, 20);
    PushButton41->setText("Solve");
    make(EditField9, "EditField9", solve);
    at(EditField9, 392, 126, 292, 22);
    EditField9->setText("Solutions(x1,x2):");
    label(StaticText13, "StaticText13", 631, 105, 30, "= 0");
    coefficient(EditC, "EditC", 580, 103, 36);
    label(StaticText12, "StaticText12", 541, 105, 27, "x + ");
    coefficient(EditB, "EditB", 495, 103, 36);
    label(StaticText11, "StaticText11", 442, 105, 46, "x^2 + ");
    coefficient(EditA, "EditA", 394, 101, 36);

    make(GroupBox8, "GroupBox8", solve);
    at(GroupBox8, 395, 240, 291, 186);
    GroupBox8->setTitle("2 Linear Equations");
    coefficient(A1, "A1", 408, 269, 41);
    coefficient(B1, "B1", 509, 269, 41);
    coefficient(C1, "C1", 606, 269, 41);
    label(StaticText28, "StaticText28", 454, 270, 43, "X + ");
    label(StaticText29, "StaticText29", 556, 270, 32, "Y = ");
    coefficient(E2, "E2", 509, 303, 41);
    label(StaticText30, "StaticText30", 556, 304, 32, "Y = ");
    coefficient(D2, "D2", 408, 303, 41);
    coefficient(F2, "F2", 606, 303, 41);
    label(StaticText31, "StaticText31", 454, 304, 43, "X + ");
    make(TextField2, "TextField2", solve);
    at(TextField2, 411, 346, 236, 22);
    TextField2->setText("Solutions(X,Y):");
    make(PushButton45, "PushButton45", solve);
    at(PushButton45, 567, 379, 80, 20);
    PushButton45->setText("Solve");
}

// The saved formulas, the Search page and the end of the Welcome page.
void Window1::_CreateControls4()
{
    auto at = [this](QWidget *w, int l, int t, int wd, int h) { place(w, m_canvas, l, t, wd, h); };
    QWidget *welcome = TabPanel2->page(0);
    QWidget *calculate = TabPanel2->page(1);
    QWidget *search = TabPanel2->page(4);

    make(Listbox3, "Listbox3", calculate);
    at(Listbox3, 392, 350, 197, 200);
    Listbox3->setColumnCount(2);
    Listbox3->setColumnWidths("90%,10%");
    Listbox3->setVisible(false);
    make(StaticText32, "StaticText32", calculate);
    at(StaticText32, 390, 315, 177, 20);
    styleText(StaticText32, 0, true);
    StaticText32->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText32->setText("Saved Formulas:");
    StaticText32->setVisible(false);
    make(PushButton46, "PushButton46", calculate);
    at(PushButton46, 624, 424, 80, 20);
    PushButton46->setText("Delete");
    PushButton46->setVisible(false);
    make(StaticText33, "StaticText33", calculate);
    at(StaticText33, 617, 460, 100, 56);
    multiLine(StaticText33, Qt::AlignHCenter);
    StaticText33->setText("Checked\nFormulas");
    StaticText33->setVisible(false);

    make(PagePanel1, "PagePanel1", search, 5);
    at(PagePanel1, 372, 48, 343, 502);
    QWidget *page0 = PagePanel1->page(0);
    make(Listbox4, "Listbox4", page0);
    at(Listbox4, 387, 141, 141, 139);
    make(PopupMenu1, "PopupMenu1", page0);
    at(PopupMenu1, 546, 141, 153, 20);
    PopupMenu1->AddRow("Optional Adds");
    PopupMenu1->setCurrentIndex(0);
    make(TextField3, "TextField3", page0);
    at(TextField3, 387, 68, 211, 22);
    styleText(TextField3, 10);
    make(PushButton47, "PushButton47", page0);
    at(PushButton47, 610, 70, 80, 20);
    PushButton47->setText("Search");
    make(StaticText34, "StaticText34", page0);
    at(StaticText34, 385, 102, 143, 33);
    multiLine(StaticText34);
    StaticText34->setText("Primary Search Term\nClick to Select");
    make(Listbox5, "Listbox5", page0);
    at(Listbox5, 387, 311, 303, 100);
    make(StaticText35, "StaticText35", page0);
    at(StaticText35, 383, 279, 283, 20);
    StaticText35->setText("Results: (Click for more Details-if needed)");
    make(TextArea7, "TextArea7", page0);
    at(TextArea7, 390, 418, 300, 100);

    make(TextArea8, "TextArea8", welcome);
    at(TextArea8, 388, 276, 330, 262);
    TextArea8->setText(texts::kClipboardViewerText);
    make(StaticText36, "StaticText36", welcome);
    at(StaticText36, 388, 250, 134, 20);
    StaticText36->setText("Clipboard Viewer:");
    make(PushButton48, "PushButton48", welcome);
    at(PushButton48, 619, 550, 80, 20);
    PushButton48->setText("Reset");

    make(StaticText27, "StaticText27", m_canvas);
    at(StaticText27, 12, 211, 76, 98);
    styleText(StaticText27, 0, true, false, true);
    multiLine(StaticText27);
    StaticText27->setText("Use the Help Tab for help in using the Settings");
    StaticText27->setVisible(false);
}

} // namespace vx
