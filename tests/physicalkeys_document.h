#pragma once
// The keys of physicaldata.txt read through the XML document model, as the
// term index once read them: what the quicker reading must give.
#include "reference/physical_keys.h"

#include <QDomDocument>

namespace velarnix_test {

inline vx::PhysicalKeys physicalKeysThroughTheDocument(const QByteArray &xml)
{
    vx::PhysicalKeys k;
    QDomDocument doc;
    if (!doc.setContent(xml))
        return k;
    k.wellFormed = true;
    const QDomElement root = doc.documentElement();
    k.root = root.tagName();
    for (QDomElement cat = root.firstChildElement("Category"); !cat.isNull();
         cat = cat.nextSiblingElement("Category")) {
        const QDomElement key = cat.firstChildElement("Key");
        if (key.isNull() || key.text().isEmpty()) {
            k.everyRecordKeyed = false;
            break;
        }
        k.keys.append(key.text());
    }
    return k;
}

// Whether two readings agree; of a text that is not XML nothing more counts.
inline bool sameKeys(const vx::PhysicalKeys &a, const vx::PhysicalKeys &b)
{
    return a.wellFormed == b.wellFormed &&
           (!a.wellFormed || (a.root == b.root && a.everyRecordKeyed == b.everyRecordKeyed && a.keys == b.keys));
}

} // namespace velarnix_test
