/*
 * Holds the fixed help, log, direction and about texts of the main window's pages as constants.
 * Each is an inline const QString, so every file that includes this header shares one object
 * rather than making its own copy. Adjacent literals within one text join into a single string, so
 * a text breaks into lines only where a "\n" stands, never where its source line breaks.
 */
#pragma once
// The long texts of the main window's pages; lines end with "\n", the last
// line with nothing.
#include <QString>

namespace vx::texts {

// A single line with no "\n": normal results have 7 significant digits, the 'scientific' button
// gives 14, and 200 written as 2E2 is its example.
inline const QString kHelpMath = QStringLiteral(
    "Normal calculations and conversions return 7 significant digits. Sometimes this will not be enough, and in that case you can get 14 digits by choosing the 'scientific' button. If so, all numbers will be returned in scientific form, i.e., 200 will be returned as 2E2 or 2e2, meaning 2 x 10^2."
);

// A single line contrasting the natural log used in physics with base 10, and "ln" as the usual
// name for base e.
inline const QString kHelpLog = QStringLiteral(
    "In physics, other than for sound level calculations, the Log to the \"base e\" is normally used. In other disciplines it is common to use the Log to the \"base 10\". If not specified usually the Log, base e, is commonly written as \"ln\"."
);

// A single line: degrees are the common angle measure, and PI radians equal 180 degrees.
inline const QString kHelpTrig = QStringLiteral(
    "When using trig functions the use of degrees for angle measure is almost universal. However, the only true measure of angle is the radian. PI radians equals 180 degrees."
);

// Two lines; the "\n" after the first keeps the case-sensitivity note on its own line.
inline const QString kHelpSearch = QStringLiteral(
    "Searches normally are for exact word or letter patterns. While \"moon\" will find everything with \"moon\" in the search field. 'Radius moon' may find what you are looking for, but 'the radius of the moon' will not find it, unless you have selected 'Smart Search'.\n"
    "Searches are not Case Sensitive!"
);

// Two lines: the first says why typographic symbols such as a long dash break a calculation, and
// the second names the 'Purge Pretty' setting that corrects them.
inline const QString kHelpPurge = QStringLiteral(
    "Many web pages and some word processors will use special symbols, for example, a emdash (l0ng hyphen) instead of a hyphen for a minus sign, this will produce an error in a calculation.\n"
    "Velarno will try to correct this if 'Purge Pretty' is set."
);

// Three lines; the second keeps the space before its "\n" as written.
inline const QString kHelpConversions = QStringLiteral(
    "If you check \"Use Clipboard\" and select \"convert\" from the menu at its top when using Velarno , Velarno will assume that the conversion you want is the one specified by your choices in the two drop-down menus below the checkbox.\n"
    "When you then drop a number on Velarno it will convert it as specified and move the answer to the clipboard. \n"
    "Otherwise, when you select \"convert\" in the drop down menu Velarno will simply open up with the \"Convert\" tab chosen ready for use."
);

// A single line: Save writes the log under today's date, appending to that day's file when it
// exists and otherwise creating a new one.
inline const QString kLogNotice = QStringLiteral(
    "The activity log is shown below. It records all actions and results including errors if known The \"Save\" button at the bottom will save the log labeled by today's date as a text file. If one for this date already exists this window's contents will be appended. If not a new text file will be created."
);

// Six lines: a heading, items A and B, then three more; line B starts with a space and ends with
// one before its "\n".
inline const QString kDirectionsGeneral = QStringLiteral(
    "General:\n"
    "A) With only the target showing (small window mode) and with any option in the drop down menu displayed, dragging and dropping a '?' on the target will put appropriate information in your clipboard for pasting into the application of your choice.\n"
    " B) In the large window mode (opened by clicking the target), short instructions for any chosen activity will be found here (under the Directions Tab). More instructions are available by using the button below. \n"
    "The Help Tab contains instructions for using the Preferences under the \"Settings\" Tab.\n"
    "You can quit this application simply by closing this window.\n"
    "The \"Back\" button returns to small window mode."
);

// Seven short lines, each ended by "\n" except the last.
inline const QString kAboutText = QStringLiteral(
    "elarnix\n"
    "Copyright 2026 the Velarnix developers\n"
    "Velarnix ver 1.0\n"
    "---------------\n"
    "Velarnix is a compact\n"
    "version of Velarno\n"
    "underdevelopment."
);

// A single line: the number, then exactly one space, then the units.
inline const QString kConvertHint = QStringLiteral(
    "To take advantage of all conversion features, the number should be followed by a single space followed by the units."
);

// Three lines: a heading, then Upper Unit and Lower Unit, each defined by the last "/" in the unit
// specification.
inline const QString kConvertNote = QStringLiteral(
    "Note:\n"
    "Upper Unit means the unit(s) above the last \"/\" in the unit specification\n"
    "Lower Unit means the unit(s) below the last \"/\" in the unit specification"
);

// Nine lines; "At the left;" and "Above;" each head the lines that follow them.
inline const QString kClipboardViewerText = QStringLiteral(
    "Velarnix:\n"
    "Can function as a small window desk accessory to which you drag 'questions' or operations and receive the answers back through the clipboard.\n"
    "It can also function as a stand alone application simply by clicking the target and expanding to the full window mode as seen here.\n"
    "At the left;\n"
    "The Help tab provides information to aid in the selecting your preference settings.\n"
    "The Log tab displays the log of activities and provides for saving it, if desired.\n"
    "The Directions tab displays basic instructions on any chosen activity. At the bottom of this tab there is a button which moves additional information to the clipboard.  The clipboard information obtained in this manner will also be displayed in this window.\n"
    "Above;\n"
    "Each tab above, except 'Solve',  corresponds to one of the choices in the drop-down menu above the target picture.  In the full window mode they can be reached either by clicking on them or choosing the activity in the drop-down menu."
);

} // namespace vx::texts
