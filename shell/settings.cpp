// The Settings page: every change of a setting is logged, and "Save
// Preferences" stores them all as one record.
#include "platform/text.h"
#include "shell/activitylog.h"
#include "shell/preferences.h"
#include "shell/window1.h"

namespace vx {

// Each of these handlers only writes a log line; the setting itself lives in the radio button's
// state, which compose reads when saving. Applying a record also runs them, so restored settings
// are logged too.
void Window1::normbutton_Action() { appendLog(*this, "Chose Normal Math Mode"); }
void Window1::scibutton1_Action() { appendLog(*this, "Chose Scientific  Math Mode"); }
void Window1::RadioButton3_Action() { appendLog(*this, "Chose Base e log"); }
void Window1::RadioButton4_Action() { appendLog(*this, "Chose Base 10 log"); }
void Window1::RadioButton1_Action() { appendLog(*this, "Chose radians"); }
void Window1::RadioButton2_Action() { appendLog(*this, "Chose degrees"); }
void Window1::RadioButton5_Action() { appendLog(*this, "Chose Smart Search"); }
void Window1::RadioButton6_Action() { appendLog(*this, "Chose literal search"); }

void Window1::CheckBox1_Action()
{
    // The message follows the box's value after the change, so a tick logs the first text and an
    // untick the second.
    appendLog(*this, CheckBox1->Value() ? "PurgePretty Activated" : "Purge Pretty Dectivated");
}

void Window1::CheckBox2_Action()
{
    appendLog(*this, CheckBox2->Value() ? "Chose use clipboard for conversions."
                                        : "Chose do not use clipboard for conversions.");
}

void Window1::PushButton42_Action()
{
    const QString record = preferences::compose(*this);
    QString error;
    // A failed write keeps the previous file, and the log shows the path and the reason.
    if (preferences::write(record, &error))
        appendLog(*this, "--Preferences Saved");
    else
        appendLog(*this, "--Preferences could not be saved to " + preferences::path() + ": " + error);
}

} // namespace vx
