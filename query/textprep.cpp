#include "query/textprep.h"

#include "platform/text.h"

#include <QRegularExpression>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vx::textprep {

namespace {

constexpr auto kNoCase = QRegularExpression::CaseInsensitiveOption;

// log10(e) to every digit a double holds, so base-10 answers come out whole
// where they should (log(100) is 2, also with fourteen fraction digits shown).
const QString kLog10Factor = QStringLiteral("0.43429448190325182765");
const QString kPi = QStringLiteral("3.1415926535897932384626433832795");

// Replaces every match of re in s by what make() gives for it, left to right.
template <typename F>
QString replaceMatches(const QString &s, const QRegularExpression &re, F make)
{
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(s);
    if (!it.hasNext())
        return s;
    out.reserve(s.size());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        out += make(m);
        last = m.capturedEnd();
    }
    out += QStringView(s).mid(last);
    return out;
}

} // namespace

QString purgePretty(const QString &s)
{
    QString t = s;
    t = ReplaceAll(t, QString(QChar(0x2014)), "-");
    t = ReplaceAll(t, QString(QChar(0x00C5)), "x");
    t = ReplaceAll(t, "~", "");
    t = ReplaceAll(t, QString(QChar(0x2013)), "-");
    t = ReplaceAll(t, QString(QChar(0x00D7)), "x");
    // The minus sign of papers and web pages.
    t = ReplaceAll(t, QString(QChar(0x2212)), "-");
    return t;
}

Cleaned cleanText(const QString &s, bool purge)
{
    Cleaned c;
    QString t = ReplaceAll(s, " ", "");
    t = ReplaceAll(t, ",", "");
    if (purge) {
        const QString before = t;
        t = purgePretty(t);
        if (t != before) {
            c.unprettified = true;
            c.unprettifiedText = t;
        }
    }
    // A "x10" followed by digits is a power of ten whose superscript was lost
    // in the copy: 6.02x1023 is 6.02e23.
    c.text = ReplaceAll(t, "x10", "e");
    return c;
}

QString fullNumberText(double d)
{
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("(1/0)") : QStringLiteral("(-1/0)");
    if (std::isnan(d))
        return QStringLiteral("(0/0)");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString shownNumberText(const QString &numberText)
{
    for (const double d : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        if (numberText == fullNumberText(d))
            return Str(d);
    return numberText;
}

QString leadingNumber(const QString &s) { return fullNumberText(Val(s)); }

QString factorialText(int n)
{
    if (n < 0 || n > MaxFactorial)
        return {};
    // Little-endian limbs of nine decimal digits each.
    constexpr std::uint32_t base = 1000000000u;
    std::vector<std::uint32_t> limbs{1};
    for (int k = 2; k <= n; ++k) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t v = std::uint64_t(limb) * std::uint64_t(k) + carry;
            limb = std::uint32_t(v % base);
            carry = v / base;
        }
        while (carry) {
            limbs.push_back(std::uint32_t(carry % base));
            carry /= base;
        }
    }
    QString out = QString::number(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        out += QStringLiteral("%1").arg(*it, 9, 10, QLatin1Char('0'));
    return out;
}

QString replaceFactorials(const QString &s)
{
    // Whole runs of digits only: the look-behind keeps a match from starting
    // inside a run (which also keeps the search linear on long runs) and from
    // taking the fraction or exponent digits of a number.
    static const QRegularExpression re(QStringLiteral("(?<![0-9A-Za-z_.])[0-9]+!"));
    // A long text repeats the same few factorials: each is worked out once.
    std::array<QString, MaxFactorial + 1> known;
    return replaceMatches(s, re, [&known](const QRegularExpressionMatch &m) -> QString {
        const QString whole = m.captured(0);
        const double v = Val(whole);
        if (v > MaxFactorial)
            return whole;
        QString &text = known[std::size_t(v)];
        if (text.isNull())
            text = factorialText(int(v));
        return text;
    });
}

QString calcRewrite(const QString &s, bool degrees, bool log10)
{
    QString t = s;
    if (log10 && InStr(t, "log") > 0)
        t = ReplaceAll(t, "log", kLog10Factor + "*log");

    if (degrees) {
        // The inverse functions first; a direct function is only a name that
        // no letter precedes, so the "sin(" inside "Asin(" is left alone.
        static const QRegularExpression inverse(QStringLiteral("(?<![A-Za-z_])a(sin|cos|tan)\\("), kNoCase);
        static const QRegularExpression direct(QStringLiteral("(?<![A-Za-z_])(sin|cos|tan)\\("), kNoCase);
        t = replaceMatches(t, inverse, [](const QRegularExpressionMatch &m) -> QString {
            return QStringLiteral("(180/PI)*A") + m.captured(1).toLower() + QStringLiteral("(");
        });
        t = replaceMatches(t, direct, [](const QRegularExpressionMatch &m) -> QString {
            return m.captured(1).toLower() + QStringLiteral("((PI/180)*");
        });
    }

    t = replaceFactorials(t);

    if (InStr(t, "PI") > 0)
        t = ReplaceAll(t, "PI", kPi);
    return t;
}

QString smartParse(const QString &s)
{
    QString t = s;
    for (const char *article : {"^the ", "^a ", "^an "}) {
        const QRegularExpression re(QString::fromLatin1(article), kNoCase);
        const QRegularExpressionMatch m = re.match(t);
        if (m.hasMatch())
            t.remove(m.capturedStart(), m.capturedLength());
    }
    for (const char *word : {" the ", " a ", " an ", " of ", " for "})
        t = ReplaceAll(t, QString::fromLatin1(word), " ");
    for (const char *run : {"     ", "    ", "   ", "  "})
        t = ReplaceAll(t, QString::fromLatin1(run), " ");
    return RTrim(LTrim(t));
}

FormulaField splitFormula(const QString &text)
{
    FormulaField f;
    f.hasValues = InStr(text, ":") > 0;
    if (!f.hasValues) {
        f.formula = text;
        return f;
    }
    f.formula = NthField(text, ":", 1);
    f.values = NthField(text, ":", 2);
    return f;
}

QString substituteValues(const QString &formula, const QString &values)
{
    const bool two = InStr(values, ";") > 0;
    const auto asOperand = [](const QString &v) -> QString {
        if (Trim(v).startsWith(u'-'))
            return QStringLiteral("(") + v + QStringLiteral(")");
        return v;
    };
    const QString xv = asOperand(two ? NthField(values, ";", 1) : values);
    const QString yv = two ? asOperand(NthField(values, ";", 2)) : QString();

    static const QRegularExpression name(QStringLiteral("(?<![0-9A-Za-z_])[xy](?![0-9A-Za-z_])"), kNoCase);
    return replaceMatches(formula, name, [&](const QRegularExpressionMatch &m) -> QString {
        const QString n = m.captured(0);
        if (n.compare(QStringLiteral("x"), Qt::CaseInsensitive) == 0)
            return xv;
        return two ? yv : n;
    });
}

} // namespace vx::textprep
