// The Convert page: the number field's text, a number with units, converted
// with the default conversion. The page computes nothing itself: every number
// comes from the "=" key, pressed from code, and the unit choice decides what
// happens to the units around it.
#include "platform/text.h"
#include "query/prepare.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace vx {

namespace {

// One equals-key call: the text goes into the calculation field and "=" is
// pressed. Gives the delivered answer, or nothing when the call delivered none
// (an expression that failed, a mode in which "=" computes nothing, a
// number-base conversion that gave no result); the reason is then in the log
// and the answer field keeps its earlier text.
std::optional<QString> equalsCall(Window1 &w, const QString &text)
{
    // Every delivered answer has text, so a field still empty after the press
    // means nothing was delivered.
    const QString earlier = w.EditField5->Text();
    w.EditField5->setText(QString());
    w.EditField4->setText(text);
    w.PushButton40->Push();
    const QString answer = w.EditField5->Text();
    if (answer.isEmpty()) {
        w.EditField5->setText(earlier);
        return std::nullopt;
    }
    return answer;
}

// The last field of s cut at sep: the last word of a text, the last piece of
// a unit word.
QString lastPart(const QString &s, const QString &sep) { return Split(s, sep).constLast(); }

} // namespace

void Window1::PushButton44_Action()
{
    const QString typed = TextField1->Text();
    // The number as the "=" key reads it to convert it, so that the Lower
    // Unit road squares the number it divides by the converted one.
    const double number = query::convertedNumber(*this, typed);
    const QString trimmed = Trim(typed);
    QString unitPrefix = QStringLiteral(" ");

    // Units count only after a blank: "5" and "5ft" are converted as they are.
    if (InStr(trimmed, " ") == 0) {
        const std::optional<QString> answer = equalsCall(*this, typed);
        if (!answer)
            return;
        TextField1->setText(*answer);
        appendLog(*this, QStringLiteral("---No Units included. Default Chosen"));
        return;
    }

    const std::optional<QString> first = equalsCall(*this, typed);
    if (!first)
        return;

    const auto noDivider = [&] {
        const std::optional<QString> answer = equalsCall(*this, typed);
        if (!answer)
            return;
        TextField1->setText(*answer);
        appendLog(*this, QStringLiteral("---No Unit divider '/' included. Default Chosen"));
    };

    if (RadioButton7->Value()) {
        TextField1->setText(*first);
    } else if (RadioButton8->Value()) {
        // The units above the last "/" give way to the target unit.
        if (InStr(trimmed, "/") == 0) {
            noDivider();
            return;
        }
        TextField1->setText(*first + "/" + lastPart(lastPart(trimmed, " "), "/"));
    } else if (RadioButton9->Value()) {
        // The conversion applies in reverse to the unit below the last "/".
        if (InStr(trimmed, "/") == 0) {
            noDivider();
            return;
        }
        const QStringList answerWords =
            InStr(*first, " ") != 0 ? Split(*first, " ") : QStringList{QStringLiteral(" "), QStringLiteral(" ")};
        const QStringList pieces = Split(lastPart(trimmed, " "), "/");
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            unitPrefix += pieces[i] + "/";

        const std::optional<QString> second = equalsCall(*this, typed);
        if (!second)
            return;
        const QString divisor = InStr(*second, " ") != 0 ? NthField(*second, " ", 1) : *second;

        // The number squared over the converted number, evaluated as a
        // calculation; the number keeps every digit it has, and a negative
        // one is squared whole. Zero squared is 0 whatever it is divided by
        // (0/0 would be NAN).
        QString formula = QStringLiteral("0");
        if (number != 0) {
            QString n = textprep::fullNumberText(number);
            if (number < 0 && std::isfinite(number))
                n = "(" + n + ")";
            const double square = number * number;
            if (!std::isfinite(number)) {
                // INF over its own conversion stays INF (INF/INF would be
                // NAN), and NAN stays NAN.
                formula = n;
            } else if (std::isinf(square) || square < DBL_MIN) {
                // A square beyond the range of a double, or too small to keep
                // its digits: the number over the factor, the same quotient.
                formula = n + "/(" + divisor + "/" + n + ")";
            } else {
                formula = n + "^2/" + divisor;
            }
        }
        BevelButton1->setCaption("Calculate");
        const std::optional<QString> third = equalsCall(*this, formula);
        BevelButton1->setCaption("Convert");
        if (!third)
            return;
        const QString unit = unitPrefix + answerWords.value(1);
        TextField1->setText(*third + " " + unit);
        appendLog(*this, unit);
    }
}

void Window1::RadioButton7_Action() { appendLog(*this, QStringLiteral("--Normal Unit Conversion Chosen")); }

void Window1::RadioButton8_Action() { appendLog(*this, QStringLiteral("--Upper Unit Conversion Chosen")); }

void Window1::RadioButton9_Action() { appendLog(*this, QStringLiteral("--Lower Unit Conversion Chosen")); }

} // namespace vx
