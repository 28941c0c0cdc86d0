// The mode menu, the three window sizes and the target click.
#include "platform/text.h"
#include "query/helptexts.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

namespace vx {
namespace {

// The saved-formula controls and "mr" follow the Evaluate mode.
void showEvaluateExtras(Window1 &w, bool evaluate)
{
    w.StaticText32->setVisible(evaluate);
    w.StaticText33->setVisible(evaluate);
    w.PushButton46->setVisible(evaluate);
    w.Listbox3->setVisible(evaluate);
    // PushButton34 takes the opposite state: it is disabled while the Evaluate extras are shown
    // and enabled in every other mode.
    w.PushButton34->setEnabled(!evaluate);
}

} // namespace

// Builds the menu from the comma list: CountFields gives 6, and NthField for i from 1 to 6 adds
// the items in list order. The caption reads "Action" until a choice is made.
void Window1::BevelButton1_Open()
{
    const QString items = QStringLiteral("Calculate,Convert,Solve,Physical Data,Evaluate,Settings");
    const int n = CountFields(items, ",");
    BevelButton1->setCaption("Action");
    BevelButton1->setHasMenu(2);
    for (int i = 1; i <= n; ++i)
        BevelButton1->AddRow(NthField(items, ",", i));
}

void Window1::BevelButton1_Action() { bevelact("0"); }

// Applies the mode chosen on the menu ("0") or through a tab of the right
// panel ("1"; the user has already put that panel on its page).
void Window1::bevelact(const QString &s)
{
    // Only "0" counts as the menu; any other s, such as "1", leaves TabPanel2 on the page the user
    // already chose.
    const bool fromMenu = (s == "0");
    const QString item = BevelButton1->List(BevelButton1->MenuValue());
    BevelButton1->setCaption(item);
    // k is read back from the caption just set, so every test below matches against what the
    // button now shows.
    const QString k = BevelButton1->Caption();
    EditField10->setText(helptexts::directions(k));

    // In the normal window (wincon 0) the mode picks the size. Settings gets 350x600. Convert
    // without CheckBox2, and Solve, expand to 800x600 and set wincon to 1. Any other mode returns
    // to 64x96.
    if (wincon == 0) {
        const bool settings = Same(k, "Settings");
        // The two Settings labels are shown only in Settings and hidden for every other choice.
        StaticText27->setVisible(settings);
        StaticText7->setVisible(settings);
        if (settings) {
            appendLog(*this, ">>>" + item);
            appendLog(*this, "--Settings Window Mode");
            appendLog(*this, "---Tabs set to Settings and Welcome.");
            TabPanel1->setValue(0);
            if (fromMenu)
                TabPanel2->setValue(0);
            setSize(350, 600);
        } else if (Same(k, "Convert") && !CheckBox2->Value()) {
            appendLog(*this, ">>>" + item);
            appendLog(*this, "--Expanded Window Mode");
            TabPanel1->setValue(3);
            if (fromMenu)
                TabPanel2->setValue(3);
            appendLog(*this, "---Tabs set to Directions and Convert");
            wincon = 1;
            setSize(800, 600);
        } else if (Same(k, "Solve")) {
            appendLog(*this, ">>>" + item);
            appendLog(*this, "--Expanded Window Mode");
            TabPanel1->setValue(3);
            if (fromMenu)
                TabPanel2->setValue(2);
            appendLog(*this, "---Tabs set to Directions and Solve");
            wincon = 1;
            setSize(800, 600);
        } else {
            appendLog(*this, ">>>" + item);
            setSize(64, 96);
        }
    }

    // This also runs right after Convert or Solve set wincon to 1 above, so those modes apply
    // their row here as well. Each row gives the left tab, the right tab and the log line.
    if (wincon != 0) {
        struct Row {
            const char *caption;
            int left, right;
            const char *line;
        };
        static const Row rows[] = {
            {"Calculate", 3, 1, "---Tabs set to Directions and Calculate"},
            {"Convert", 3, 3, "---Tabs set to Directions and Convert"},
            {"Solve", 3, 2, "---Tabs set to Directions and Solve"},
            {"Evaluate", 3, 1, "---Tabs set to Directions and Calculate"},
            {"Settings", 0, 0, "---Tabs set to Instructions and Welcome"},
            {"Physical Data", 3, 4, "---Tabs set to Directions and Search"},
        };
        // The first row whose caption matches wins. A caption with no row, such as "Action",
        // leaves the tabs and the log untouched.
        for (const Row &r : rows) {
            if (!Same(k, r.caption))
                continue;
            TabPanel1->setValue(r.left);
            if (fromMenu)
                TabPanel2->setValue(r.right);
            appendLog(*this, r.line);
            break;
        }
    }
}

// A click on the target toggles the window. In the normal size it expands and sets the current
// mode's tabs. When already expanded, it presses PushButton2, which shrinks it back.
bool Window1::ImageWell1_MouseDown(int, int)
{
    if (wincon == 0) {
        wincon = 1;
        setSize(800, 600);
        appendLog(*this, "--Expanded Window Mode");
        const QString k = BevelButton1->Caption();
        struct Row {
            const char *caption;
            int left, right;
            const char *line;
        };
        // Unlike the menu rows, these always set TabPanel2. With no Settings row, Settings mode
        // expands without moving either tab.
        static const Row rows[] = {
            {"calculate", 3, 1, "---Tabs set to Directions and Calculate"},
            {"convert", 3, 3, "---Tabs set to Directions and Convert"},
            {"Evaluate", 3, 1, "---Tabs set to Directions and Convert/Evaluate"},
            {"Solve", 3, 2, "---Tabs set to Directions and Solve"},
            {"Physical Data", 3, 4, "---Tabs set to Directions and Search"},
        };
        for (const Row &r : rows) {
            if (!Same(k, r.caption))
                continue;
            TabPanel1->setValue(r.left);
            TabPanel2->setValue(r.right);
            appendLog(*this, r.line);
            break;
        }
        // The Evaluate extras follow the caption each time the window expands from here.
        showEvaluateExtras(*this, Same(BevelButton1->Caption(), "Evaluate"));
    } else {
        PushButton2->Push();
    }
    return false;
}

void Window1::PushButton2_Action()
{
    // Clearing wincon makes the next mode choice or target click start from the normal window
    // again.
    wincon = 0;
    setSize(64, 96);
    appendLog(*this, "--Back to Normal Window Mode");
}

} // namespace vx
