// The Directions page's "More Instructions": the current mode's detailed help
// goes to the clipboard, and from there into the Welcome page's viewer.
#include "platform/services.h"
#include "platform/text.h"
#include "shell/window1.h"

namespace vx {
namespace {

const QString kNotice = QStringLiteral(
    ">>>Detailed instructions have been put in your clipboardand can be viewed in the Clipboard Viewer under the "
    "'Welcome' Tab. Also they have been added to the Log File where they can be  saved to the log file in the the "
    "folder containing this application.<<<");

} // namespace

void Window1::PushButton43_Action()
{
    ButtonAct(QStringLiteral("?"));
    EditField10->setText(kNotice + EndOfLine() + EditField10->Text());
    const QString clip = Services::get().clipboardText();
    if (!clip.isEmpty())
        TextArea8->setText(clip);
}

} // namespace vx
