#pragma once
// The keys of physicaldata.txt as the Search page's term index takes them.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace vx {

struct PhysicalKeys {
    bool wellFormed = false; // the text is well-formed XML
    QString root;            // the name of its root element
    // The text of the first Key of each of the root's Category elements, in
    // file order: all the text within it, CDATA included, nested elements'
    // too, as the XML document model gives it. The list ends before the first
    // record that has no Key or an empty one.
    QStringList keys;
    bool everyRecordKeyed = true; // no record ended the list early
};

// Reads the whole text in one pass, without building a document.
PhysicalKeys readPhysicalKeys(QByteArrayView xml);

} // namespace vx
