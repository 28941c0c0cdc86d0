// Each mode's help and Directions texts, and the help answer to a "?" or
// "help".
#include "query/helptexts.h"

#include "platform/services.h"
#include "platform/text.h"
#include "query/runner.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <QStringList>
#include <set>

namespace vx {
namespace {

// The texts are the program's own wording, kept as written, misspellings,
// doubled blanks and edge blanks included.

const QStringList kEvaluateHelp = {
    QStringLiteral("'Evaluate' is similar to 'Calculate'. In the expanded window mode they differ only in how you access stored formulas. In either  the ':', 'x', ';', 'y' keys have a special function. You can insert x's and y's into your equation in the calculation field and evaluate with different values of x and y. For example, sqrt(x^2+y^2):3;4 will give 5 and sqrt(x^2+y^2):2;2 will give 2.8..."),
    QStringLiteral("You can use the 'm' key to save the formula for later use. You can save any number of formulas, sequentially in this manner.  The equations remain even after the application is quit. In the small floating window  mode, if you set Velarno to 'Evaluate', you can use any formula left in the yellow calculation field by drag and drop to the Target picture. If the formula only has x in it, drag a number to Velarno. If it has x and y in it, drag number1;number2 to it for x;y."),
    QStringLiteral("The answer will be in the clipboard (and log)."),
};

// The Action help. help("Action") puts an empty line after the seventh paragraph ("a Log of your
// activities."), so the third paragraph, which ends in "access to ", and the four short paragraphs
// after it stand together as one list of tabs. The rest follows after a blank line.
const QStringList kActionHelp = {
    QStringLiteral("For help, use 'help', or '?', by drag and dropping it from any capable application,  with any of the options showing in the drop down menu to receive help for that option"),
    QStringLiteral("In the target window (aka small window) mode whenever anything dropped on the window finds a target and moves it to your clipboard, the target blinks and the application beeps."),
    QStringLiteral("You can click on the target which will expand the window. This will show tabs allowing access to "),
    QStringLiteral("Settings (Preferences)"),
    QStringLiteral("preference Help"),
    QStringLiteral("Directions, and"),
    QStringLiteral("a Log of your activities."),
    QStringLiteral("'Directions' contains short descriptions  of every available activity you choose. Additionally the 'More Instructions' button at the bottom of the 'Directions' tab does the same thing as occurs when you drop a '?' on the Target picture."),
    QStringLiteral("Any action taken in either window mode that does not produce a result will be noted in the log and any error if known will be recorded."),
    QStringLiteral("The Save button saves the Log to the folder housing the application. "),
    QStringLiteral("__________________"),
    QStringLiteral("TO QUIT. click the close button"),
    QStringLiteral("__________________"),
};

// The Calculate help, joined with no empty lines. Four of its paragraphs (the 'de', 'pr', 'm' and
// E keys) appear word for word in kCalculateDirections. The 'mr' paragraph is worded differently
// there, so an edit to one list does not reach the other.
const QStringList kCalculateHelp = {
    QStringLiteral("You can use the usual mathematical symbols, such as, +, -, /, *(for times), as well as ( ) for grouping, plus the usual functions, such as, sin() and cos()."),
    QStringLiteral("Scientific notation is used for large or small numbers, such as, 2000000 is 2E6 0r 2e6, but not 2x10^6."),
    QStringLiteral("  However, for example, if you drag and drop from a web page  the number 2x10 followed by  a superscript 6, it will automatically be  converted to the proper form  2e6"),
    QStringLiteral("When using the target window mode, dropping a formula on the target will move the answer to the clipboard, blink and beep. If there was an error nothing will happen and, if known, the error will be noted in the log window."),
    QStringLiteral("-----"),
    QStringLiteral("In the full window mode under the  'calculate' tab there is a yellow calculation window, a answer window, and a 'keyboard'.   In this mode you can make any calculations you want by entering the formula in the calculation field and clicking the '=' button.  The answer will be in the answer field below (as well as recorded in the log file and copied to the clipboard). Besides being useful in its own right, this is a good way to understand the functioning of the various settings. The formula does not disappear so you can change settings and see the resulting differences."),
    QStringLiteral("For the most part the supplied soft keys are for your convenience, and exhibit expected behavior. The exceptions are:"),
    QStringLiteral("'de' key deletes the last entry at the end of the calculation field"),
    QStringLiteral("The 'pr' key pastes the clipboard into the location of your cursor."),
    QStringLiteral("The 'm' key saves the calculation field to a memory file."),
    QStringLiteral("The 'mr' key recalls the memory."),
    QStringLiteral("The E key allows the use of scientific notation, 200 is 2e2 or 2E2."),
    QStringLiteral("SPECIAL NOTE"),
    QStringLiteral("The ':', 'x', ';', 'y' keys have a special function. You can insert x's and y's into your equation in the calculation field and evaluate with different values of x and y. For example, sqrt(x^2+y^2):3;4 will give 5 and sqrt(x^2+y^2):2;2 will give 2.8..."),
    QStringLiteral("You can use the 'm' key to save the formula(ending in ':') for later use. You can save any number of formulas, sequentially in this manner.  The equations remain even after the application is quit and can be recalled, cyclically, at any time by using the 'mr' key. Also you can exit the expanded (full) window mode and still use the formula by drag and drop to the target (small) window with Velarno set to the  'Evaluate' action. If the formula only has 'x' in it, drag and drop the desired value for 'x' to Velarno. If it has x and y in it, drag 'number1;number2' to it for the values of  x;y."),
    QStringLiteral("More information  available on this feature is under 'Evaluate' choice in the Drop Down menu"),
};

// The Convert help: five paragraphs, each ending in a line end, with no empty lines between them.
const QStringList kConvertHelp = {
    QStringLiteral("You use 'Settings' to select the type of conversions you want to make by default."),
    QStringLiteral("If you  have checked the 'Use Clipboard' box, you can select 'convert' from the drop down menu and drag and drop a number with or without units unto the target. After conversion the  converted number with the proper units  will be returned to youe clipboard."),
    QStringLiteral("If you routinely do many different types of conversions or complex conversions do not select 'Use Clipboard'. Instead use the options available under the 'Convert' tab in the full window mode which will now display when you select 'Convert' in the drop down menu."),
    QStringLiteral("Many web pages and some word processors will use special symbols, for example, a emdash (l0ng hyphen) instead of a hyphen for a minus sign."),
    QStringLiteral("Velarno will try to correct this if 'Purge Pretty' is set in 'Settings' and you are using the clipboard mode. Otherwise be careful in using numbers you copy from these sources"),
};

// The Physical Data help. The last paragraph's leading blank is kept in the output, as the note
// above the lists says.
const QStringList kPhysicalHelp = {
    QStringLiteral("Searching for 'mass' will will find all available mass data. Searching for electron will return all available data on  the 'electron'"),
    QStringLiteral("Searching from 'electron mass' will return the mass of the electron."),
    QStringLiteral("Avoid searches with punctuation, the only exception is when used with a proper name such as Coulomb's constant"),
    QStringLiteral("Basic data on the Moon, Earth, and Sun can be found here. More extensive information will be available in the Astronomy database when implimented."),
    QStringLiteral("You can search for data on the elements by using their name or atomic number. You can get information on all the elements by searching for 'Element'. Similarly you can search for 'Isotope' or, for example, Co-60. 'Energy/Content' will return all the data on this, whereas, 'Coal' will return only the energy content of coal."),
    QStringLiteral(" Using smart search will help in removing extraneous words dragged from a web page."),
};

// The Solve help. help("Solve") puts an empty line after the fourth paragraph (the one on one or
// no real solutions of the quadratic), which divides the quadratic part from the two-equations
// part that begins with the fifth.
const QStringList kSolveHelp = {
    QStringLiteral("Solve is only available in the full window mode, which will open automatically when 'Solve' is chosen in the drop down menu. Although Velarno will quickly solve common equations, care should be taken in interpreting the results."),
    QStringLiteral("Solving ax^2+bx+c=0 involves calculating"),
    QStringLiteral("SQRT(b^2 - 4ac)"),
    QStringLiteral("If, for example,  a=1, b=2, and c=1, then the SQRT calculation will be zero and there will be only one solution. In this case x=-1. In real calculations a, b, c will not be exact numbers. For example, in the preceding example if c=0.99999, you will get two solutions that are almost identical. You probably should consider the possibility that they are identical. Also note that if c=1.0000001, then 4ac will be greater than b^2 and the SQRT, and consequently the quadratic equation, will have no real solution, though it may be that the problem is round off errors in entering the coefficients. Note that many quadratic equations do not, in fact, have real solutions."),
    QStringLiteral("A similar difficulty occurs when solving the 2 equations in 2 unknowns problem."),
    QStringLiteral("ax+by=c"),
    QStringLiteral("dx+ey=f"),
    QStringLiteral("The 2 equations need to be independent, for this to be true a*e-d*b must not be zero. Again because of round off a combination that should equal zero will instead almost be zero in that case you will get a solution when there actually is none. Usually the solution will have one answer that is extremely small compared to the other. Such a result should make you suspicious."),
    QStringLiteral("The above cautions apply even if you solve the problems by hand."),
};

// The Settings help. The empty lines after paragraphs 3, 4, 5 and 7 make these blocks: the first
// three paragraphs, the log base, the trig units, the search paragraphs (6 and 7), and the last
// two together.
const QStringList kSettingsHelp = {
    QStringLiteral("You can access the settings in two ways. Either by choosing 'Settings' in the drop down menuu or simply by clicking on the Target picture. Once there you can set and save your preferences."),
    QStringLiteral("From the Help Tab (next to the Settings Tab), under Settings:"),
    QStringLiteral("Normal calculations and conversions return 7 significant digits. Sometimes this will not be enough, and in that case you can get 14 digits by choosing the 'scientific' button. If so, all numbers will be returned in scientific form, i.e., 200 will be returned as 2E2 or 2e2, meaning 2 x 10^2."),
    QStringLiteral("In physics, other than in sound level calculations, the Log to the 'base e' is normally used. In other disciplines it is common to use the Log to the 'base 10'. If not specified usually the Log, base e, is commonly written as 'ln'."),
    QStringLiteral("When using trig functions the use of degrees for angle measure is almost universal. However, the only true measure of angle is the radian. PI radians equals 180 degrees."),
    QStringLiteral("Searches normally are for exact word or letter patterns. While 'moon' will find everything with 'moon' in the search field. 'Radius moon' may find what you are looking for, but 'the radius of the moon' will not find it, unless you have selected 'Smart Search'."),
    QStringLiteral("Searches are not Case Sensitive!"),
    QStringLiteral("Many web pages and some word processors will use special symbols, for example, a emdash (l0ng hyphen) instead of a hyphen for a minus sign, this will produce an error in a calculation."),
    QStringLiteral("Velarno will try to correct this if 'Purge Pretty' is set."),
};

// The Calculate Directions. directions("Calculate") puts "Calculate:" before them on its own line
// and ends the text with a line end.
const QStringList kCalculateDirections = {
    QStringLiteral("The calculator  functions as a scientific calculator and formula evaluator."),
    QStringLiteral("At the top is a yellow calculation window, and under it  a answer window, and  'keyboard'. These are only active in the 'Calculate' or 'Evaluate' mode.  In these modes you can make any calculations you want by entering the formula in the calculation field and clicking the '=' button.  The answer will be in the answer field below (as well as recorded in the log file and copied to the clipboard). "),
    QStringLiteral("For the most part the soft keys exhibit expected behavior and your keyboard keys can be used instead. The exceptions are:"),
    QStringLiteral("'de' key deletes the last entry at the end of the calculation field"), // also a Calculate help paragraph
    QStringLiteral("The 'pr' key pastes the clipboard into the location of your cursor."), // also a Calculate help paragraph
    QStringLiteral("The 'm' key saves the calculation field to a memory file."), // also a Calculate help paragraph
    QStringLiteral("The 'mr' key recals the formulas in memory cyclically."),
    QStringLiteral("The E key allows the use of scientific notation, 200 is 2e2 or 2E2."), // also a Calculate help paragraph
    QStringLiteral("PLUS:"),
    QStringLiteral("1) The calculator does not need to be showing to use it. It can always be used by drag and dropping formulas to the Target Picture visible in the small window mode. Detailed instructions can be found by using the button at the bottom of this tab. The results will be in your clipboard and in the clipboard viewer under the Welcome tab. "),
    QStringLiteral("2) Formulas involving functions of x and y can be constructed, used immediately, or saved for later. Any number of formulas can be created, saved, and recalled as desired. They can also be evaluated by Drag and Drop in the small window mode.  Additional information on this feature is available  with the drop down choice 'Evaluate'."),
};

// The Convert Directions. Their header is "Convert" with no colon, unlike the other headers, and
// no line end follows the last paragraph.
const QStringList kConvertDirections = {
    QStringLiteral("Additional instructions are available by clicking the button at the bottom. The results will be in your clipboard for pasting into the application of your choice and in the clipboard viewer available under the Welcome tab."),
    QStringLiteral("Enter the number with or without units to be converted in the entry field at the top. Choose the category desired from the list at the left and, then, the specific conversion to be used from the list at the right. Click the convert button"),
    QStringLiteral("If you use units, you have the option of applying conversions to the upper and lower units separately."),
    QStringLiteral("For example, if you know the solar radiation at a location is 0.15 hp/ft^2 and want it in the conventional units of watts/meter^2, select the second radio button and choose 'P'ower' on the left list and 'hp->W' in the right list and then click the convert button. The result will be 111.855 W/ft^2."),
    QStringLiteral(" Now use the third radio button with the category 'Time' and the conversion 'hr->s'. The final result will be 1204 W/m^2."),
};

// The Solve Directions, under "Solve:" and ending with a line end, as Calculate does.
const QStringList kSolveDirections = {
    QStringLiteral("Additional instructions on how to use this feature can be found by using the button at the bottom.. The results will be in your clipboard for pasting into the application of your choice and in the clipboard viewer under the Welcome tab."),
    QStringLiteral("In science, solutions to a quadratic equation and to two equations involving two unknowns are frequently encountered. For convenience,  solutions to these problems can be done here."),
    QStringLiteral("Be careful to enter minus signs when required. For example, 2x^2+4x-2=0 "),
    QStringLiteral("would require you to enter 2, 4, and -2 in the three blanks for the quadratic equation solver"),
    QStringLiteral("See the available additional material for more cautions"),
};

// The Physical Data Directions, under "Physical Data:", with no line end after the last paragraph.
const QStringList kPhysicalDirections = {
    QStringLiteral("More details on how to use this feature can be found by using the button at the bottom. The results will be in your clipboard and in the clipboard viewer in the Welcome tab."),
    QStringLiteral("Select your primary search word by clicking it. This will enter it in the search field above and populate the drop down menu  at its right with collections of search words that can go with the primary search word. You can select one of these sets and narrow the search."),
    QStringLiteral("Note: If you choose 'element' and then  'Iron' from the drop down menu, the search field at the top will read  'element iron'. Click the search button and you will receive that basic information on the element 'Iron'. However if you hold down the shift key while choosing 'iron' it will immediately search for everything about the substance 'Iron' (for example, the density of Cast Iron et. al.) as well as the element data and return it all to the output list."),
};

// The Evaluate Directions. directions("Evaluate") joins the second and third paragraphs into one
// line with nothing between them, so the text shows four paragraphs under its header.
const QStringList kEvaluateDirections = {
    QStringLiteral(" With the exception of the 'mr' key, which is deactivated here the other keys function as described under the 'Calculate' Tab. The function of the 'mr' key is replaced by the list of formulas in the listbox below the calculator. To use one of the formulas simply click on it. To add a formula use the 'm' key as before. to delete a formula, check the box next to it and press the delete key. NOTE:The deletion will only be final when you next quit Velarno."),
    QStringLiteral("To evaluate a formula using x and [optionally] y , just enter it followed by a colon and the value for x followed by a semicolon and the value for y."),
    QStringLiteral("Pressing the '=' key will give you the answer and clear everything in the yellow field after the colon. This leaves you ready to enter new values for  x and y for evaluation."),
    QStringLiteral("If you have a favorite formula you often use just leave it in the Yellow field and go back to the small floating window mode. Whenever you want to use it just change the drop down menu to 'Evaluate and drag your number, e.g., 3.1 for x or numbers, e.g., 3.1;5.6 for x;y to the Target."),
    QStringLiteral("Your answer ewill be in the clipboard."),
};

// The Settings Directions: one paragraph. joinDirections gives just the header, one line end and
// this paragraph.
const QStringList kSettingsDirections = {
    QStringLiteral("For most purposes the default settings will be what most users want. Detailed instructions on the various choices  can be found under the 'Help' tab. Use the 'Save Preferences' buttons to save your choices."),
};

// Paragraphs each followed by a line end; an empty line after the paragraphs
// (counted from 1) in `emptyAfter`.
QString joinHelp(const QStringList &paras, const std::set<int> &emptyAfter = {})
{
    // The output starts empty, so an empty list gives an empty string; otherwise the result always
    // ends with a line end.
    QString out;
    // The index is counted from 0 here, but emptyAfter counts from 1. For example, paragraphs a,
    // b, c with emptyAfter {2} give a, EOL, b, EOL, EOL, c, EOL. A number in emptyAfter greater
    // than the paragraph count adds nothing.
    for (int i = 0; i < paras.size(); ++i) {
        out += paras[i] + EndOfLine();
        // std::set::count is 0 or 1, so each paragraph is followed by at most one extra empty
        // line.
        if (emptyAfter.count(i + 1))
            out += EndOfLine();
    }
    return out;
}

// Header, a line end, the paragraphs with a line end between each two, and
// one after the last when `endWithLineEnd`.
QString joinDirections(const QString &header, const QStringList &paras, bool endWithLineEnd)
{
    // join puts EndOfLine() only between paragraphs. With paragraphs a and b and header H this
    // gives H, EOL, a, EOL, b. An empty list would leave the header and a single line end.
    QString out = header + EndOfLine() + paras.join(EndOfLine());
    // This is the only way a final line end is added, so the Calculate and Solve texts end with
    // one and the others do not.
    if (endWithLineEnd)
        out += EndOfLine();
    return out;
}

} // namespace

namespace helptexts {

// Returns the mode's help text by matching the mode name with Same against each of the seven names
// in turn. Each list is joined by joinHelp, with that mode's paragraph numbers for empty lines.
QString help(const QString &mode)
{
    if (Same(mode, "Evaluate"))
        return joinHelp(kEvaluateHelp);
    // Only Action, Solve and Settings get empty lines. The numbers count paragraphs from 1 in the
    // lists above, so adding or removing a paragraph moves where the blank lines fall.
    if (Same(mode, "Action"))
        return joinHelp(kActionHelp, {7});
    if (Same(mode, "Calculate"))
        return joinHelp(kCalculateHelp);
    if (Same(mode, "Convert"))
        return joinHelp(kConvertHelp);
    if (Same(mode, "Physical Data"))
        return joinHelp(kPhysicalHelp);
    if (Same(mode, "Solve"))
        return joinHelp(kSolveHelp, {4});
    if (Same(mode, "Settings"))
        return joinHelp(kSettingsHelp, {3, 4, 5, 7});
    // Any other name, including an empty one, gives an empty string. Callers then show or copy no
    // help text for it.
    return QString();
}

// Returns the Directions text for a mode: a header, then its paragraphs. There is no "Action"
// branch, so that mode, like any unknown name, gets an empty string.
QString directions(const QString &mode)
{
    if (Same(mode, "Calculate"))
        return joinDirections("Calculate:", kCalculateDirections, true);
    if (Same(mode, "Convert"))
        return joinDirections("Convert", kConvertDirections, false);
    if (Same(mode, "Solve"))
        return joinDirections("Solve:", kSolveDirections, true);
    if (Same(mode, "Physical Data"))
        return joinDirections("Physical Data:", kPhysicalDirections, false);
    // The list is copied so that the shared constant stays as written for later calls.
    if (Same(mode, "Evaluate")) {
        // The second and third paragraphs share one line.
        QStringList paras = kEvaluateDirections;
        // The append must come before the removal: removing index 2 first would move the fourth
        // paragraph into its place, and it would be joined instead.
        paras[1] += paras[2];
        paras.removeAt(2);
        // For example, four paragraphs a, b+c, d and e give "Evaluate:", EOL, a, EOL, b+c, EOL, d,
        // EOL, e, with no line end at the end.
        return joinDirections("Evaluate:", paras, false);
    }
    if (Same(mode, "Settings"))
        return joinDirections("Settings:", kSettingsDirections, false);
    return QString();
}

} // namespace helptexts

// Answers a "?" or "help" for the mode named by the menu button's caption. It builds a body from
// the mode's help text, and for some modes the window's placeit texts. The clipboard gets "t
// (Caption k): body". A log entry is added where the mode has one, the target blinks when both the
// caller and the mode allow it, and every call ends with a beep.
void helpAnswer(Window1 &w, const QString &t, bool blinkAllowed)
{
    // The caption decides everything below, so a mode spelled differently from these names falls
    // into the final else.
    const QString k = w.BevelButton1->Caption();
    const QString eol = EndOfLine();
    QString body;
    QString entry;
    // By default a mode logs an entry and blinks when the caller allows it; the branches below
    // only take these away.
    bool hasEntry = true;
    bool blink = blinkAllowed;
    if (Same(k, "Evaluate")) {
        body = helptexts::help("Evaluate");
        // Evaluate never blinks, even where the caller allows it. Its body is the help alone, with
        // no placeit text.
        blink = false;
    } else if (Same(k, "Action")) {
        // No line end separates placeit from the help text here, unlike the Calculate and Convert
        // branch.
        body = w.placeit + helptexts::help("Action");
        // Action builds its own log entry: placeit comes right after the colon, then a line end,
        // then the help. The default below would put the line end before placeit instead.
        entry = "Help(Caption:" + k + "):" + w.placeit + eol + helptexts::help("Action");
    } else if (Same(k, "Calculate") || Same(k, "Convert")) {
        // The caption itself is passed to help(), so it must match the name that help() tests for
        // these modes.
        body = w.placeit + eol + helptexts::help(k);
    } else if (Same(k, "Physical Data")) {
        // Physical Data puts both placeit texts before the help, each on its own line.
        body = w.placeit + eol + w.placeit2 + eol + helptexts::help(k);
    } else if (Same(k, "Solve")) {
        body = w.placeit + eol + w.placeit2 + eol + helptexts::help(k);
        // Solve has the same layout as Physical Data but adds nothing to the log.
        hasEntry = false;
    } else if (Same(k, "Settings")) {
        body = helptexts::help(k);
        // Settings copies only its help text and is not logged, but it still blinks when the
        // caller allows it.
        hasEntry = false;
    } else {
        // No mode of the menu reads otherwise; answer with what there is.
        hasEntry = false;
        blink = false;
    }
    // Evaluate, Calculate, Convert and Physical Data take this default entry. For example, with k
    // "Convert" it is "Help(Caption:Convert):", a line end, then the body.
    if (hasEntry && entry.isEmpty())
        entry = "Help(Caption:" + k + "):" + eol + body;

    // For example, t "?" with caption "Solve" copies "? (Caption Solve): " followed by the two
    // placeit lines and the Solve help.
    Services::get().setClipboardText(t + " (Caption " + k + "): " + body);
    if (hasEntry)
        appendLogEntry(w, entry);
    // The blink comes after the clipboard and the log have been set.
    if (blink)
        query::startBlink(w);
    // Every branch reaches this beep, an unmatched caption included, so each answer to a help
    // request ends with a sound.
    Services::get().beep();
}

} // namespace vx
