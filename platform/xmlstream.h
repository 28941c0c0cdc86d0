#pragma once
// Reading the data files as XML streams, in one pass.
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

// A stream reader over bytes that stay where they are, names read as they
// stand (no namespace processing).
class BytesStream {
public:
    explicit BytesStream(QByteArrayView bytes)
        : m_bytes(QByteArray::fromRawData(bytes.data(), bytes.size())), m_buffer(&m_bytes)
    {
        m_buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&m_buffer);
        reader.setNamespaceProcessing(false);
    }
    BytesStream(const BytesStream &) = delete;
    BytesStream &operator=(const BytesStream &) = delete;

private:
    QByteArray m_bytes;
    QBuffer m_buffer;

public:
    QXmlStreamReader reader;
};

} // namespace vx
