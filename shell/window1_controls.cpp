// Builds every control of the main window from one table, in creation order
// (which is also the focus order), each with its place in the 800 x 900
// layout's coordinates, its settings and its text; its handlers are bound only
// after every control is made, so building runs no handler.
#include "platform/captionfit.h"
#include "shell/links.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "shell/window1_texts.h"

#include <QFont>
#include <array>
#include <iterator>
#include <span>
#include <variant>
#include <vector>

namespace vx {
namespace {

// The control a row makes, typed with its class.
using Slot = std::variant<PushButton *Window1::*, TextArea *Window1::*, BevelButton *Window1::*,
                          ImageWell *Window1::*, StaticText *Window1::*, Timer *Window1::*, Separator *Window1::*,
                          TabPanel *Window1::*, GroupBox *Window1::*, RadioButton *Window1::*,
                          PopupMenu *Window1::*, CheckBox *Window1::*, TextField *Window1::*, Listbox *Window1::*,
                          PagePanel *Window1::*>;

// Where a control lies: the window, a page of a tab or page panel, or a group
// box, whose page it shares (a radio button also joins the group's choice).
struct In {
    TabPanel *Window1::*tabs = nullptr;
    PagePanel *Window1::*pages = nullptr;
    int page = 0;
    GroupBox *Window1::*group = nullptr;

    constexpr In() = default;
    constexpr In(TabPanel *Window1::*t, int p) : tabs(t), page(p) {}
    constexpr In(PagePanel *Window1::*p, int pg) : pages(p), page(pg) {}
    constexpr In(GroupBox *Window1::*g) : group(g) {}
};

constexpr In kWindow;
constexpr In kSettings{&Window1::TabPanel1, 0}, kHelp{&Window1::TabPanel1, 1}, kLog{&Window1::TabPanel1, 2},
    kDirections{&Window1::TabPanel1, 3};
constexpr In kWelcome{&Window1::TabPanel2, 0}, kCalculate{&Window1::TabPanel2, 1}, kSolve{&Window1::TabPanel2, 2},
    kConvert{&Window1::TabPanel2, 3}, kSearch{&Window1::TabPanel2, 4};
constexpr In kSearchPage{&Window1::PagePanel1, 0};

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

enum Style : unsigned { Bold = 1, Italic = 2, Underline = 4 };

// The system font unless a size (the layout measures in pixels) or a style is given.
struct Font {
    int pixels = 0;
    unsigned style = 0;
};

enum Option : unsigned {
    Hidden = 1 << 0,
    Disabled = 1 << 1,
    MultiLine = 1 << 2,    // a static text that wraps
    Centred = 1 << 3,      // a static text's alignment
    RightAligned = 1 << 4, // a static text's or a text field's alignment
    ReadOnly = 1 << 5,     // a text area the user reads and scrolls
    NoScrollBar = 1 << 6,  // a text area without its vertical scroll bar
    SmallTabs = 1 << 7,
};

constexpr int On = 1;

// One control: its text is a button's, a field's or a static text's text, a
// group box's title, the mode menu's caption or a tab panel's tab captions
// separated by "|"; its value is a radio button's or a check box's state (On),
// a timer's period in milliseconds or the number of a page panel's pages.
struct Row {
    Slot control;
    const char *name;
    In in{};
    Place at{};
    QString text{};
    Font font{};
    int value = 0;
    unsigned options = 0;
    std::array<int, 5> tabWidths{}; // a tab panel's tabs, from its left edge
};

// A row's control: the window's member, and the name it goes by.
#define C(control) &Window1::control, #control

std::span<const Row> layoutTable()
{
    static const Row rows[] = {
        // The target view, the hidden expression runner and the left panel.
        {C(PushButton1), kWindow, {12, 379, 50, 20}, "RUN", {}, 0, Hidden},
        {C(EditField1), kWindow, {14, 320, 52, 22}, "", {}, 0, Hidden | NoScrollBar},
        {C(BevelButton1), kWindow, {2, 1, 60, 22}, "Action", {9}},
        {C(ImageWell1), kWindow, {2, 28, 62, 62}},
        {C(StaticText7), kWindow, {14, 113, 74, 86}, "Click the image above for more options.\n", {10}, 0,
         Hidden | MultiLine | Centred},
        {C(PushButton2), kWindow, {8, 546, 80, 20}, "Back"},
        {C(Timer1), kWindow, {}, "", {}, 1000},
        {C(Separator3), kWindow, {12, 602, 314, 1}},
        // Fixed tab widths keep the tabs where the introduction window's
        // pictures and click map show them.
        {C(TabPanel1), kWindow, {100, 16, 250, 574}, "Settings|Help|Log|Directions", {}, 0, SmallTabs,
         {62, 57, 43, 83}},

        // Settings page.
        {C(GroupBox2), kSettings, {110, 51, 195, 56}, "Math"},
        {C(normbutton), &Window1::GroupBox2, {117, 69, 74, 20}, "Normal", {}, On},
        {C(scibutton1), &Window1::GroupBox2, {217, 69, 80, 20}, "Scientific"},
        {C(GroupBox1), kSettings, {117, 131, 197, 50}, "Log"},
        {C(RadioButton3), &Window1::GroupBox1, {117, 147, 68, 20}, "base e", {}, On},
        {C(RadioButton4), &Window1::GroupBox1, {217, 149, 77, 20}, "base 10"},
        {C(GroupBox3), kSettings, {110, 211, 203, 53}, "Trig"},
        {C(RadioButton1), &Window1::GroupBox3, {117, 236, 68, 20}, "radians"},
        {C(RadioButton2), &Window1::GroupBox3, {217, 236, 68, 20}, "degrees", {}, On},
        {C(GroupBox4), kSettings, {110, 291, 200, 50}, "Search"},
        {C(RadioButton5), &Window1::GroupBox4, {117, 311, 78, 20}, "Smart", {}, On},
        {C(RadioButton6), &Window1::GroupBox4, {217, 311, 75, 20}, "Literal"},
        {C(StaticText5), kSettings, {117, 383, 97, 20}, "Conversions:", {0, Bold}},
        {C(popconvert), kSettings, {187, 461, 118, 20}},
        {C(PopupMenu2), kSettings, {187, 423, 118, 20}},
        {C(CheckBox1), kSettings, {121, 351, 100, 20}, "Purge Pretty", {}, On},
        {C(CheckBox2), kSettings, {208, 380, 97, 27}, "Use Clipboard"},
        {C(PushButton42), kSettings, {123, 546, 190, 20}, "Save Preferences"},

        // Help page: each help text under its heading ("Math" twice: the
        // second lies under the "Search" help text, made after it).
        {C(StaticText15), kHelp, {110, 49, 100, 20}, "Math"},
        {C(TextArea1), kHelp, {110, 69, 200, 57}, texts::kHelpMath, {}, 0, ReadOnly},
        {C(TextArea2), kHelp, {110, 154, 200, 57}, texts::kHelpLog, {}, 0, ReadOnly},
        {C(StaticText16), kHelp, {110, 133, 100, 20}, "Log"},
        {C(StaticText17), kHelp, {110, 217, 100, 20}, "Trig"},
        {C(TextArea3), kHelp, {110, 238, 200, 57}, texts::kHelpTrig, {}, 0, ReadOnly},
        {C(StaticText18), kHelp, {118, 333, 100, 20}, "Math"},
        {C(TextArea4), kHelp, {118, 332, 200, 57}, texts::kHelpSearch, {}, 0, ReadOnly},
        {C(TextArea5), kHelp, {118, 424, 200, 57}, texts::kHelpPurge, {}, 0, ReadOnly},
        {C(StaticText19), kHelp, {118, 401, 100, 20}, "Purge Perfect"},
        {C(StaticText20), kHelp, {118, 493, 100, 20}, "Conversions"},
        {C(TextArea6), kHelp, {119, 517, 200, 57}, texts::kHelpConversions, {}, 0, ReadOnly},
        {C(StaticText21), kHelp, {118, 311, 100, 20}, "Search"},

        // Log and Directions pages.
        {C(EditField2), kLog, {110, 160, 207, 357}, "", {}, 0, ReadOnly},
        {C(PushButton3), kLog, {204, 546, 80, 20}, "Save"},
        {C(StaticText22), kLog, {110, 52, 207, 96}, texts::kLogNotice, {10}, 0, MultiLine},
        {C(EditField10), kDirections, {130, 56, 191, 470}, texts::kDirectionsGeneral, {}, 0, ReadOnly},
        {C(PushButton43), kDirections, {170, 545, 142, 30}, "More Instructions"},

        // The right panel; Calculate page: the calculator and its keypad.
        {C(TabPanel2), kWindow, {368, 12, 360, 578}, "Welcome|Calculate|Solve|Convert|Search", {}, 0, 0,
         {82, 81, 59, 80, 58}},
        {C(GroupBox6), kCalculate, {382, 56, 322, 265}, "Calculator"},
        {C(PushButton40), &Window1::GroupBox6, {630, 264, 54, 20}, "=", {0, Bold}, 0, Disabled},
        {C(PushButton36), &Window1::GroupBox6, {500, 268, 26, 20}, "y", {0, Bold}, 0, Disabled},
        {C(PushButton37), &Window1::GroupBox6, {465, 268, 26, 20}, ";", {0, Bold}, 0, Disabled},
        {C(PushButton31), &Window1::GroupBox6, {427, 268, 26, 20}, "x", {0, Bold}, 0, Disabled},
        {C(PushButton32), &Window1::GroupBox6, {392, 268, 26, 20}, ":", {0, Bold}, 0, Disabled},
        {C(PushButton38), &Window1::GroupBox6, {392, 236, 36, 20}, "de", {0, Bold}, 0, Disabled},
        {C(PushButton39), &Window1::GroupBox6, {430, 236, 36, 20}, "pa", {0, Bold}, 0, Disabled},
        {C(PushButton33), &Window1::GroupBox6, {470, 236, 36, 20}, "m", {0, Bold}, 0, Disabled},
        {C(PushButton34), &Window1::GroupBox6, {513, 236, 36, 20}, "mr", {0, Bold}, 0, Disabled},
        {C(PushButton35), &Window1::GroupBox6, {561, 236, 54, 20}, "clear", {0, Bold}, 0, Disabled},
        {C(PushButton30), &Window1::GroupBox6, {626, 236, 26, 20}, "\u03c0", {0, Bold}, 0, Disabled},
        {C(PushButton29), &Window1::GroupBox6, {664, 236, 40, 20}, "log", {0, Bold}, 0, Disabled},
        {C(PushButton28), &Window1::GroupBox6, {664, 204, 40, 20}, "sqr", {0, Bold}, 0, Disabled},
        {C(PushButton21), &Window1::GroupBox6, {617, 204, 26, 20}, "E", {0, Bold}, 0, Disabled},
        {C(PushButton20), &Window1::GroupBox6, {579, 204, 26, 20}, "^", {0, Bold}, 0, Disabled},
        {C(PushButton19), &Window1::GroupBox6, {541, 204, 26, 20}, "/", {0, Bold}, 0, Disabled},
        {C(PushButton18), &Window1::GroupBox6, {503, 204, 26, 20}, "*", {0, Bold}, 0, Disabled},
        {C(PushButton17), &Window1::GroupBox6, {465, 204, 26, 20}, "-", {0, Bold}, 0, Disabled},
        {C(PushButton16), &Window1::GroupBox6, {427, 204, 26, 20}, "+", {0, Bold}, 0, Disabled},
        {C(PushButton15), &Window1::GroupBox6, {392, 204, 26, 20}, ".", {0, Bold}, 0, Disabled},
        {C(PushButton22), &Window1::GroupBox6, {392, 173, 26, 20}, ")", {0, Bold}, 0, Disabled},
        {C(PushButton10), &Window1::GroupBox6, {427, 173, 26, 20}, "5", {0, Bold}, 0, Disabled},
        {C(PushButton11), &Window1::GroupBox6, {465, 173, 26, 20}, "6", {0, Bold}, 0, Disabled},
        {C(PushButton12), &Window1::GroupBox6, {503, 173, 26, 20}, "7", {0, Bold}, 0, Disabled},
        {C(PushButton13), &Window1::GroupBox6, {541, 173, 26, 20}, "8", {0, Bold}, 0, Disabled},
        {C(PushButton14), &Window1::GroupBox6, {579, 173, 26, 20}, "9", {0, Bold}, 0, Disabled},
        {C(PushButton25), &Window1::GroupBox6, {617, 173, 40, 20}, "cos", {0, Bold}, 0, Disabled},
        {C(PushButton27), &Window1::GroupBox6, {664, 173, 40, 20}, "exp", {0, Bold}, 0, Disabled},
        {C(PushButton26), &Window1::GroupBox6, {664, 141, 40, 20}, "tan", {0, Bold}, 0, Disabled},
        {C(PushButton24), &Window1::GroupBox6, {617, 141, 40, 20}, "sin", {0, Bold}, 0, Disabled},
        {C(PushButton9), &Window1::GroupBox6, {579, 141, 26, 20}, "4", {0, Bold}, 0, Disabled},
        {C(PushButton8), &Window1::GroupBox6, {541, 141, 26, 20}, "3", {0, Bold}, 0, Disabled},
        {C(PushButton7), &Window1::GroupBox6, {498, 141, 26, 20}, "2", {0, Bold}, 0, Disabled},
        {C(PushButton6), &Window1::GroupBox6, {465, 141, 26, 20}, "1", {0, Bold}, 0, Disabled},
        {C(PushButton5), &Window1::GroupBox6, {427, 141, 26, 20}, "0", {0, Bold}, 0, Disabled},
        {C(PushButton23), &Window1::GroupBox6, {392, 141, 26, 20}, "(", {0, Bold}, 0, Disabled},
        {C(EditField5), &Window1::GroupBox6, {520, 106, 164, 22}},
        {C(EditField4), &Window1::GroupBox6, {392, 76, 309, 22}, "", {}, 0, NoScrollBar},
        {C(StaticText8), &Window1::GroupBox6, {390, 107, 118, 20}, "Answer:", {}, 0, RightAligned},

        // Welcome page.
        {C(StaticText1), kWelcome, {388, 57, 301, 20}, "Welcome to Velarno", {0, Bold | Underline}, 0, Centred},
        {C(StaticText23), kWelcome, {400, 89, 166, 117}, texts::kAboutText, {}, 0, MultiLine},
        {C(StaticText24), kWelcome, {388, 218, 275, 20}, links::kWebPage, {0, Italic | Underline}},
        {C(PushButton4), kWelcome, {577, 145, 112, 20}, "email velarno"},

        // Convert page.
        {C(TextField1), kConvert, {400, 56, 297, 22}},
        {C(Listbox1), kConvert, {400, 164, 125, 100}},
        {C(Listbox2), kConvert, {537, 177, 169, 132}},
        {C(PushButton44), kConvert, {617, 371, 80, 20}, "Convert"},
        {C(StaticText25), kConvert, {400, 91, 299, 52}, texts::kConvertHint, {}, 0, MultiLine},
        {C(GroupBox7), kConvert, {400, 323, 159, 147}, "Choose"},
        {C(RadioButton7), &Window1::GroupBox7, {413, 351, 100, 20}, "Normal", {}, On},
        {C(RadioButton8), &Window1::GroupBox7, {413, 383, 100, 20}, "Upper Unit"},
        {C(RadioButton9), &Window1::GroupBox7, {413, 423, 100, 20}, "Lower Unit"},
        {C(StaticText26), kConvert, {413, 482, 284, 91}, texts::kConvertNote, {}, 0, MultiLine},

        // Solve page: EditA "x^2 + " EditB "x + " EditC "= 0", then
        // A1 "X + " B1 "Y = " C1 over D2 "X + " E2 "Y = " F2.
        {C(GroupBox5), kSolve, {385, 75, 327, 124}, "Quadratic Equation"},
        {C(PushButton41), &Window1::GroupBox5, {606, 170, 80, 20}, "Solve"},
        {C(EditField9), &Window1::GroupBox5, {392, 126, 292, 22}, "Solutions(x1,x2):"},
        {C(StaticText13), &Window1::GroupBox5, {631, 105, 30, 20}, "= 0"},
        {C(EditC), &Window1::GroupBox5, {580, 103, 36, 22}, "", {}, 0, RightAligned},
        {C(StaticText12), &Window1::GroupBox5, {541, 105, 27, 20}, "x + "},
        {C(EditB), &Window1::GroupBox5, {495, 103, 36, 22}, "", {}, 0, RightAligned},
        {C(StaticText11), &Window1::GroupBox5, {442, 105, 46, 20}, "x^2 + "},
        {C(EditA), &Window1::GroupBox5, {394, 101, 36, 22}, "", {}, 0, RightAligned},
        {C(GroupBox8), kSolve, {395, 240, 291, 186}, "2 Linear Equations"},
        {C(A1), &Window1::GroupBox8, {408, 269, 41, 22}, "", {}, 0, RightAligned},
        {C(B1), &Window1::GroupBox8, {509, 269, 41, 22}, "", {}, 0, RightAligned},
        {C(C1), &Window1::GroupBox8, {606, 269, 41, 22}, "", {}, 0, RightAligned},
        {C(StaticText28), &Window1::GroupBox8, {454, 270, 43, 20}, "X + "},
        {C(StaticText29), &Window1::GroupBox8, {556, 270, 32, 20}, "Y = "},
        {C(E2), &Window1::GroupBox8, {509, 303, 41, 22}, "", {}, 0, RightAligned},
        {C(StaticText30), &Window1::GroupBox8, {556, 304, 32, 20}, "Y = "},
        {C(D2), &Window1::GroupBox8, {408, 303, 41, 22}, "", {}, 0, RightAligned},
        {C(F2), &Window1::GroupBox8, {606, 303, 41, 22}, "", {}, 0, RightAligned},
        {C(StaticText31), &Window1::GroupBox8, {454, 304, 43, 20}, "X + "},
        {C(TextField2), &Window1::GroupBox8, {411, 346, 236, 22}, "Solutions(X,Y):"},
        {C(PushButton45), &Window1::GroupBox8, {567, 379, 80, 20}, "Solve"},

        // Calculate page: the saved formulas, shown in Evaluate mode only.
        {C(Listbox3), kCalculate, {392, 350, 197, 200}, "", {}, 0, Hidden},
        {C(StaticText32), kCalculate, {390, 315, 177, 20}, "Saved Formulas:", {0, Bold}, 0, Hidden | Centred},
        {C(PushButton46), kCalculate, {624, 424, 80, 20}, "Delete", {}, 0, Hidden},
        {C(StaticText33), kCalculate, {617, 460, 100, 56}, "Checked\nFormulas", {}, 0, Hidden | MultiLine | Centred},

        // Search page: everything lies on the first of the page panel's pages.
        {C(PagePanel1), kSearch, {372, 48, 343, 502}, "", {}, 5},
        {C(Listbox4), kSearchPage, {387, 141, 141, 139}},
        {C(PopupMenu1), kSearchPage, {546, 141, 153, 20}},
        {C(TextField3), kSearchPage, {387, 68, 211, 22}, "", {10}},
        {C(PushButton47), kSearchPage, {610, 70, 80, 20}, "Search"},
        {C(StaticText34), kSearchPage, {385, 102, 143, 33}, "Primary Search Term\nClick to Select", {}, 0, MultiLine},
        {C(Listbox5), kSearchPage, {387, 311, 303, 100}},
        {C(StaticText35), kSearchPage, {383, 279, 283, 20}, "Results: (Click for more Details-if needed)"},
        {C(TextArea7), kSearchPage, {390, 418, 300, 100}},

        // The rest of the Welcome page, and the last notice of the settings window.
        {C(TextArea8), kWelcome, {388, 276, 330, 262}, texts::kClipboardViewerText},
        {C(StaticText36), kWelcome, {388, 250, 134, 20}, "Clipboard Viewer:"},
        {C(PushButton48), kWelcome, {619, 550, 80, 20}, "Reset"},
        {C(StaticText27), kWindow, {12, 211, 76, 98}, "Use the Help Tab for help in using the Settings",
         {0, Bold | Underline}, 0, Hidden | MultiLine},
    };
    static_assert(std::size(rows) == 139);
    return rows;
}

#undef C

void styleText(QWidget *w, const Font &font)
{
    QFont f = w->font();
    if (font.pixels > 0)
        f.setPixelSize(font.pixels);
    f.setBold(font.style & Bold);
    f.setItalic(font.style & Italic);
    f.setUnderline(font.style & Underline);
    w->setFont(f);
}

QWidget *containerOf(const Window1 &w, const In &in)
{
    if (in.tabs)
        return (w.*in.tabs)->page(in.page);
    if (in.pages)
        return (w.*in.pages)->page(in.page);
    if (in.group)
        return (w.*in.group)->parentWidget();
    return w.canvas();
}

// A control's settings once it is made and placed. A tab panel's tabs come
// first: its pages move with their height, and the next rows place controls
// on them; a radio button joins its group before it is turned on.
template <typename T>
void applySettings(const Window1 &w, T *c, const Row &row)
{
    const unsigned o = row.options;
    if constexpr (std::is_same_v<T, TabPanel>) {
        std::vector<int> widths;
        for (int width : row.tabWidths)
            if (width > 0)
                widths.push_back(width);
        c->setTabWidths(0, widths);
    }
    if (row.font.pixels > 0 || row.font.style)
        styleText(c, row.font);

    if constexpr (std::is_same_v<T, StaticText>) {
        const Qt::Alignment h = (o & Centred)        ? Qt::AlignHCenter
                                : (o & RightAligned) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
        if (o & MultiLine)
            c->setWordWrap(true);
        if (o & (MultiLine | Centred | RightAligned))
            c->setAlignment(h | Qt::AlignTop);
    } else if constexpr (std::is_same_v<T, TextField>) {
        if (o & RightAligned)
            c->setAlignment(Qt::AlignRight);
    } else if constexpr (std::is_same_v<T, TextArea>) {
        if (o & ReadOnly) {
            c->setReadOnly(true);
            c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        if (o & NoScrollBar)
            c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    if constexpr (std::is_same_v<T, GroupBox>) {
        c->setTitle(row.text);
    } else if constexpr (std::is_same_v<T, BevelButton>) {
        c->setCaption(row.text);
    } else if constexpr (requires { c->setText(row.text); }) {
        if (!row.text.isEmpty())
            c->setText(row.text);
    }
    if constexpr (std::is_same_v<T, RadioButton>) {
        if (row.in.group)
            (w.*row.in.group)->addRadio(c);
    }
    if constexpr (std::is_same_v<T, RadioButton> || std::is_same_v<T, CheckBox>) {
        if (row.value == On)
            c->setValue(true);
    }
    if (o & Disabled)
        c->setEnabled(false);
    if (o & Hidden)
        c->setVisible(false);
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

void Window1::makeControl(const char *name)
{
    const std::span<const Row> rows = layoutTable();
    for (size_t i = 0; i < rows.size(); ++i)
        if (qstrcmp(rows[i].name, name) == 0)
            return makeControls(int(i), 1);
}

void Window1::makeControls(int first, int count)
{
    auto build = [this]<typename T>(T *&c, const Row &row) {
        if (c)
            return;
        if constexpr (std::is_same_v<T, Timer>) {
            make(c, row.name, this);
            c->setMode(0);
            c->setPeriod(row.value);
        } else {
            QWidget *parent = containerOf(*this, row.in);
            if constexpr (std::is_same_v<T, TabPanel>)
                make(c, row.name, parent, row.text.split('|'), bool(row.options & SmallTabs));
            else if constexpr (std::is_same_v<T, PagePanel>)
                make(c, row.name, parent, row.value);
            else
                make(c, row.name, parent);
            place(c, m_canvas, row.at.left, row.at.top, row.at.width, row.at.height);
            applySettings(*this, c, row);
        }
    };
    for (const Row &row : layoutTable().subspan(size_t(first), size_t(count)))
        std::visit([&](auto slot) { build(this->*slot, row); }, row.control);
}

void Window1::CreateControls()
{
    if (!BevelButton1) {
        createTargetControls();
    } else if (!EditField1) {
        // A window shown as the target first makes its hidden calculation
        // field now, in its place in the creation order. (Its place in the
        // focus chain does not matter: it is never shown, so Tab skips it.)
        makeControl("EditField1");
        m_names.move(m_names.indexOf("EditField1"), m_names.indexOf("BevelButton1"));
        EditField1->stackUnder(BevelButton1);
    }
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();

    // What the table does not hold.
    // The design rows: two empty ones, seen only when no categories load.
    PopupMenu2->AddRow(QString());
    PopupMenu2->AddRow(QString());
    // The log takes every answer's lines, mostly while it is off screen.
    EditField2->setHoldWhileOffScreen(true);
    EditField4->setStyleSheet("background-color: #ffff66;");
    StaticText24->setStyleSheet("color: #0000ff;");
    StaticText24->setCursor(Qt::PointingHandCursor);
    Listbox3->setColumnCount(2);
    Listbox3->setColumnWidths("90%,10%");
    PopupMenu1->AddRow("Optional Adds");
    PopupMenu1->setCurrentIndex(0);

    // A control too narrow for its caption grows where nothing stands beside it.
    fitCaptions(m_canvas, m_targetOpened ? BevelButton1 : nullptr);
}

// The controls of the target view, and the hidden ones made before them, so
// that a window shown as the target first keeps the creation order; but the
// hidden calculation field, a text area whose making loads the fonts, waits
// until the target is shown.
void Window1::createTargetControls()
{
    makeControl("PushButton1");
    if (!m_targetOnly)
        makeControl("EditField1");
    makeControl("BevelButton1");
    makeControl("ImageWell1");
    // Its captions may widen it up to the target window's right edge.
    BevelButton1->setMaximumWidth(64 - 2);
    ImageWell1->setImage(target());
}

// The table in five steps of 30, 30, 30, 30 and 19 controls; those of the
// target view may be made already.
void Window1::_CreateControls0() { makeControls(0, 30); }
void Window1::_CreateControls1() { makeControls(30, 30); }
void Window1::_CreateControls2() { makeControls(60, 30); }
void Window1::_CreateControls3() { makeControls(90, 30); }
void Window1::_CreateControls4() { makeControls(120, 19); }

} // namespace vx
