// Reading the keys of physicaldata.txt in one pass, without a document, gives
// what the XML document model gives: the same texts, the same records and the
// same verdict on a text that is not XML.
#include "physicalkeys_document.h"
#include "reference/physical_keys.h"

#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::physicalKeysThroughTheDocument;

namespace {

// Wraps the given text in a PhysicalData root with no declaration, so a case that needs a prolog,
// a byte order mark or a document type puts it in front of the result.
QByteArray records(const QByteArray &inside) { return "<PhysicalData>" + inside + "</PhysicalData>"; }

// Builds one Category record in the installer's layout, with CR line ends and a Value after the
// Key; the key bytes go in as they are, so their line ends, references and markup reach the reader
// unchanged.
QByteArray keyed(const QByteArray &key)
{
    return records("<Category editable=\"y\">\r<Key>" + key + "</Key>\r<Value>v</Value>\r</Category>\r");
}

} // namespace

TEST(PhysicalKeysTest, OnePassReadsWhatTheDocumentHolds)
{
    // Declares one entity of text, one of two blanks and one of markup: in the "declared entities"
    // case the blanks of &sp; stand between two elements and are dropped, while the text " in "
    // inside &el; is kept, giving "a hello bc  in  d".
    const QByteArray entities = "<!DOCTYPE PhysicalData [<!ENTITY e \"hello\"><!ENTITY sp \"  \"><!ENTITY el "
                                "\"<i> in </i>\">]>";
    // Starts with "a" and adds 3000 runs of six blanks and a reference, 21,001 characters once
    // each &amp; becomes "&", which is what the "a long key" case expects.
    QByteArray longKey = "a";
    for (int i = 0; i < 3000; ++i)
        longKey += "      &amp;";
    // Builds 2000 records whose keys mix references with blank text between empty elements; its
    // case lists no keys, so it is only checked for agreement with the document model.
    QByteArray manyRecords;
    for (int i = 0; i < 2000; ++i)
        manyRecords += "<Category><Key>k" + QByteArray::number(i) + " <b/>          <c/>  x &amp; </Key></Category>\n";

    struct Case {
        const char *name;
        QByteArray xml;
        // An empty list skips the check against this field, so such a case is only checked for
        // agreement with the document model.
        QStringList keys; // as the document gives them, to show what is read
    };
    const QList<Case> cases = {
        {"plain keys", keyed("Moon  mass "), {"Moon  mass "}},
        {"line ends become line feeds", keyed("\r\n a\r\nb \r"), {"\n a\nb \n"}},
        {"entity and character references", keyed("x &amp;   &lt;&#65;&#x42; y"), {"x &   <AB y"}},
        {"CDATA, blank CDATA kept", keyed("a<b/><![CDATA[  ]]><c/>b<![CDATA[<&>]]>"), {"a  b<&>"}},
        {"blank text between elements dropped", keyed("a<b/>  <c/>b<b/>&#32;\t<c/>c<b/>&#160;<c/>d"),
         {"abcd"}},
        {"nested elements' text, comments and instructions left out",
         keyed("a<i>b<j>c<!--x--></j></i>d<?pi x?>e"), {"abcde"}},
        {"attributes of the key", records("<Category><Key a='1'>x</Key></Category>"), {"x"}},
        {"the first key of a record; other elements and records ignored",
         records("<Other><Key>no</Key></Other><Category><X><Key>no</Key></X><Value>v</Value><Key>one</Key>"
                 "<Key>two</Key></Category><n:Category xmlns:n='u'><Key>no</Key></n:Category>"),
         {"one"}},
        {"a record without a key", records("<Category><Key>z</Key></Category><Category/>"), {"z"}},
        {"a record without a key first", records("<Category/><Category><Key>z</Key></Category>"), {}},
        {"an empty key", records("<Category><Key></Key></Category><Category><Key>z</Key></Category>"), {}},
        {"a blank key", keyed(" \n "), {}},
        {"a key of a nested element alone", keyed("<b/>"), {}},
        {"declared entities", entities + keyed("a &e; b<b/>&sp;<c/>c &el; d"), {"a hello bc  in  d"}},
        {"external entities left unresolved",
         "<!DOCTYPE PhysicalData SYSTEM \"x.dtd\">" + keyed("a &ext; b"), {"a  b"}},
        {"Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + keyed("caf\xe9"),
         {QString::fromUtf8("caf\xc3\xa9")}},
        {"UTF-8 with a byte order mark", "\xef\xbb\xbf" + keyed("\xc2\xb5m"), {QString::fromUtf8("\xc2\xb5m")}},
        {"a long key", keyed(longKey), {QString::fromLatin1(longKey).replace("&amp;", "&")}},
        {"many records", records(manyRecords), {}},
        {"no records", records(" ////"), {}},
        {"undeclared entity", keyed("a &undeclared; b"), {}},
        {"unclosed", "<PhysicalData><Category><Key>a</Key></Category>", {}},
        {"two roots", keyed("a") + "<Q/>", {}},
        {"empty", "", {}},
        {"]]> in text", keyed("a]]>b"), {}},
        {"control character", keyed("a\x01"), {}},
        {"a NUL byte", keyed(QByteArray("a\0b", 3)), {}},
        {"bad UTF-8", keyed("\xff\xfe"), {}},
        {"overlong UTF-8", keyed("\xc0\xaf"), {}},
        {"a surrogate in UTF-8", keyed("\xed\xa0\x80"), {}},
        {"U+FFFE", keyed("\xef\xbf\xbe"), {}},
        {"a C1 control", keyed("\xc2\x85"), {}},
        {"characters beyond the basic plane", keyed("\xf0\x9f\x98\x80 &#x1F600;"), {}},
        {"unfinished reference", keyed("a &amp b"), {}},
        {"empty character reference", keyed("a &#x; b"), {}},
        {"reference to no character", keyed("a &#0; b"), {}},
        {"upper-case hexadecimal mark", keyed("a &#X41; b"), {}},
        {"reference to a carriage return", keyed("a&#13;b"), {"a\rb"}},
        {"one attribute twice", records("<Category a='1' a='2'><Key>k</Key></Category>"), {}},
        {"attributes run together", records("<Category a='1'b='2'><Key>k</Key></Category>"), {}},
        {"unquoted attribute", records("<Category a=1><Key>k</Key></Category>"), {}},
        {"< in an attribute", records("<Category a='<'><Key>k</Key></Category>"), {}},
        {"reference in an attribute", records("<Category a='&amp;&#65;'><Key>k</Key></Category>"), {"k"}},
        {"end tag of another element", records("<Category><Key>k</Value></Category>"), {}},
        {"text after the root", keyed("k") + " x", {}},
        {"blanks around the root", "\r\n " + keyed("k") + "\r\n\t", {}},
        {"a declaration after blanks", " <?xml version=\"1.0\"?>" + keyed("k"), {}},
        {"names with colons, digits, dots and dashes",
         "<p:Data><Category><Key>k<a.b-1 x:y='1'/></Key></Category></p:Data>", {"k"}},
        {"a name that starts with a digit", records("<Category><1>k</1></Category>"), {}},
        {"a document type inside the root", records("<!DOCTYPE x><Category><Key>k</Key></Category>"), {}},
        {"a document type after the root", keyed("k") + "<!DOCTYPE x>", {}},
        {"two document types", "<!DOCTYPE P><!DOCTYPE P>" + keyed("k"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The document model's reading is the reference; each case first compares the one-pass
        // reader's verdict on well-formedness with it.
        const PhysicalKeys dom = physicalKeysThroughTheDocument(c.xml);
        const PhysicalKeys stream = readPhysicalKeys(c.xml);
        EXPECT_EQ(stream.wellFormed, dom.wellFormed);
        // When the document model rejects the text, root, keys and the keyed flag are not
        // compared, so the malformed cases test only the verdict.
        if (!dom.wellFormed)
            continue;
        // Root, the every-record-keyed flag and the key list must all match, the keys in the same
        // order as their records.
        EXPECT_EQ(stream.root, dom.root);
        EXPECT_EQ(stream.everyRecordKeyed, dom.everyRecordKeyed);
        EXPECT_EQ(stream.keys, dom.keys);
        // A case that lists keys also pins the document model's own output, so a change in how the
        // model reads them fails here and not only as a mismatch.
        if (!c.keys.isEmpty())
            EXPECT_EQ(dom.keys, c.keys);
    }
}
