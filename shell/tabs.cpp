// The right-hand tab panel and the Welcome page's link, mail and Reset.
#include "platform/services.h"
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/links.h"
#include "shell/window1.h"
#include "shell/window1_texts.h"

namespace vx {

bool Window1::TabPanel2_MouseDown(int x, int)
{
    // Tells the page change that follows that the user made it.
    tabclk = x;
    return false;
}

void Window1::TabPanel2_Change()
{
    if (tabclk != 0) {
        const int page = TabPanel2->Value();
        appendLog(*this, ">>Tab " + Str(page) + " chosen");
        // Page to mode menu item; Evaluate (4) has no tab.
        int item = -1;
        switch (page) {
        case 1: item = 0; break;
        case 2: item = 2; break;
        case 3: item = 1; break;
        case 4: item = 3; break;
        case 0: item = 5; break;
        default: break;
        }
        if (item >= 0) {
            BevelButton1->setMenuValue(item);
            bevelact("1");
        }
        tabclk = 0;
    }
    const bool evaluate = Same(BevelButton1->Caption(), "Evaluate");
    StaticText32->setVisible(evaluate);
    StaticText33->setVisible(evaluate);
    PushButton46->setVisible(evaluate);
    Listbox3->setVisible(evaluate);
    PushButton34->setEnabled(!evaluate);
}

void Window1::TabPanel2_MouseUp(int, int)
{
    // A press that changed no page (the tab already shown, the page's
    // background) must not turn a later page change made by code into a click.
    tabclk = 0;
}

bool Window1::StaticText24_MouseDown(int, int)
{
    Services::get().showURL(links::kWebPage);
    return false;
}

void Window1::PushButton4_Action()
{
    appendLog(*this, "--eMailed");
    Services::get().showURL("mailto:" + links::kSupportMail + "?subject=" + "VeLarno" + "&body=" +
                            "Put your question here and save and attach the current log to this email if you are "
                            "having a problem or reporting an error");
}

void Window1::PushButton48_Action()
{
    // The viewer's first text, each line ended.
    QString text;
    for (const QString &line : texts::kClipboardViewerText.split('\n'))
        text += line + EndOfLine();
    TextArea8->setText(text);
}

} // namespace vx
