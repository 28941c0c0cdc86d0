// The text preparation steps: cleaning and purging, the number at the front
// of a text, factorials, the degree and base-10 rewrites, the smart search's
// dropping of small words, and a formula's x and y values put in.
#include "query/textprep.h"

#include "platform/bigtext.h"
#include "platform/text.h"

#include <QRegularExpression>
#include <algorithm>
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

namespace {

// The cleaning up to the typographic replacements, and whether they changed
// anything.
struct Purged {
    QString text;
    bool changed = false;
};

Purged stripAndPurge(const QString &s, bool purge)
{
    Purged p;
    p.text = ReplaceAll(ReplaceAll(s, " ", ""), ",", "");
    if (purge) {
        const QString before = p.text;
        p.text = purgePretty(p.text);
        p.changed = p.text != before;
    }
    return p;
}

// A "x10" followed by digits is a power of ten whose superscript was lost in
// the copy: 6.02x1023 is 6.02e23.
QString powersOfTen(const QString &s) { return ReplaceAll(s, "x10", "e"); }

// A letter, digit or "_" goes on a word: "INFO" is another word than "INF".
bool wordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

std::optional<double> printedWordAtStart(const QString &s, bool purge)
{
    // Leading blanks, commas and tabs count for nothing, as for the cleaning
    // and Val. A word the runner prints is five characters at most; the
    // ones after it only have to show where it ends.
    qsizetype start = 0;
    while (start < s.size() && (s[start] == u' ' || s[start] == u',' || s[start] == u'\t'))
        ++start;
    QString head = s.mid(start, 64);
    if (purge)
        head = purgePretty(head);
    for (const double d : {-HUGE_VAL, HUGE_VAL, std::nan("")}) {
        const QString word = Str(d);
        if (head.startsWith(word) && (head.size() == word.size() || !wordCharacter(head[word.size()])))
            return d;
    }
    return std::nullopt;
}

} // namespace

Cleaned cleanText(const QString &s, bool purge)
{
    Cleaned c;
    c.printedWord = printedWordAtStart(s, purge);
    const Purged p = stripAndPurge(s, purge);
    if (p.changed) {
        c.unprettified = true;
        c.unprettifiedText = p.text;
    }
    c.text = powersOfTen(p.text);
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

double leadingValue(const Cleaned &c) { return c.printedWord ? *c.printedWord : Val(c.text); }

QString leadingNumber(const Cleaned &c) { return fullNumberText(leadingValue(c)); }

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

namespace {

// Field n (from 1) of s at the character c, as NthField gives it, found
// without cutting up the rest: a dropped value can be a megabyte long.
QString field(const QString &s, QChar c, int n)
{
    qsizetype from = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = s.indexOf(c, from);
        if (at < 0)
            return {};
        from = at + 1;
    }
    const qsizetype end = s.indexOf(c, from);
    return s.mid(from, end < 0 ? -1 : end - from);
}

} // namespace

FormulaField splitFormula(const QString &text)
{
    FormulaField f;
    f.hasValues = text.contains(u':');
    if (!f.hasValues) {
        f.formula = text;
        return f;
    }
    f.formula = field(text, u':', 1);
    f.values = field(text, u':', 2);
    return f;
}

namespace {

// The x and y values of a value list, as they go in.
struct Values {
    bool two = false; // a y value is given
    QString x, y;
};

Values valuesOf(const QString &values)
{
    Values v;
    v.two = values.contains(u';');
    const auto asOperand = [](const QString &value) -> QString {
        const auto first = std::find_if_not(value.begin(), value.end(), [](QChar c) { return c.isSpace(); });
        if (first != value.end() && *first == u'-')
            return QStringLiteral("(") + value + QStringLiteral(")");
        return value;
    };
    v.x = asOperand(v.two ? field(values, u';', 1) : values);
    if (v.two)
        v.y = asOperand(field(values, u';', 2));
    return v;
}

// Calls visit(position, isX) for every x of the formula that is a name of its
// own, and with two values for every such y, left to right.
template <typename F>
void forEachValueName(const QString &formula, bool two, F visit)
{
    static const QRegularExpression name(QStringLiteral("(?<![0-9A-Za-z_])[xy](?![0-9A-Za-z_])"), kNoCase);
    for (auto it = name.globalMatch(formula); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool isX = formula[m.capturedStart()].toLower() == u'x';
        if (isX || two)
            visit(m.capturedStart(), isX);
    }
}

bool isMark(QChar c) { return c == XMark || c == YMark; }

} // namespace

qsizetype substitutedSize(const QString &formula, const QString &values)
{
    const Values v = valuesOf(values);
    qsizetype size = formula.size();
    forEachValueName(formula, v.two, [&](qsizetype, bool isX) { size += (isX ? v.x : v.y).size() - 1; });
    return size;
}

Substitution substitute(const QString &formula, const QString &values)
{
    const Values v = valuesOf(values);
    Substitution s;
    // The marks must mean nothing else in the text.
    const bool marks = !std::any_of(formula.begin(), formula.end(), isMark) &&
                       !std::any_of(v.x.begin(), v.x.end(), isMark) && !std::any_of(v.y.begin(), v.y.end(), isMark);
    if (marks && v.x.size() >= SplicedValueLength)
        s.x = v.x;
    if (marks && v.y.size() >= SplicedValueLength)
        s.y = v.y;
    const QString x = s.x.isEmpty() ? v.x : QString(XMark);
    const QString y = s.y.isEmpty() ? v.y : QString(YMark);
    bool usesX = false, usesY = false;
    qsizetype done = 0;
    forEachValueName(formula, v.two, [&](qsizetype at, bool isX) {
        s.text += QStringView(formula).mid(done, at - done);
        s.text += isX ? x : y;
        (isX ? usesX : usesY) = true;
        done = at + 1;
    });
    s.text += QStringView(formula).mid(done);
    // A value that no name takes is no part of the text.
    if (!usesX)
        s.x.clear();
    if (!usesY)
        s.y.clear();
    return s;
}

QString Substitution::writtenOut() const
{
    if (x.isEmpty() && y.isEmpty())
        return text;
    const qsizetype size = text.size() + (x.size() - 1) * text.count(XMark) + (y.size() - 1) * text.count(YMark);
    TextWriter out(size);
    for (const QChar c : text) {
        if (c == XMark && !x.isEmpty())
            out.put(x);
        else if (c == YMark && !y.isEmpty())
            out.put(y);
        else
            out.put(c);
    }
    return out.take();
}

QString substituteValues(const QString &formula, const QString &values)
{
    return substitute(formula, values).writtenOut();
}

QString withValues(const FormulaField &f) { return f.hasValues ? substituteValues(f.formula, f.values) : f.formula; }

namespace {

// Whether no rewrite reaches across the place where the character a (after
// `before`) meets the character b, so that the texts on either side can be
// prepared apart. Nothing reaches across a character that is in no rewrite's
// pattern and ends every look back from a number (a factorial's digits look
// back for a name, or for an exponent such as "1e-"), on either side; nor
// across a sign that follows no letter. A null character stands for the
// start or the end of the text.
bool meetApart(QChar before, QChar a, QChar b)
{
    const auto ends = [](QChar c) { return c.isNull() || c == u'*' || c == u'/' || c == u'^' || c == u')'; };
    const auto sign = [](QChar c) { return c == u'+' || c == u'-'; };
    const auto letter = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
    };
    // "(" and "!" end the patterns they belong to ("sin(", "5!").
    if (ends(a) || a == u'(' || a == u'!' || ends(b))
        return true;
    return (sign(a) && !letter(before)) || (sign(b) && !letter(a));
}

// Whether each long value meets what stands before and after it apart, in the
// cleaned formula `f` (marks for the values) and values x and y, which are
// longer than two characters.
bool valuesStandApart(const QString &f, const QString &x, const QString &y)
{
    const auto value = [&](qsizetype i) -> const QString * {
        if (i < 0 || i >= f.size())
            return nullptr;
        return f[i] == XMark ? &x : f[i] == YMark ? &y : nullptr;
    };
    // The last two characters before f[i] and the first one after it, with
    // the values written out.
    const auto last = [&](qsizetype i, int k) -> QChar {
        const QString *v = value(i - 1);
        if (v)
            return v->at(v->size() - k);
        if (k == 1)
            return i > 0 ? f[i - 1] : QChar();
        v = value(i - 2);
        return v ? v->back() : i > 1 ? f[i - 2] : QChar();
    };
    const auto next = [&](qsizetype i) -> QChar {
        const QString *v = value(i + 1);
        return v ? v->front() : i + 1 < f.size() ? f[i + 1] : QChar();
    };
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QString *v = value(i);
        if (v && !(meetApart(last(i, 2), last(i, 1), v->front()) &&
                   meetApart(v->at(v->size() - 2), v->back(), next(i))))
            return false;
    }
    return true;
}

} // namespace

std::optional<Prepared> prepareSpliced(const Substitution &s, bool purge, bool degrees, bool log10)
{
    if (s.x.isEmpty() && s.y.isEmpty())
        return std::nullopt;
    const Purged f = stripAndPurge(s.text, purge);
    const Purged x = stripAndPurge(s.x, purge);
    const Purged y = stripAndPurge(s.y, purge);
    // A value that the cleaning leaves empty or short is written out with
    // the rest.
    const auto tooShort = [](const QString &raw, const Purged &p) {
        return !raw.isEmpty() && p.text.size() < SplicedValueLength;
    };
    if (tooShort(s.x, x) || tooShort(s.y, y))
        return std::nullopt;
    if (!valuesStandApart(f.text, x.text, y.text))
        return std::nullopt;
    Prepared p;
    p.unprettified = f.changed || x.changed || y.changed;
    if (p.unprettified)
        p.unprettifiedText = Substitution{f.text, x.text, y.text}.writtenOut();
    const auto rewritten = [&](const QString &t) { return calcRewrite(powersOfTen(t), degrees, log10); };
    p.expression = rewritten(f.text).withMarksFilled(XMark, {rewritten(x.text), rewritten(y.text)});
    return p;
}

} // namespace vx::textprep
