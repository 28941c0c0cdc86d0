// The default conversion applied to a number: by factor (evconvert), by
// number base (evconvert2) and by temperature formula (evconvert3); the
// callers choose one by the category (query/equals.cpp). The sixteen
// conversions that the data file marks "NA" are recognised by their
// conversion texts.
#include "platform/services.h"
#include "platform/text.h"
#include "query/runner.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <cmath>
#include <cstdint>

namespace vx {

namespace {

// " " and the target unit: what follows the first "->" of the conversion text
// (up to a second one); a bare blank when the text has no "->".
QString unitSuffix(const QString &conversion) { return " " + NthField(conversion, "->", 2); }

// A whole number read in another base, written in decimal with all its digits
// while the double holds them exactly.
QString wholeNumberText(double v)
{
    constexpr double exact = 9007199254740992.0; // 2^53
    if (std::isfinite(v) && std::fabs(v) <= exact && v == std::trunc(v))
        return Str(std::int64_t(v));
    return Str(v);
}

} // namespace

QString Window1::evconvert(int)
{
    unt = unitSuffix(popconvert->Text());
    return convertit;
}

QString Window1::evconvert3(const QString &s)
{
    const QString conversion = popconvert->Text();
    unt = unitSuffix(conversion);
    struct Row {
        const char *text;
        const char *before;
        const char *after;
    };
    static const Row rows[] = {
        {"Fahrenheit(F)->C", "(", "-32)/1.8"},
        {"Celsius/Centigrade(C)->F", "", "*1.8+32"},
        {"Kelvin(K)->C", "", "-273.15"},
        {"C->K", "", "+273.15"},
        {"Rankine(R)->F", "", "-459.67"},
        {"F->R", "", "+459.67"},
        {"R->K", "", "/1.8"},
        {"K->R", "", "*1.8"},
        {"F->K", "((", "-32)/1.8)+273.15"},
        {"K->F", "(", "-273.15)*1.8+32"},
    };
    for (const Row &r : rows)
        if (Same(conversion, QString::fromLatin1(r.text)))
            return QString::fromLatin1(r.before) + s + QString::fromLatin1(r.after);
    return {};
}

void Window1::evconvert2(const QString &s)
{
    const QString conversion = popconvert->Text();
    Services &svc = Services::get();

    // Decimal to another base works on the nearest whole number.
    bool inRange = true;
    std::int64_t n = 0;
    const auto whole = [&] {
        const double v = Round(Val(s));
        // Beyond 64 bits no base conversion of the number can be written.
        inRange = std::isfinite(v) && v >= -9223372036854775808.0 && v < 9223372036854775808.0;
        n = inRange ? std::int64_t(v) : 0;
    };

    QString r;
    bool known = true;
    if (Same(conversion, "Decimal(Integer)->Hex")) {
        whole();
        r = Hex(n);
    } else if (Same(conversion, "Hex->Decimal")) {
        r = wholeNumberText(Val("&h" + s));
    } else if (Same(conversion, "Decimal->Oct")) {
        whole();
        r = Oct(n);
    } else if (Same(conversion, "Oct->Decimal")) {
        r = wholeNumberText(Val("&o" + s));
    } else if (Same(conversion, "Decimal->Binary")) {
        whole();
        r = Bin(n);
    } else if (Same(conversion, "Binary->Decimal")) {
        r = wholeNumberText(Val("&b" + s));
    } else {
        known = false;
    }

    if (known && !inRange) {
        appendLog(*this, QStringLiteral("ERROR: Number out of range"));
        return;
    }
    if (known) {
        svc.setClipboardText(r);
        EditField5->setText(r);
        appendLog(*this, "Output:" + r);
    }
    if (CheckBox2->Value())
        query::startBlink(*this);
    svc.beep();
}

} // namespace vx
