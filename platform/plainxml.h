#pragma once
// A quick reading of the plainest XML, the kind the data files are written in:
// elements, attributes, text with the predefined entities and character
// references, and an XML declaration naming UTF-8. QXmlStreamReader takes
// about ten times as long over a large file, mostly to build a string for
// every token, whereas this reads the bytes where they lie and decodes only
// the texts its caller wants.
//
// Anything else (a document type, comments, instructions, CDATA, a byte order
// mark, another encoding, a name or character it does not check) ends the
// scan unfinished, as does a fault: the caller then reads the text with
// QXmlStreamReader, which has the last word on what the text holds and
// whether it is XML at all. A finished scan has seen a well-formed document.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <cstring>

namespace vx::plainxml {

enum class Token { StartElement, EndElement, Characters };

// The text between two tags as the XML reader gives it: the references
// replaced, every line ending a line feed.
QString decode(QByteArrayView raw);

// Whether the XML document model keeps a decoded text between two tags as a
// node: text of white space alone is none.
bool isTextNode(QStringView text);

namespace detail {
// Each checks one construct at `p` and returns the position after it, or
// nullptr where the scan must stop.
const char *text(const char *p, const char *end);
const char *name(const char *p, const char *end);
const char *attributes(const char *p, const char *end);
const char *space(const char *p, const char *end);
const char *declaration(const char *p, const char *end);
} // namespace detail

// A scan that takes the text in pieces, so that a long file need not be held
// whole: each piece is taken up to its last '<', before which every tag has
// ended and every text has reached its end (no tag of this reading holds a
// '<'); the rest comes again at the start of the next piece.
class Scanner {
public:
    // Scans `xml`, which follows what earlier calls took; the bytes before
    // `fresh` came with earlier calls and hold no '<' but at 0. Hands `visit`
    // what `scan` below hands it. Returns how many bytes it took (all of them
    // when `last`), or -1 where the scan must stop.
    template <typename Visit>
    qsizetype feed(QByteArrayView xml, qsizetype fresh, bool last, Visit &&visit);
    // After the last piece: whether the text was a whole document.
    bool finished() const { return m_rootDone; }

private:
    bool m_begun = false;    // the declaration has been passed
    bool m_rootDone = false; // the root element has ended
    QByteArray m_names;      // of the open elements, one after another
    QList<qsizetype> m_starts; // where each begins in m_names
};

template <typename Visit>
qsizetype Scanner::feed(QByteArrayView xml, qsizetype fresh, bool last, Visit &&visit)
{
    const char *const begin = xml.data();
    const char *p = begin;
    const char *end = begin + xml.size();
    if (!last) {
        const qsizetype cut = xml.sliced(fresh).lastIndexOf('<');
        if (cut < 0 || fresh + cut == 0)
            return 0;
        end = begin + fresh + cut;
    }
    if (!m_begun) {
        p = detail::space(detail::declaration(p, end), end);
        if (!p)
            return -1;
        m_begun = true;
    }
    const auto open = [&] { return QByteArrayView(m_names).sliced(m_starts.last()); };
    while (p < end) {
        if (m_rootDone) {
            // Only blanks may follow the root.
            if (detail::space(p, end) != end)
                return -1;
            p = end;
            break;
        }
        if (*p != '<') {
            const char *t = detail::text(p, end);
            if (!t || m_starts.isEmpty())
                return -1;
            visit(Token::Characters, int(m_starts.size()), QByteArrayView(), QByteArrayView(p, t - p));
            p = t;
            continue;
        }
        if (p + 1 < end && p[1] == '/') {
            const char *n = detail::name(p + 2, end);
            if (!n || m_starts.isEmpty() || open() != QByteArrayView(p + 2, n - p - 2))
                return -1;
            n = detail::space(n, end);
            if (n == end || *n != '>')
                return -1;
            visit(Token::EndElement, int(m_starts.size()), open(), QByteArrayView());
            m_names.truncate(m_starts.takeLast());
            p = n + 1;
            m_rootDone = m_starts.isEmpty();
            continue;
        }
        const char *n = detail::name(p + 1, end);
        if (!n)
            return -1;
        const QByteArrayView tag(p + 1, n - p - 1);
        n = detail::attributes(n, end);
        if (!n)
            return -1;
        m_starts.append(m_names.size());
        m_names.append(tag);
        visit(Token::StartElement, int(m_starts.size()), tag, QByteArrayView());
        if (*n == '/') {
            visit(Token::EndElement, int(m_starts.size()), tag, QByteArrayView());
            m_names.truncate(m_starts.takeLast());
            ++n;
        }
        p = n + 1;
        m_rootDone = m_starts.isEmpty();
    }
    return p - begin;
}

// Hands `visit(token, depth, name, raw)` every start and end of an element
// (depth 1 for the root, its name) and every text between two tags (at the
// depth of the element it stands in, its raw bytes), in document order.
// True when the whole text was read; see above for false.
template <typename Visit>
bool scan(QByteArrayView xml, Visit visit)
{
    Scanner s;
    return s.feed(xml, 0, true, visit) >= 0 && s.finished();
}

// The same over the text that `in` gives from where it stands, read a block
// at a time: the text is never held whole.
template <typename Visit>
bool scan(QIODevice &in, Visit visit)
{
    constexpr qsizetype block = 64 * 1024;
    Scanner s;
    QByteArray buffer;
    qsizetype held = 0; // bytes at its start read but not yet taken
    for (;;) {
        if (buffer.size() < held + block)
            buffer.resize(held + block);
        const qint64 got = in.read(buffer.data() + held, block);
        if (got < 0)
            return false;
        const bool last = got == 0;
        const qsizetype taken = s.feed(QByteArrayView(buffer.data(), held + got), held, last, visit);
        if (taken < 0)
            return false;
        if (last)
            return s.finished();
        held += got - taken;
        if (taken > 0)
            std::memmove(buffer.data(), buffer.data() + taken, size_t(held));
    }
}

} // namespace vx::plainxml
