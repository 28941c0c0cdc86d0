#pragma once
// Reading the data files as XML streams, in one pass.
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

} // namespace vx
