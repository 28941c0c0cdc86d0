#pragma once
// Turning text as people write it into an expression the script engine takes.
// Pure functions of their arguments, so that they can be run (and fuzzed)
// without a window; the window's handlers read the settings and call them.
//
// Every search and replacement here ignores letter case, as all of the
// program's text matching does.
#include "platform/splicedtext.h"

#include <QString>
#include <optional>

namespace vx::textprep {

// Result of the expression cleaning.
struct Cleaned {
    QString text;
    // Set when the typographic replacements changed something: the text right
    // after them, for the "Unprettfied: " log line.
    bool unprettified = false;
    QString unprettifiedText;
    // The number that the text as written names with one of the words the
    // runner prints for the numbers without digits: "INF", "-INF" or "NAN"
    // standing as a whole word at its start ("INF ft", "-INF"), read after the
    // typographic replacements. Nothing for a word that only begins with one
    // ("INFO ft"): once the blanks are gone the two can no longer be told
    // apart.
    std::optional<double> printedWord;
};

// Blanks and commas removed, typographic dashes and signs made ASCII (when
// purgePretty), "x10" made the exponent "e".
Cleaned cleanText(const QString &s, bool purgePretty);

// The typographic replacements alone: em and en dash and the minus sign to
// "-", the multiplication sign and A-ring to "x", "~" removed.
QString purgePretty(const QString &s);

// The number a cleaned text begins with, as a conversion reads it: the word
// the runner printed where the text as written begins with one, so that an
// answer the program printed converts as that number; else Val.
double leadingValue(const Cleaned &c);
// That number written back with every digit a double holds, so that a
// converted number loses nothing before it is computed with.
QString leadingNumber(const Cleaned &c);
// A double written so that reading it back gives the same double; infinities
// as expressions the script engine evaluates to them.
QString fullNumberText(double d);
// A number text of fullNumberText as a field shows it to the user: an infinity
// as the runner prints it ("INF", "-INF") rather than as the expression that
// computes it; any other text unchanged.
QString shownNumberText(const QString &numberText);

// The calculate rewrites: base-10 logarithm (log10), degree arguments and
// results of the trigonometric functions (degrees), factorials and PI.
// Factorials that would make the text several times longer stand spliced in
// rather than written out.
SplicedText calcRewrite(const QString &s, bool degrees, bool log10);

// The factorial rewrite alone: each whole number directly followed by "!"
// becomes its factorial where it stands (spliced in, as in calcRewrite). A
// number that is part of a decimal fraction, an exponent, signed or not, or a
// name ("1.5!", "1e5!", "1e-5!", "x2!"), and one whose factorial no double
// holds, stays as written, so the script engine rejects the text instead of
// computing a wrong number.
SplicedText replaceFactorials(const QString &s);

// n! as exact decimal digits, for 0 <= n <= MaxFactorial; empty otherwise
// (beyond MaxFactorial the value is larger than any double).
constexpr int MaxFactorial = 170;
QString factorialText(int n);

// A physical-data search term without leading articles, inner articles and
// filler words, and without surplus blanks.
QString smartParse(const QString &s);

// The calculation field's "formula:values" form.
struct FormulaField {
    bool hasValues = false; // the text holds ":"
    QString formula;        // text before the first ":" (the whole text without one)
    QString values;         // text between the first and a second ":"
};
FormulaField splitFormula(const QString &text);

// The formula with its values put in: the x value (first ";" field, or the
// whole list when it holds no ";") for every x, and with a ";" the y value for
// every y, in one pass, so a value is never substituted into again. Only an
// x or y that is a name of its own is replaced (exp(x) keeps its "exp"); a
// negative value goes in inside parentheses, so x^2 with -3 is 9.
QString substituteValues(const QString &formula, const QString &values);
// What the "=" key evaluates for the field: the formula with its values put
// in, or, without a ":", the text as it is.
QString withValues(const FormulaField &f);

// The same formula with its values, each long value kept once: a megabyte
// dropped into a formula of many x would otherwise be copied for every x.
// Values of at least SplicedValueLength characters are left out of `text`,
// where the character XMark (YMark) stands for each x (y) that takes them;
// shorter ones are written in.
constexpr qsizetype SplicedValueLength = 64;
constexpr QChar XMark(char16_t(0xFDD0));
constexpr QChar YMark(char16_t(0xFDD1));
struct Substitution {
    QString text;
    QString x, y; // the long values (empty when a value is short)
    // The text with every mark replaced by its value.
    QString writtenOut() const;
};
Substitution substitute(const QString &formula, const QString &values);
// The length of substituteValues(formula, values), found without making it.
qsizetype substitutedSize(const QString &formula, const QString &values);

// The expression cleaning (purgePretty as in cleanText) and the calculate
// rewrites of a substitution, each long value prepared once and spliced in
// wherever it stands. Nothing where no value is long, or where a rewrite
// could reach across the place where a value meets its neighbours (5!
// written x! with the value 1+2+5): those are prepared written out.
struct Prepared {
    SplicedText expression;
    // As in Cleaned: whether the typographic replacements changed something,
    // and the whole text right after them.
    bool unprettified = false;
    QString unprettifiedText;
};
std::optional<Prepared> prepareSpliced(const Substitution &s, bool purgePretty, bool degrees, bool log10);

} // namespace vx::textprep
