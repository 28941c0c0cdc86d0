#pragma once
// Reading the data files as XML streams, in one pass.
#include "platform/plainxml.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QXmlStreamReader>

namespace vx {

// Reads up to and including the end of the element just started, handing
// `visit` every token on the way with its depth: 1 for what stands directly
// in the element, more for what stands in its children.
template <typename Visit>
void readElement(QXmlStreamReader &r, Visit visit)
{
    for (int depth = 1; depth > 0 && !r.atEnd();) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        visit(token, depth);
        if (token == QXmlStreamReader::StartElement)
            ++depth;
    }
}

// Text that the XML document model keeps as a node: text of white space
// alone is none.
inline bool isTextNode(const QXmlStreamReader &r)
{
    return r.tokenType() == QXmlStreamReader::Characters && (r.isCDATA() || !r.text().trimmed().isEmpty());
}

// Whose judgement of what is well-formed a reading follows: QXmlStreamReader
// lets a document type stand anywhere and more than once, whereas the XML
// document model (QDomDocument) takes one, before the root, and rejects the
// text otherwise.
enum class WellFormed { AsStream, AsDocument };

namespace detail {

// What a quick plain reading hands `h`: every start and end of an element,
// and the texts that `h` wants, decoded.
template <typename Handler>
auto plainVisitor(Handler &h)
{
    return [&h](plainxml::Token token, int depth, QByteArrayView tag, QByteArrayView raw) {
        if (token == plainxml::Token::StartElement) {
            h.start(depth, QLatin1StringView(tag));
        } else if (token == plainxml::Token::EndElement) {
            h.end(depth);
        } else if (h.wantsNode(depth)) {
            const QString text = plainxml::decode(raw);
            if (plainxml::isTextNode(text))
                h.node(depth, text, true);
        }
    };
}

// The full reading by QXmlStreamReader, of the text `in` gives.
template <typename Handler>
bool readStream(QIODevice &in, Handler &h, WellFormed judge)
{
    QXmlStreamReader r(&in);
    r.setNamespaceProcessing(false);
    int depth = 0;         // of the element being read
    bool rootSeen = false; // the root element has begun
    bool typeSeen = false; // a document type has been read
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (judge == WellFormed::AsDocument && (rootSeen || typeSeen))
                return false;
            typeSeen = true;
        } else if (token == QXmlStreamReader::StartElement) {
            rootSeen = true;
            h.start(++depth, r.qualifiedName());
        } else if (token == QXmlStreamReader::EndElement) {
            h.end(depth--);
        } else if (!h.wantsNode(depth)) {
            continue;
        } else if (isTextNode(r)) {
            h.node(depth, r.text(), true);
        } else if (token == QXmlStreamReader::Comment) {
            h.node(depth, r.text(), false);
        } else if (token == QXmlStreamReader::ProcessingInstruction) {
            h.node(depth, r.processingInstructionData(), false);
        } else if (token == QXmlStreamReader::EntityReference) {
            h.node(depth, {}, false);
        }
    }
    return !r.hasError();
}

} // namespace detail

// Reads a whole document in one pass, handing `h` what it holds, in order:
//   h.start(depth, tag) and h.end(depth) for each element, the root at
//   depth 1;
//   h.node(depth, text, isText) for each other node that stands in an element
//   at `depth` and that h.wantsNode(depth): a text (isText), a comment or an
//   instruction (their text), an unresolved entity reference (no text).
// Plain XML is read quickly (platform/plainxml.h); anything else, after
// h.restart(), by QXmlStreamReader. False when the text is not well-formed,
// as `judge` has it.
template <typename Handler>
bool readDocument(QByteArrayView xml, Handler &h, WellFormed judge)
{
    if (plainxml::scan(xml, detail::plainVisitor(h)))
        return true;
    h.restart();
    QByteArray bytes = QByteArray::fromRawData(xml.data(), xml.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return detail::readStream(buffer, h, judge);
}

// The same for the document that a file, open for reading at its start,
// holds; read a block at a time, so that a long file is never held whole.
// False also when the file cannot be read to its end.
template <typename Handler>
bool readDocument(QIODevice &file, Handler &h, WellFormed judge)
{
    if (plainxml::scan(file, detail::plainVisitor(h)))
        return true;
    h.restart();
    return file.seek(0) && detail::readStream(file, h, judge);
}

} // namespace vx
