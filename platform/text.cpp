// The text and number functions: fields, case-blind search and replace,
// reading and printing numbers, format masks, number bases, trimming and
// line endings.
#include "platform/text.h"

#include "platform/bigtext.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace vx {

namespace {

constexpr Qt::CaseSensitivity kNoCase = Qt::CaseInsensitive;

QStringList fields(const QString &s, const QString &sep)
{
    // A text without the separator is one field, an empty text too.
    if (sep.isEmpty())
        return QStringList{s};
    return s.split(sep, Qt::KeepEmptyParts, kNoCase);
}

bool isBlank(QChar c) { return c.isSpace(); }

// Text of an ASCII buffer; the number texts below never hold anything else.
QString ascii(const std::string &s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

QString nonFinite(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NAN");
    return d < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The decimal digits of |d| rounded to `digits` significant digits and the
// decimal exponent of the first one, as printf's %e would give them but
// independent of the C locale. d must be finite.
void sciDigits(double d, int digits, std::string &out, int &exp10)
{
    // Room for every digit asked for, the point and the exponent.
    std::string buf(std::size_t(digits) + 16, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(d), std::chars_format::scientific,
                                 digits > 1 ? digits - 1 : 0);
    const std::string s(buf.data(), r.ptr);
    const auto e = s.find('e');
    out.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            out += s[i];
    exp10 = std::stoi(s.substr(e + 1));
}

// |d| rounded to `decimals` places, as "int.frac" without sign. d must be finite.
void fixedDigits(double d, int decimals, std::string &intPart, std::string &fracPart)
{
    // Large enough for DBL_MAX (309 digits) plus the fraction.
    std::string buf(340 + std::size_t(decimals), '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(d), std::chars_format::fixed, decimals);
    const std::string s(buf.data(), r.ptr);
    const auto dot = s.find('.');
    intPart = s.substr(0, dot);
    fracPart = dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

// Value of an ASCII digit or letter of a number base up to 16; -1 otherwise.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool allZero(const std::string &s) { return s.find_first_not_of('0') == std::string::npos; }

} // namespace

// ---- Fields, searching and replacing -------------------------------------

QString NthField(const QString &s, const QString &sep, int n)
{
    if (n < 1)
        return {};
    const QStringList f = fields(s, sep);
    return n <= f.size() ? f.at(n - 1) : QString();
}

int CountFields(const QString &s, const QString &sep) { return int(fields(s, sep).size()); }

namespace {

// Case matters to the search only when `find` holds a character that has a
// case; without one the much quicker exact search finds the same places.
Qt::CaseSensitivity sensitivityFor(const QString &find)
{
    for (const QChar c : find)
        if (c.isLetter() || c.toLower() != c || c.toUpper() != c || c.toCaseFolded() != c)
            return kNoCase;
    return Qt::CaseSensitive;
}

// A character as the case-blind search compares it: ASCII letters in lower
// case, any other character by its Unicode simple case folding (which takes
// the Kelvin sign to "k" and the long s to "s").
char16_t folded(char16_t c)
{
    if (c < 128)
        return (c >= u'A' && c <= u'Z') ? char16_t(c | 0x20) : c;
    return QChar(c).toCaseFolded().unicode();
}

bool isAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 128)
            return false;
    return true;
}

// Where `find` occurs in s from `from` on, as QString::indexOf finds it with
// the given case sensitivity, or -1. For the case-blind search of an ASCII
// text (every text the program itself searches for) a plain loop finds the
// same places several times faster, which counts on texts of megabytes.
// `asciiFind` says whether `find` is all ASCII.
qsizetype indexOfText(QStringView s, qsizetype from, QStringView find, Qt::CaseSensitivity cs, bool asciiFind)
{
    if (cs == Qt::CaseSensitive || find.isEmpty() || !asciiFind)
        return s.indexOf(find, from, cs);
    const qsizetype m = find.size();
    const char16_t first = folded(find[0].unicode());
    const char16_t *h = reinterpret_cast<const char16_t *>(s.utf16());
    for (qsizetype i = std::max<qsizetype>(from, 0), last = s.size() - m; i <= last; ++i) {
        if (folded(h[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && folded(h[i + k]) == folded(find[k].unicode()))
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

} // namespace

TextFinder::TextFinder(const QString &find)
    : m_find(find), m_cs(sensitivityFor(find)), m_ascii(isAscii(find))
{
}

int TextFinder::in(const QString &s, int start) const
{
    // An empty text is found nowhere, so "contains" tests with it stay false.
    if (m_find.isEmpty())
        return 0;
    if (start < 1)
        start = 1;
    if (start > s.size())
        return 0;
    return int(indexOfText(s, start - 1, m_find, m_cs, m_ascii)) + 1;
}

int InStr(const QString &s, const QString &find) { return InStr(1, s, find); }

int InStr(int start, const QString &s, const QString &find) { return TextFinder(find).in(s, start); }

QString ReplaceAll(const QString &s, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return s;
    const Qt::CaseSensitivity cs = sensitivityFor(find);
    const bool ascii = isAscii(find);
    qsizetype at = indexOfText(s, 0, find, cs, ascii);
    if (at < 0)
        return s;
    // Left to right, each piece copied once, however many occurrences a long
    // text holds, into room of the final size (at most): a longer replacement
    // is counted first, so a long text is never copied again to grow.
    qsizetype size = s.size();
    if (with.size() > find.size()) {
        for (qsizetype k = at; k >= 0; k = indexOfText(s, k + find.size(), find, cs, ascii))
            size += with.size() - find.size();
    }
    TextWriter out(size);
    qsizetype done = 0;
    while (at >= 0) {
        out.put(QStringView(s).mid(done, at - done));
        out.put(with);
        done = at + find.size();
        at = indexOfText(s, done, find, cs, ascii);
    }
    out.put(QStringView(s).mid(done));
    return out.take();
}

QString Replace(const QString &s, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return s;
    const qsizetype at = s.indexOf(find, 0, kNoCase);
    if (at < 0)
        return s;
    QString r = s;
    return r.replace(at, find.size(), with);
}

QStringList Split(const QString &s, const QString &sep)
{
    // An empty separator cuts the text into its characters.
    if (sep.isEmpty()) {
        QStringList r;
        for (const QChar c : s)
            r << QString(c);
        return r;
    }
    return fields(s, sep);
}

bool Same(const QString &a, const QString &b) { return a.compare(b, kNoCase) == 0; }

// ---- Numbers ---------------------------------------------------------------

double Val(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;

    // "&h", "&o", "&b": an unsigned whole number in that base; what follows
    // the digits is ignored like any other trailing text.
    if (i + 1 < n && s[i] == u'&') {
        const QChar p = s[i + 1].toLower();
        const int base = p == u'h' ? 16 : p == u'o' ? 8 : p == u'b' ? 2 : 0;
        if (base == 0)
            return 0;
        double v = 0;
        for (i += 2; i < n; ++i) {
            const int d = digitValue(s[i]);
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }

    std::string num;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        num += char(s[i++].unicode());
    const auto digit = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
    bool any = false;
    while (digit(i)) {
        num += char(s[i++].unicode());
        any = true;
    }
    if (i < n && s[i] == u'.') {
        num += '.';
        ++i;
        while (digit(i)) {
            num += char(s[i++].unicode());
            any = true;
        }
    }
    if (!any)
        return 0;
    // An exponent counts only when digits follow it ("5e" is 5).
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype k = i + 1;
        if (k < n && (s[k] == u'-' || s[k] == u'+'))
            ++k;
        if (digit(k)) {
            num += 'e';
            for (qsizetype j = i + 1; j < k; ++j)
                num += char(s[j].unicode());
            for (i = k; digit(i); ++i)
                num += char(s[i].unicode());
        }
    }
    return ParseDecimal(num);
}

double ParseDecimal(const std::string &text) { return ParseDecimal(text.c_str(), text.size()); }

double ParseDecimal(const char *text, std::size_t length)
{
    // from_chars is exact, knows no locale and is quick; what it cannot give
    // (INF for a number too large, 0 or a subnormal for one too small) strtod
    // in the "C" locale gives, saturated as a calculator should.
    double d = 0;
    const auto r = std::from_chars(text, text + length, d);
    if (r.ec == std::errc() && r.ptr == text + length)
        return d;
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(std::string(text, length).c_str(), nullptr, c);
}

QString Str(std::int64_t n) { return QString::number(qlonglong(n)); }

QString Str(double d)
{
    if (!std::isfinite(d))
        return nonFinite(d);
    if (d == 0)
        return QStringLiteral("0"); // also for -0
    // %.7g with trailing zeros dropped and an unpadded exponent.
    std::string digits;
    int e = 0;
    sciDigits(d, 7, digits, e);
    std::string out = d < 0 ? "-" : "";
    if (e < -4 || e >= 7) {
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += e < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(e));
    } else {
        std::string ip, fp;
        fixedDigits(d, 6 - e, ip, fp);
        while (!fp.empty() && fp.back() == '0')
            fp.pop_back();
        out += ip;
        if (!fp.empty())
            out += "." + fp;
    }
    return ascii(out);
}

namespace {

struct Mask {
    QString prefix, suffix;
    int minInt = 0;       // "0" placeholders before the point
    int intSlots = 0;     // all placeholders before the point
    int minFrac = 0;      // "0" placeholders after the point
    int maxFrac = 0;      // all placeholders after the point
    bool point = false;
    bool group = false;   // "," among the integer placeholders
    bool hasExp = false;
    QChar expChar;
    bool expPlus = false; // "e+": the exponent's sign always shows
    int expMin = 0;       // "0" placeholders of the exponent
};

QString unescape(const QString &s)
{
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size())
            ++i;
        r += s[i];
    }
    return r;
}

Mask parseMask(const QString &m)
{
    Mask k;
    const qsizetype n = m.size();
    qsizetype i = 0;
    // Literal text up to the first placeholder or point.
    while (i < n && m[i] != u'#' && m[i] != u'0' && m[i] != u'.') {
        if (m[i] == u'\\')
            ++i;
        ++i;
    }
    k.prefix = unescape(m.left(qMin(i, n)));
    bool afterPoint = false;
    for (; i < n; ++i) {
        const QChar c = m[i];
        if (c == u'#' || c == u'0') {
            if (afterPoint) {
                ++k.maxFrac;
                if (c == u'0')
                    k.minFrac = k.maxFrac; // a "0" makes every place before it show too
            } else {
                ++k.intSlots;
                if (c == u'0')
                    ++k.minInt;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = k.point = true;
        } else if (c == u',' && !afterPoint) {
            k.group = true;
        } else if ((c == u'e' || c == u'E') && i + 2 < n && (m[i + 1] == u'+' || m[i + 1] == u'-')
                   && (m[i + 2] == u'#' || m[i + 2] == u'0')) {
            k.hasExp = true;
            k.expChar = c;
            k.expPlus = m[i + 1] == u'+';
            for (i += 2; i < n && (m[i] == u'#' || m[i] == u'0'); ++i)
                if (m[i] == u'0')
                    ++k.expMin;
            break;
        } else {
            break;
        }
    }
    k.suffix = unescape(m.mid(i));
    return k;
}

std::string grouped(const std::string &digits)
{
    std::string r;
    const std::size_t n = digits.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (j > 0 && (n - j) % 3 == 0)
            r += ',';
        r += digits[j];
    }
    return r;
}

} // namespace

QString Format(double d, const QString &mask)
{
    if (!std::isfinite(d))
        return nonFinite(d);
    const Mask k = parseMask(mask);
    std::string ip, fp;
    int exponent = 0;
    if (k.hasExp) {
        // Scientific: as many integer digits as the mask has integer places
        // (at least one), then up to maxFrac fraction digits.
        const int intDigits = qMax(1, k.intSlots);
        std::string digits;
        int e = 0;
        if (d == 0) {
            digits.assign(std::size_t(intDigits + k.maxFrac), '0');
        } else {
            sciDigits(d, intDigits + k.maxFrac, digits, e);
        }
        ip = digits.substr(0, std::size_t(intDigits));
        fp = digits.substr(std::size_t(intDigits));
        exponent = e - (intDigits - 1);
    } else {
        fixedDigits(d, k.maxFrac, ip, fp);
        if (ip == "0" && k.minInt == 0)
            ip.clear();
    }
    while (int(fp.size()) > k.minFrac && fp.back() == '0')
        fp.pop_back();
    while (int(ip.size()) < k.minInt)
        ip.insert(ip.begin(), '0');
    // A value that rounds to zero shows no minus sign.
    const bool negative = d < 0 && !(allZero(ip) && allZero(fp));

    std::string body = negative ? "-" : "";
    body += k.group ? grouped(ip) : ip;
    if (!fp.empty())
        body += "." + fp;
    if (k.hasExp) {
        body += char(k.expChar.unicode());
        if (exponent < 0)
            body += '-';
        else if (k.expPlus)
            body += '+';
        std::string ed = std::to_string(std::abs(exponent));
        while (int(ed.size()) < k.expMin)
            ed.insert(ed.begin(), '0');
        body += ed;
    }
    return k.prefix + ascii(body) + k.suffix;
}

namespace {

QString inBase(std::int64_t n, int base)
{
    // Negatives that fit a 32-bit integer print as its two's complement, as the
    // program's 32-bit integers did; smaller ones as a 64-bit two's complement.
    std::uint64_t u = std::uint64_t(n);
    if (n < 0 && n >= INT32_MIN)
        u &= 0xFFFFFFFFull;
    return QString::number(qulonglong(u), base).toUpper();
}

} // namespace

QString Hex(std::int64_t n) { return inBase(n, 16); }
QString Oct(std::int64_t n) { return inBase(n, 8); }
QString Bin(std::int64_t n) { return inBase(n, 2); }

double Round(double d) { return std::round(d); }

// ---- Blanks and line endings ----------------------------------------------

QString Trim(const QString &s) { return LTrim(RTrim(s)); }

QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString ReplaceLineEndings(const QString &s, const QString &eol)
{
    // Line feeds alone, to stay line feeds: the text itself, not a copy.
    if (eol == u"\n" && !s.contains(u'\r'))
        return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r') {
            if (i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            r += eol;
        } else if (s[i] == u'\n') {
            r += eol;
        } else {
            r += s[i];
        }
    }
    return r;
}

} // namespace vx
