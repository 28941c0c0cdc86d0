/*
 * Parses the data texts as XML and flattens them into rows for the checks. conversions gives one
 * Conversion per SubList of each Category, in document order. Each Conversion carries its
 * category's Name, the SubList text and its convert and editable attributes. records gives one
 * Record per Category. A parse failure is reported as a failed expectation, and the test goes on.
 */
#pragma once
// Reading the carried data texts the way the main program does, for checks.
#include "datainstall.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace installer_test {

struct Conversion {
    QString category, name, convert, editable;
    // Defaulted equality compares every field, so whole lists can be compared in one expectation.
    bool operator==(const Conversion &) const = default;
};

struct Record {
    QString key, value, date;
    bool operator==(const Record &) const = default;
};

inline QDomDocument parse(const QString &text)
{
    QDomDocument doc;
    QString err;
    int line = 0;
    EXPECT_TRUE(doc.setContent(text, &err, &line)) << err.toStdString() << " at line " << line;
    return doc;
}

inline QList<Conversion> conversions(const QString &text)
{
    QList<Conversion> out;
    const QDomElement root = parse(text).documentElement();
    for (QDomElement c = root.firstChildElement("Category"); !c.isNull(); c = c.nextSiblingElement("Category")) {
        const QString name = c.firstChildElement("Name").text();
        const QDomElement list = c.firstChildElement("List");
        // A Category without a List yields a null element, and this loop then runs zero times.
        for (QDomElement s = list.firstChildElement("SubList"); !s.isNull(); s = s.nextSiblingElement("SubList"))
            out.append({name, s.text(), s.attribute("convert"), s.attribute("editable")});
    }
    return out;
}

inline QList<Record> records(const QString &text)
{
    QList<Record> out;
    const QDomElement root = parse(text).documentElement();
    for (QDomElement c = root.firstChildElement("Category"); !c.isNull(); c = c.nextSiblingElement("Category"))
        out.append({c.firstChildElement("Key").text(), c.firstChildElement("Value").text(), c.attribute("date")});
    return out;
}

} // namespace installer_test
