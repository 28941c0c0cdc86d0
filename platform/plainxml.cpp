// The plain XML scan's checks of each construct, and the decoding of the
// text between two tags.
#include "platform/plainxml.h"

#include <algorithm>

namespace vx::plainxml {
namespace {

// Only the four ASCII blanks that XML counts as white space; other Unicode spaces end a run.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Names are ASCII only and take no colon, so a prefixed name such as x:y ends at the colon.
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The length of the well-formed UTF-8 sequence at `p` of a character that
// XML allows, leaving out the C1 controls; 0 for anything else.
int utf8(const unsigned char *p, const unsigned char *end)
{
    // cont(i, lo, hi) checks that byte i exists and lies in [lo, hi]; the defaults are the plain
    // continuation range.
    const auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    const unsigned char c = *p;
    // A second byte of 0xA0 or more leaves out U+0080 to U+009F; lead bytes 0xC0 and 0xC1 reach
    // the final 0.
    if (c == 0xC2)
        return cont(1, 0xA0) ? 2 : 0;
    if (c > 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c == 0xE0)
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if (c == 0xED) // no surrogates
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    // Checked before the general three-byte case, which would accept these two noncharacters; a
    // truncated EF sequence falls through and fails cont(2) there.
    if (c == 0xEF && p + 2 < end && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) // U+FFFE, U+FFFF
        return 0;
    if (c >= 0xE1 && c <= 0xEF)
        return cont(1) && cont(2) ? 3 : 0;
    // 0x90 and up rejects overlong forms; with 0xF4 capped at 0x8F the longest sequence ends at
    // U+10FFFF, and 0xF5 and above return 0.
    if (c == 0xF0)
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// The character a reference stands for, its length in `len`; -1 for a
// reference this reading does not take (an undeclared entity, a character
// XML does not allow, a malformed one).
int reference(const char *p, const char *end, qsizetype *len)
{
    // Only the five entities XML predefines; any other named reference makes the caller fail.
    static const struct {
        const char *text;
        char16_t c;
    } named[] = {{"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&apos;", u'\''}};
    const QByteArrayView rest(p, end - p);
    for (const auto &n : named)
        if (rest.startsWith(n.text)) {
            *len = qsizetype(qstrlen(n.text));
            return n.c;
        }
    if (!rest.startsWith("&#"))
        return -1;
    const bool hex = rest.startsWith("&#x");
    qsizetype i = hex ? 3 : 2;
    int value = 0;
    const qsizetype first = i;
    // At most five digits are read, keeping value within 0xFFFFF; &#000065; stops after 00006 at
    // the 5, not a semicolon, and is refused.
    for (; i < rest.size() && i - first < 5; ++i) {
        const char c = rest[i];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            break;
        value = value * (hex ? 16 : 10) + d;
    }
    // Needs a digit and the semicolon: &#x41; reads 4 and 1 to 65 with i at 5, so len is 6; &#x;
    // fails.
    if (i == first || i >= rest.size() || rest[i] != ';')
        return -1;
    // Characters of the basic plane alone, C1 controls left out.
    const bool allowed = value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value < 0x7F) ||
                         (value >= 0xA0 && value <= 0xD7FF) || (value >= 0xE000 && value <= 0xFFFD);
    // The set stops at U+FFFD, so a reference to a supplementary character such as &#x1F600; is
    // refused, as are &#127; and &#x80;.
    if (!allowed)
        return -1;
    *len = i + 1;
    return value;
}

} // namespace

namespace detail {

const char *space(const char *p, const char *end)
{
    while (p && p < end && isSpace(*p))
        ++p;
    return p;
}

const char *name(const char *p, const char *end)
{
    if (p >= end || !isNameStart(*p))
        return nullptr;
    while (p < end && isNameChar(*p))
        ++p;
    return p;
}

// Text up to the next tag; quoted attribute values come here too, with
// `quote` their closing quote.
static const char *characters(const char *p, const char *end, char quote)
{
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        // Unescaped < ends plain text, but inside a quoted value it makes the value fail.
        if (c == '<')
            return quote ? nullptr : p;
        if (quote && c == quote)
            return p;
        if (c >= 0x80) {
            const int n = utf8(reinterpret_cast<const unsigned char *>(p), reinterpret_cast<const unsigned char *>(end));
            if (n == 0)
                return nullptr;
            p += n;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
            return nullptr;
        if (c == '&') {
            qsizetype len = 0;
            // Attribute values take no references: any & in one fails; in text the & must start a
            // reference this reading takes.
            if (quote || reference(p, end, &len) < 0)
                return nullptr;
            p += len;
            continue;
        }
        if (c == ']' && QByteArrayView(p, end - p).startsWith("]]>"))
            return nullptr;
        ++p;
    }
    return quote ? nullptr : p;
}

const char *text(const char *p, const char *end) { return characters(p, end, 0); }

// Attributes up to the tag's end, at the '>' or the '/' of "/>".
const char *attributes(const char *p, const char *end)
{
    QList<QByteArrayView> seen;
    while (p < end) {
        const char *s = space(p, end);
        if (s < end && *s == '>')
            return s;
        if (s + 1 < end && s[0] == '/' && s[1] == '>')
            return s;
        // s == p means no white space came before this attribute, so a='1'b='2' fails, as does a
        // name right after the tag name.
        if (s == p) // attributes stand apart
            return nullptr;
        const char *n = name(s, end);
        if (!n)
            return nullptr;
        const QByteArrayView attribute(s, n - s);
        if (seen.contains(attribute))
            return nullptr;
        seen.append(attribute);
        n = space(n, end);
        if (n == end || *n != '=')
            return nullptr;
        n = space(n + 1, end);
        if (n == end || (*n != '"' && *n != '\''))
            return nullptr;
        const char *v = characters(n + 1, end, *n);
        if (!v)
            return nullptr;
        p = v + 1;
    }
    return nullptr;
}

const char *declaration(const char *p, const char *end)
{
    const QByteArrayView rest(p, end - p);
    if (!rest.startsWith("<?"))
        return p;
    // Only these three exact spellings are taken and any other <? form returns null; no <? at all
    // returns p, so the declaration is optional.
    for (const char *d : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                          "<?xml version=\"1.0\"?>"})
        if (rest.startsWith(d))
            return p + qstrlen(d);
    return nullptr;
}

} // namespace detail

QString decode(QByteArrayView raw)
{
    QString out;
    out.reserve(raw.size());
    const char *p = raw.data();
    const char *const end = p + raw.size();
    while (p < end) {
        const char *q = p;
        bool ascii = true;
        // Scans to the next & or CR; a run of plain ASCII is appended as Latin-1, skipping UTF-8
        // decoding.
        for (; q < end && *q != '&' && *q != '\r'; ++q)
            ascii = ascii && static_cast<unsigned char>(*q) < 0x80;
        if (ascii)
            out += QLatin1StringView(p, q - p);
        else
            out += QString::fromUtf8(p, q - p);
        if (q == end)
            break;
        // CR LF and a lone CR both become one LF: a, CR, LF, b decodes to a, LF, b.
        if (*q == '\r') {
            out += u'\n';
            p = q + 1 < end && q[1] == '\n' ? q + 2 : q + 1;
        } else {
            qsizetype len = 1;
            out += QChar(char16_t(reference(q, end, &len)));
            p = q + len;
        }
    }
    return out;
}

bool isTextNode(QStringView text)
{
    // True if any character is not blank; QChar::isSpace counts U+00A0 as blank, and empty text
    // answers false.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace vx::plainxml
