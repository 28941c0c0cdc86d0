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
#include <QList>
#include <QString>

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

// Hands `visit(token, depth, name, raw)` every start and end of an element
// (depth 1 for the root, its name) and every text between two tags (at the
// depth of the element it stands in, its raw bytes), in document order.
// True when the whole text was read; see above for false.
template <typename Visit>
bool scan(QByteArrayView xml, Visit visit)
{
    const char *p = xml.data();
    const char *const end = p + xml.size();
    p = detail::space(detail::declaration(p, end), end);
    QList<QByteArrayView> open;
    bool rootDone = false;
    while (p && p < end) {
        if (*p != '<') {
            const char *t = detail::text(p, end);
            if (!t || open.isEmpty())
                return false;
            visit(Token::Characters, int(open.size()), QByteArrayView(), QByteArrayView(p, t - p));
            p = t;
            continue;
        }
        if (p + 1 < end && p[1] == '/') {
            const char *n = detail::name(p + 2, end);
            if (!n || open.isEmpty() || open.last() != QByteArrayView(p + 2, n - p - 2))
                return false;
            n = detail::space(n, end);
            if (n == end || *n != '>')
                return false;
            visit(Token::EndElement, int(open.size()), open.last(), QByteArrayView());
            open.removeLast();
            p = n + 1;
            if (open.isEmpty()) {
                rootDone = true;
                break;
            }
            continue;
        }
        const char *n = detail::name(p + 1, end);
        if (!n)
            return false;
        const QByteArrayView tag(p + 1, n - p - 1);
        n = detail::attributes(n, end);
        if (!n)
            return false;
        open.append(tag);
        visit(Token::StartElement, int(open.size()), tag, QByteArrayView());
        if (*n == '/') {
            visit(Token::EndElement, int(open.size()), tag, QByteArrayView());
            open.removeLast();
            ++n;
        }
        p = n + 1;
        if (open.isEmpty()) {
            rootDone = true;
            break;
        }
    }
    return rootDone && detail::space(p, end) == end;
}

} // namespace vx::plainxml
