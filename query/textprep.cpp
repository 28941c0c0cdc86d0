#include "query/textprep.h"

#include "platform/bigtext.h"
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

double leadingValue(const QString &s)
{
    // Leading blanks and tabs count for nothing, as for Val.
    QStringView t(s);
    while (!t.isEmpty() && (t.front() == u' ' || t.front() == u'\t'))
        t = t.sliced(1);
    if (t.startsWith(u"INF"))
        return HUGE_VAL;
    if (t.startsWith(u"-INF"))
        return -HUGE_VAL;
    if (t.startsWith(u"NAN"))
        return std::nan("");
    return Val(s);
}

QString leadingNumber(const QString &s) { return fullNumberText(leadingValue(s)); }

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

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// What may not stand right before a factorial's number: a digit, a letter,
// "_" or a decimal point (the number would be part of a fraction, an exponent
// or a name).
bool joinsNumber(QChar c)
{
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u == u'.';
}

// Whether the digits at `start` are the exponent of a number written with a
// signed exponent ("1e-5", "2.5E+3"): a sign right before them, an "e" before
// the sign, and before the "e" the end of a number, not of a name ("x1e-5" is
// the name x1e minus 5). An unsigned exponent is caught by joinsNumber.
bool signedExponent(QStringView s, qsizetype start)
{
    if (start < 3 || (s[start - 1] != u'-' && s[start - 1] != u'+') || (s[start - 2] != u'e' && s[start - 2] != u'E'))
        return false;
    qsizetype k = start - 3;
    if (!isDigit(s[k]) && s[k] != u'.')
        return false;
    while (k > 0 && isDigit(s[k]))
        --k;
    // Digits that follow a letter or "_" end a name; a name holds no point.
    const char16_t u = s[k].unicode();
    return isDigit(s[k]) || u == u'.' || !((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_');
}

// The factorial marks of a text, left to right: for each whole number directly
// followed by "!" whose factorial a double holds, where the number starts, the
// position of its "!" and its value. Each "!" is found with a fast search and
// the digits are read backwards from it, so the text is read about once.
template <typename F>
void forEachFactorial(QStringView s, F visit)
{
    for (qsizetype bang = s.indexOf(u'!'); bang >= 0; bang = s.indexOf(u'!', bang + 1)) {
        qsizetype start = bang;
        while (start > 0 && isDigit(s[start - 1]))
            --start;
        if (start == bang || (start > 0 && joinsNumber(s[start - 1])) || signedExponent(s, start))
            continue;
        qsizetype first = start; // leading zeros add nothing ("007!" is 7!)
        while (first < bang - 1 && s[first] == u'0')
            ++first;
        if (bang - first > 3)
            continue;
        int n = 0;
        for (qsizetype i = first; i < bang; ++i)
            n = n * 10 + (s[i].unicode() - u'0');
        if (n <= MaxFactorial)
            visit(start, bang, n);
    }
}

} // namespace

SplicedText replaceFactorials(const QString &s)
{
    const QStringView v(s);
    // A long text repeats the same few factorials: each is worked out once.
    std::array<QString, MaxFactorial + 1> known;
    qsizetype size = s.size();
    bool any = false;
    forEachFactorial(v, [&](qsizetype start, qsizetype bang, int n) {
        any = true;
        QString &text = known[std::size_t(n)];
        if (text.isNull())
            text = factorialText(n);
        size += text.size() - (bang + 1 - start);
    });
    if (!any)
        return s;
    // Where the factorials would make the text several times longer (170!
    // has 307 digits), they stand spliced in by reference: written out, a
    // megabyte of them is a hundred megabytes. Short ones are written out,
    // which the engine then reads in one piece.
    if (size > 4 * s.size()) {
        SplicedText out(s);
        std::array<int, MaxFactorial + 1> insert;
        insert.fill(-1);
        forEachFactorial(v, [&](qsizetype start, qsizetype bang, int n) {
            int &i = insert[std::size_t(n)];
            if (i < 0)
                i = out.addInsert(known[std::size_t(n)]);
            out.replace(start, bang + 1, i);
        });
        return out;
    }
    TextWriter out(size);
    qsizetype done = 0;
    forEachFactorial(v, [&](qsizetype start, qsizetype bang, int n) {
        out.put(v.mid(done, start - done));
        out.put(known[std::size_t(n)]);
        done = bang + 1;
    });
    out.put(v.mid(done));
    return out.take();
}

// The degree rewrites of the trigonometric functions, in one pass: an inverse
// function's result is turned into degrees ("asin(" becomes
// "(180/PI)*Asin("), a direct function's argument into radians ("sin("
// becomes "sin((PI/180)*"). A name counts only where no letter or "_"
// precedes it, so the "sin(" inside "Asin(" is never taken for a direct one.
QString degreeRewrite(const QString &s)
{
    const QStringView v(s);
    const auto isNameChar = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
    };
    enum class Kind { None, Direct, Inverse };
    // What the "(" at `paren` ends, and where that name starts.
    const auto classify = [&](qsizetype paren, qsizetype &start) -> Kind {
        if (paren < 3)
            return Kind::None;
        const QStringView name = v.mid(paren - 3, 3);
        if (name.compare(u"sin", Qt::CaseInsensitive) != 0 && name.compare(u"cos", Qt::CaseInsensitive) != 0
            && name.compare(u"tan", Qt::CaseInsensitive) != 0)
            return Kind::None;
        start = paren - 3;
        if (start == 0 || !isNameChar(v[start - 1]))
            return Kind::Direct;
        if ((v[start - 1] == u'a' || v[start - 1] == u'A') && (start == 1 || !isNameChar(v[start - 2]))) {
            --start;
            return Kind::Inverse;
        }
        return Kind::None;
    };
    const QString toDegrees = QStringLiteral("(180/PI)*A");
    const QString toRadians = QStringLiteral("((PI/180)*");

    // Counted first, so the result is written once into room of its size.
    qsizetype size = s.size();
    qsizetype start = 0;
    for (qsizetype p = v.indexOf(u'('); p >= 0; p = v.indexOf(u'(', p + 1)) {
        const Kind k = classify(p, start);
        if (k == Kind::Inverse)
            size += toDegrees.size() - 1;
        else if (k == Kind::Direct)
            size += toRadians.size() - 1;
    }
    if (size == s.size())
        return s;
    TextWriter out(size);
    qsizetype done = 0;
    for (qsizetype p = v.indexOf(u'('); p >= 0; p = v.indexOf(u'(', p + 1)) {
        const Kind k = classify(p, start);
        if (k == Kind::None)
            continue;
        out.put(v.mid(done, start - done));
        if (k == Kind::Inverse)
            out.put(toDegrees);
        for (qsizetype i = p - 3; i < p; ++i) // the name in lower case
            out.put(QChar(v[i].unicode() | 0x20));
        out.put(k == Kind::Inverse ? QStringView(u"(") : QStringView(toRadians));
        done = p + 1;
    }
    out.put(v.mid(done));
    return out.take();
}

SplicedText calcRewrite(const QString &s, bool degrees, bool log10)
{
    QString t = s;
    if (log10 && InStr(t, "log") > 0)
        t = ReplaceAll(t, "log", kLog10Factor + "*log");

    if (degrees)
        t = degreeRewrite(t);

    // PI before the factorials: neither rewrite can make or unmake a match of
    // the other (a factorial's digits hold no letter, and the digits of PI
    // follow its decimal point), so the result is the same either way, and
    // this way neither searches the other's long expansions.
    if (InStr(t, "PI") > 0)
        t = ReplaceAll(t, "PI", kPi);
    return replaceFactorials(t);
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

QString withValues(const FormulaField &f) { return f.hasValues ? substituteValues(f.formula, f.values) : f.formula; }

} // namespace vx::textprep
