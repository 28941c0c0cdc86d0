// Loading convert.txt into the conversion tables and choosers, the choosers'
// and lists' handlers, and the physical-data term index.
#include "timing.h"
#include "datafixtures.h"
#include "platform/text.h"
#include "window_harness.h"

#include <algorithm>
#include <cctype>
#include <functional>

using namespace vx;
using velarnix_test::OpeningTest;

namespace {

class ConvertTablesTest : public OpeningTest {
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        writePhysical();
    }
    QByteArray convertFile(const QByteArray &categories)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Conversions>\n" + categories + "</Conversions>";
    }
    static QByteArray category(const QByteArray &name, const QByteArray &subs)
    {
        return "<Category editable=\"y\" date=\"7/15/09\" author=\"XJK\">\n<Name>" + name + "</Name>\n<List>\n" + subs +
               "</List>\n</Category>\n";
    }
    static QByteArray sub(const QByteArray &text, const QByteArray &convert)
    {
        return "<SubList editable=\"y\" date=\"7/15/09\" convert=\"" + convert + "\">" + text + "</SubList>\n";
    }
    static qsizetype countLinesStartingWith(const Window1 &w, const QString &mark)
    {
        qsizetype n = 0;
        for (const QString &l : logLines(w))
            n += l.startsWith(mark);
        return n;
    }
};

} // namespace

TEST_F(ConvertTablesTest, LoadsTheTablesAndSortsTheCategories)
{
    writeConvert();
    Window1 &w = open();
    const QStringList sorted = {"Angle", "Length", "Temperature", "Volume"};
    EXPECT_EQ(rows(w.PopupMenu2), sorted);
    EXPECT_EQ(rows(w.Listbox1), sorted);
    EXPECT_EQ(w.Listbox1->ListIndex(), -1);
    EXPECT_EQ(w.PopupMenu2->ListIndex(), 0);
    EXPECT_EQ(rows(w.popconvert), (QStringList{"deg->radian", "radian->deg"}));
    EXPECT_EQ(rows(w.Listbox2), (QStringList{"deg->radian", "radian->deg"}));
    EXPECT_EQ(w.popconvert->ListIndex(), 0);
    EXPECT_EQ(w.Listbox2->ListIndex(), 0);
    EXPECT_EQ(w.convertit, "*(0.0174533 )");
    EXPECT_EQ(w.iload, 1);
    // The tables keep the file's order.
    EXPECT_EQ(w.choices, (QStringList{"Volume;gallon->liter;liter->gallon", "Angle;deg->radian;radian->deg",
                                      "Length;foot(ft)->m;m->foot(ft);inch->cm", "Temperature;Fahrenheit(F)->C;C->K"}));
    EXPECT_EQ(w.changeit,
              (QStringList{"Volume;gallon->liter:*3.785;liter->gallon:/3.785",
                           "Angle;deg->radian:*(0.0174533 );radian->deg:/(0.0174533 )",
                           "Length;foot(ft)->m:*0.3048;m->foot(ft):/0.3048;inch->cm:*2.54",
                           "Temperature;Fahrenheit(F)->C:NA;C->K:NA"}));
    // The load writes nothing to the log.
    EXPECT_EQ(countLinesStartingWith(w, ">"), 0);
    EXPECT_TRUE(box.services.messages.isEmpty());
}

TEST_F(ConvertTablesTest, AMissingOrMalformedFileIsAnnouncedAndLoadsNothing)
{
    struct Case {
        const char *name;
        bool write;
        QByteArray text;
        QString message;
    };
    const QList<Case> cases = {
        {"missing", false, {}, "FolderItem convert.txt does not exist! See startup log"},
        {"not well-formed", true, convertFile(category("Angle", sub("deg-&gt;radian", "*2"))).replace("</List>", ""),
         "Error in reading XML file in Application Data"},
        {"not XML at all", true, "Angle;deg->radian", "Error in reading XML file in Application Data"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataFolder() + "/convert.txt");
        box.services.messages.clear();
        if (c.write)
            writeConvert(c.text);
        Window1 &w = open();
        EXPECT_EQ(box.services.messages, QStringList{c.message});
        // The layout's two empty rows stay; nothing else is filled.
        EXPECT_EQ(rows(w.PopupMenu2), (QStringList{"", ""}));
        EXPECT_EQ(w.Listbox1->ListCount(), 0);
        EXPECT_EQ(w.popconvert->ListCount(), 0);
        EXPECT_EQ(w.Listbox2->ListCount(), 0);
        EXPECT_TRUE(w.choices.isEmpty());
        EXPECT_TRUE(w.changeit.isEmpty());
        EXPECT_TRUE(w.convertit.isEmpty());
        EXPECT_EQ(w.iload, 0);
        // The window still opens, and the log does not call the file loaded.
        EXPECT_EQ(w.Width(), 64);
        EXPECT_FALSE(logLines(w).contains("Conversion Data from XML file loaded"));

        // Choosing one of the empty rows: no log line (nothing was loaded),
        // nothing to choose from, convertit unchanged.
        const qsizetype before = logLines(w).size();
        w.convertit = "*7";
        w.PopupMenu2->setListIndex(1);
        EXPECT_EQ(logLines(w).size(), before);
        EXPECT_EQ(w.popconvert->ListCount(), 0);
        EXPECT_EQ(w.convertit, "*7");
        delete Window1::existing();
    }
}

TEST_F(ConvertTablesTest, OddCategoriesAndConvertValues)
{
    writeConvert(convertFile(category("Mass", sub("kg-&gt;lb", "*2.2046") + sub("odd-&gt;one", "*2:3")) +
                             category("Empty", "") +
                             category("Capacity(Liq:US/metric)", "<SubList editable=\"y\">bare-&gt;none</SubList>\n") +
                             category("mass", sub("g-&gt;oz", "/28.35"))));
    Window1 &w = open();
    // Names equal but for letter case both stay, in the order they were read.
    EXPECT_EQ(rows(w.PopupMenu2), (QStringList{"Capacity(Liq:US/metric)", "Empty", "Mass", "mass"}));
    EXPECT_EQ(w.choices[1], "Empty");
    EXPECT_EQ(w.changeit[2], "Capacity(Liq:US/metric);bare->none:");

    // A conversion without a convert value gives the empty value.
    EXPECT_EQ(rows(w.popconvert), QStringList{"bare->none"});
    EXPECT_EQ(w.convertit, "");

    // A category of the same name, whatever its letter case, shows the
    // conversions of both; a ":" inside a convert value ends it there.
    w.Listbox1->CellClick(2, 0, 1, 1);
    EXPECT_EQ(logLines(w).last(), ">>Mass");
    EXPECT_EQ(rows(w.popconvert), (QStringList{"kg->lb", "odd->one", "g->oz"}));
    EXPECT_EQ(rows(w.Listbox2), (QStringList{"kg->lb", "odd->one", "g->oz"}));
    EXPECT_EQ(w.convertit, "*2.2046");
    w.Listbox2->CellClick(1, 0, 1, 1);
    EXPECT_EQ(w.popconvert->Text(), "odd->one");
    EXPECT_EQ(w.convertit, "*2");
    w.Listbox2->CellClick(2, 0, 1, 1);
    EXPECT_EQ(w.convertit, "/28.35");

    // A category without conversions empties the conversion chooser and list
    // and keeps the previous value.
    w.PopupMenu2->setListIndex(1);
    EXPECT_EQ(logLines(w).last(), ">>Empty");
    EXPECT_EQ(w.popconvert->ListCount(), 0);
    EXPECT_EQ(w.Listbox2->ListCount(), 0);
    EXPECT_EQ(w.convertit, "/28.35");
}

// Names and conversions are read as the XML document model has them: all
// the text inside, with entities, CDATA and the text of inner elements, but
// not comments, nor text of blanks alone; the first Name counts, every List
// counts, and only Category elements of the root are categories.
TEST_F(ConvertTablesTest, TextsAsTheDocumentHasThem)
{
    writeConvert(convertFile(
        "<Category><Name>Len<!--x-->gth <b>&amp;</b> more</Name><Name>Second</Name>"
        "<List><SubList convert=\"*1\">a<![CDATA[<b>]]>c</SubList><SubList>   </SubList></List>"
        "<Other><SubList convert=\"*9\">not one</SubList></Other>"
        "<List><SubList convert=\" /2 \">d-&gt;e</SubList></List></Category>"
        "<Extra><Name>Not a category</Name></Extra>"
        "<Category><Name>\xC2\xA0</Name></Category>"));
    Window1 &w = open();
    EXPECT_EQ(w.choices, (QStringList{"Length & more;a<b>c;;d->e", ""}));
    EXPECT_EQ(w.changeit, (QStringList{"Length & more;a<b>c:*1;:;d->e: /2 ", ""}));
}

// The load chooses every category in turn before the first one in sorted
// order: what those choices leave behind stays. Here the first category
// has no conversions, the last one read has none whose value can be found
// (the ":" inside its text ends the text early), and one in between has a
// conversion that needs a wider chooser.
TEST_F(ConvertTablesTest, TheLoadKeepsWhatChoosingEachCategoryLeaves)
{
    writeConvert(convertFile(category("Zeta", sub("z-&gt;y", "*5")) +
                             category("Mid", sub("mmmmmm-&gt;x", "*7") + sub("m-&gt;n", "*8")) +
                             category("Last", sub("p:q-&gt;r", "*9")) + category("aaa empty", "")));
    Window1 &w = open();
    EXPECT_EQ(rows(w.PopupMenu2), (QStringList{"aaa empty", "Last", "Mid", "Zeta"}));
    EXPECT_EQ(w.popconvert->ListCount(), 0);
    EXPECT_EQ(w.Listbox2->ListCount(), 0);
    EXPECT_EQ(w.convertit, "*7");

    // Both conversion controls are already as wide as any category's
    // conversions need: choosing each again widens nothing.
    const int menu = w.popconvert->width();
    const int list = w.Listbox2->width();
    EXPECT_GT(menu, QFontMetrics(w.popconvert->font()).horizontalAdvance("mmmmmm->x"));
    for (int i = w.PopupMenu2->ListCount() - 1; i >= 0; --i)
        w.PopupMenu2->setListIndex(i);
    EXPECT_EQ(w.popconvert->width(), menu);
    EXPECT_EQ(w.Listbox2->width(), list);
}

// Names that come back, the same or but for letter case: each row shows
// every category of its name, and the load leaves what choosing each
// category in turn leaves.
TEST_F(ConvertTablesTest, RepeatedNamesShowTheConversionsOfAllOfThem)
{
    const QByteArray wide = "mmmmmm-&gt;x";
    writeConvert(convertFile(category("Zeta", sub("z-&gt;y", "*5")) +
                             category("Mid", sub(wide, "*7") + sub("m-&gt;n", "*8")) +
                             category("zeta", sub("zz-&gt;yy", "/5")) + category("Mid", sub("q-&gt;r", "*3")) +
                             category("Last", sub("p:q-&gt;r", "*9")) + category("MID", sub("s-&gt;t", "*4")) +
                             category("Last", sub("u-&gt;v", "*6")) + category("Zeta", sub("w-&gt;x", "*2"))));
    Window1 &w = open();
    const QStringList sorted = {"Last", "Last", "Mid", "Mid", "MID", "Zeta", "zeta", "Zeta"};
    EXPECT_EQ(rows(w.PopupMenu2), sorted);
    EXPECT_EQ(rows(w.Listbox1), sorted);
    EXPECT_EQ(w.PopupMenu2->ListIndex(), 0);
    EXPECT_EQ(w.Listbox1->ListIndex(), -1);
    EXPECT_EQ(rows(w.popconvert), (QStringList{"p:q->r", "u->v"}));
    EXPECT_EQ(rows(w.Listbox2), (QStringList{"p:q->r", "u->v"}));
    EXPECT_EQ(w.popconvert->ListIndex(), 0);
    EXPECT_EQ(w.Listbox2->ListIndex(), 0);
    // "p:q->r" has no value to find: the one left by the last category read
    // ("Zeta", its first conversion) stays.
    EXPECT_EQ(w.convertit, "*5");
    EXPECT_EQ(w.choices, (QStringList{"Zeta;z->y", "Mid;mmmmmm->x;m->n", "zeta;zz->yy", "Mid;q->r",
                                      "Last;p:q->r", "MID;s->t", "Last;u->v", "Zeta;w->x"}));
    EXPECT_EQ(w.changeit[1], "Mid;mmmmmm->x:*7;m->n:*8");
    EXPECT_EQ(countLinesStartingWith(w, ">"), 0);

    // The conversion controls are already as wide as the widest conversion
    // needs; choosing any row shows every category of its name.
    const int menu = w.popconvert->width();
    const int list = w.Listbox2->width();
    EXPECT_GT(menu, QFontMetrics(w.popconvert->font()).horizontalAdvance("mmmmmm->x"));
    const QList<std::pair<int, QStringList>> shown = {
        {4, {"mmmmmm->x", "m->n", "q->r", "s->t"}},
        {2, {"mmmmmm->x", "m->n", "q->r", "s->t"}},
        {6, {"z->y", "zz->yy", "w->x"}},
        {1, {"p:q->r", "u->v"}},
    };
    for (const auto &[row, conversions] : shown) {
        w.Listbox1->CellClick(row, 0, 1, 1);
        EXPECT_EQ(logLines(w).last(), ">>" + sorted[row]);
        EXPECT_EQ(rows(w.popconvert), conversions);
        EXPECT_EQ(rows(w.Listbox2), conversions);
    }
    EXPECT_EQ(w.popconvert->width(), menu);
    EXPECT_EQ(w.Listbox2->width(), list);
    w.Listbox1->CellClick(3, 0, 1, 1);
    w.Listbox2->CellClick(3, 0, 1, 1);
    EXPECT_EQ(w.convertit, "*4");
}

// Loading costs the same whether the names are all different or come back
// again and again, the same or but for letter case: within 8 times loading as
// many categories of different names (up to 1.7 times here), and that in
// proportion to the categories (64 times as many within kApartLimit times).
TEST_F(ConvertTablesTest, RepeatedNamesCostWhatDifferentNamesCost)
{
    // One sample of the load of n categories of two conversions, under names
    // made by `name` from their number.
    auto loadTime = [&](int n, const std::function<QByteArray(int)> &name) {
        QByteArray categories;
        for (int i = 0; i < n; ++i)
            categories += category(name(i), sub("u" + QByteArray::number(i) + "-&gt;v", "*2") + sub("v-&gt;u", "/2"));
        writeConvert(convertFile(categories));
        Window1 &w = open();
        const velarnix_timing::Times t = velarnix_timing::sampleOnce([&] { velarnix_test::forgetConversions(w); },
                                                                     [&] { w.PopupMenu2_Open(); });
        EXPECT_EQ(w.PopupMenu2->ListCount(), n);
        delete Window1::existing();
        return t;
    };
    const auto different = [](int i) { return "Unit set " + QByteArray::number(i); };
    // Four names; the letters of the second ones' capitals spell the number.
    const QByteArray four[] = {"Length", "Mass", "Volume", "Capacity(Liq:US/metric)"};
    const struct {
        const char *name;
        std::function<QByteArray(int)> name_of;
    } cases[] = {
        {"four names again and again", [&](int i) { return four[i % 4]; }},
        {"four names but for letter case",
         [&](int i) {
             QByteArray s = four[i % 4] + " of many letters";
             for (int bit = 0, at = 0; at < s.size(); ++at)
                 if (std::isalpha(static_cast<unsigned char>(s[at])) && ((i / 4) >> bit++) % 2)
                     s[at] = char(std::toupper(static_cast<unsigned char>(s[at])));
             return s;
         }},
    };
    constexpr int kCategories = 10000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = velarnix_timing::against({std::string("10,000 categories of ") + c.name, 8.0},
                                                [&] { return loadTime(kCategories, c.name_of); },
                                                [&] { return loadTime(kCategories, different); });
        EXPECT_TRUE(a.within()) << a;
    }
    const velarnix_timing::Against s =
        velarnix_timing::scaling({"9,600 categories of different names against 150", velarnix_timing::kApartLimit},
                                 150, [&](int n) { return loadTime(n, different); });
    EXPECT_TRUE(s.within()) << s;
}

// The file is read as UTF-8 whatever its declaration says; a malformed
// sequence becomes U+FFFD rather than failing the load.
TEST_F(ConvertTablesTest, TheFileIsReadAsUtf8)
{
    const QList<std::pair<QByteArray, QString>> cases = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Conversions><Category><Name>Caf\xC3\xA9</Name>"
         "</Category></Conversions>",
         QString::fromUtf8("Caf\xC3\xA9")},
        {"\xEF\xBB\xBF<Conversions><Category><Name>Bom</Name></Category></Conversions>", "Bom"},
        {"<Conversions><Category><Name>Bad \xFF byte</Name></Category></Conversions>",
         QString("Bad ") + QChar(0xFFFD) + " byte"},
    };
    for (const auto &[text, name] : cases) {
        SCOPED_TRACE(name.toStdString());
        writeConvert(text);
        Window1 &w = open();
        EXPECT_TRUE(box.services.messages.isEmpty());
        EXPECT_EQ(w.choices, QStringList{name});
        EXPECT_EQ(rows(w.PopupMenu2), QStringList{name});
        delete Window1::existing();
    }
}

TEST_F(ConvertTablesTest, ARootWithoutCategoriesEmptiesTheChoosers)
{
    writeConvert(convertFile(" stray text "));
    Window1 &w = open();
    EXPECT_TRUE(box.services.messages.isEmpty());
    EXPECT_EQ(w.PopupMenu2->ListCount(), 0);
    EXPECT_EQ(w.Listbox1->ListCount(), 0);
    EXPECT_EQ(w.popconvert->ListCount(), 0);
    EXPECT_TRUE(w.choices.isEmpty());
    EXPECT_TRUE(w.convertit.isEmpty());
    EXPECT_EQ(w.iload, 1);
    // The change handler then writes its log line and nothing else.
    const qsizetype before = logLines(w).size();
    w.PopupMenu2_Change();
    EXPECT_EQ(logLines(w).mid(before), QStringList{">>"});
}

TEST_F(ConvertTablesTest, TheListsMirrorIntoTheChoosers)
{
    writeConvert();
    Window1 &w = open();
    const qsizetype before = logLines(w).size();
    EXPECT_FALSE(w.Listbox1->CellClick(2, 0, 3, 4));
    EXPECT_EQ(w.PopupMenu2->ListIndex(), 2);
    EXPECT_EQ(rows(w.popconvert), (QStringList{"Fahrenheit(F)->C", "C->K"}));
    EXPECT_EQ(w.Listbox2->ListIndex(), 0);
    EXPECT_EQ(w.convertit, "NA");
    EXPECT_FALSE(w.Listbox2->CellClick(1, 0, 3, 4));
    EXPECT_EQ(w.popconvert->ListIndex(), 1);
    EXPECT_EQ(logLines(w).mid(before), QStringList{">>Temperature"});

    // Choosing in the pop-up menus selects no row of the lists.
    w.Listbox1->setListIndex(-1);
    w.PopupMenu2->setListIndex(1);
    EXPECT_EQ(w.Listbox1->ListIndex(), -1);
    EXPECT_EQ(w.popconvert->Text(), "foot(ft)->m");
    EXPECT_EQ(w.convertit, "*0.3048");
}

TEST_F(ConvertTablesTest, APressOnTheConversionChooserLogsTheConversionShown)
{
    writeConvert();
    Window1 &w = open();
    const qsizetype before = logLines(w).size();
    EXPECT_FALSE(w.popconvert->MouseDown(5, 5));
    w.popconvert->setListIndex(1);
    EXPECT_EQ(logLines(w).mid(before), QStringList{">deg->radian"});
    EXPECT_EQ(w.popcon, 1);
    EXPECT_EQ(w.convertit, "/(0.0174533 )");

    // Leaving the chooser puts popcon back only in the settings window.
    w.BevelButton1->setCaption("Calculate");
    w.popconvert->MouseExit();
    EXPECT_EQ(w.popcon, 1);
    w.BevelButton1->setCaption("settings");
    w.wincon = 1;
    w.popconvert->MouseExit();
    EXPECT_EQ(w.popcon, 1);
    w.wincon = 0;
    w.popconvert->MouseExit();
    EXPECT_EQ(w.popcon, 0);
}

TEST_F(ConvertTablesTest, TheInstalledConversionFile)
{
    const QString real = QString(VELARNIX_SOURCE_DIR) + "/data/convert.txt";
    if (!QFileInfo::exists(real))
        GTEST_SKIP() << "data/convert.txt is not there yet";
    QFile::copy(real, dataFolder() + "/convert.txt");
    Window1 &w = open();
    EXPECT_TRUE(box.services.messages.isEmpty());
    ASSERT_EQ(w.PopupMenu2->ListCount(), 18);
    EXPECT_EQ(w.choices.size(), 18);
    EXPECT_EQ(w.changeit.size(), 18);
    // Already in order in the file: the sort changes nothing.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(w.PopupMenu2->List(i), NthField(w.choices[i], ";", 1)) << i;
    EXPECT_EQ(w.PopupMenu2->Text(), "Angle");
    EXPECT_EQ(w.popconvert->ListCount(), 10);
    EXPECT_EQ(w.popconvert->Text(), "deg->radian");
    EXPECT_EQ(w.convertit, "*(0.0174533 )");
    EXPECT_EQ(w.choices[0], "Angle;deg->radian;radian->deg;grad->deg;deg->grad;grad->radian;radian->grad;"
                            "deg->minutes;minutes->deg;seconds->minutes;seconds->deg");
    EXPECT_TRUE(w.changeit[0].startsWith("Angle;deg->radian:*(0.0174533 );radian->deg:/(0.0174533 );grad->deg:/"
                                         "1.11111111111111111;"));
    EXPECT_TRUE(w.changeit[0].endsWith(";seconds->deg:/3600"));
}

// ---- The physical-data term index ----

namespace {
class TermIndexTest : public OpeningTest {
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        writeConvert();
    }
    static QByteArray physicalFile(const QList<QByteArray> &keys)
    {
        QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\n";
        for (const QByteArray &k : keys)
            t += "<Category editable=\"y\" date=\"2/07/10\" author=\"XJK\">\n<Key>" + k + "</Key>\n<Value>v</Value>\n</Category>\n";
        return t + "</PhysicalData>";
    }
};
} // namespace

TEST_F(TermIndexTest, CleanLowersAndDropsFillerWordsAndBlankRuns)
{
    writePhysical();
    Window1 &w = open();
    const QList<std::pair<QString, QString>> cases = {
        {"Speed  light c=", "speed light c="},
        {" Element  Cerium", "element cerium"},
        {"Moon  mass ", "moon mass "},
        {" Index refraction Vacuum    ", "index refraction vacuum "},
        {"Charge-to-mass ratio ratio for electron", "charge-to-mass ratio ratio electron"},
        {"mass of of earth", "mass of earth"},
        {"the speed of the light", "the speed light"},
        {"a     b", "a  b"},
        {"one an two", "one an two"},
        {"X OF Y", "x y"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(w.clean(in), out) << in.toStdString();
}

TEST_F(TermIndexTest, GroupsTheKeysByTheirFirstWord)
{
    writePhysical();
    Window1 &w = open();
    EXPECT_EQ(rows(w.Listbox4), (QStringList{"earth", "moon"}));
    EXPECT_EQ(w.knum3, (QStringList{"earth:orbital radius ;", "moon:mass  ;orbital radius ;radius diameter ;"}));
    ASSERT_NE(w.doc, nullptr);
    EXPECT_EQ(w.doc->documentElement().tagName(), "PhysicalData");
}

TEST_F(TermIndexTest, TheOrderOfTheRecordsDoesNotMatter)
{
    writePhysical(physicalFile({"Moon  mass ", "Moon radius diameter ", "Earth orbital radius ", "Moon orbital radius "}));
    Window1 &w = open();
    EXPECT_EQ(rows(w.Listbox4), (QStringList{"earth", "moon"}));
    EXPECT_EQ(w.knum3, (QStringList{"earth:orbital radius ;", "moon:mass  ;orbital radius ;radius diameter ;"}));
}

TEST_F(TermIndexTest, KeysOfManyWordsFillerWordsAndHyphens)
{
    writePhysical(physicalFile({"atmosphere atmospheric pressure pascal STP", "Charge-to-mass ratio ratio for electron",
                                "Energy/Content Jet A aviation fuel / kerosene", " Element  Cerium", " Element  Gold",
                                " Element  Cerium", "Proton mass", "proton-electron mass ratio", "Proton charge",
                                " Index refraction Ice"}));
    Window1 &w = open();
    EXPECT_EQ(rows(w.Listbox4), (QStringList{"atmosphere", "charge-to-mass", "element", "energy/content", "index",
                                              "proton", "proton-electron"}));
    EXPECT_EQ(w.knum3, (QStringList{"atmosphere:atmospheric pressure pascal;", "charge-to-mass:ratio ratio electron;",
                                    "element:cerium  ;cerium  ;gold  ;", "energy/content:jet aviation fuel;",
                                    "index:refraction ice ;", "proton:charge  ;mass  ;",
                                    "proton-electron:mass ratio ;"}));
}

TEST_F(TermIndexTest, AnUnusableFileLeavesTheListEmptyAndTheWindowOpens)
{
    struct Case {
        const char *name;
        bool write;
        QByteArray text;
    };
    const QList<Case> cases = {
        {"missing", false, {}},
        {"not well-formed", true, "<?xml version=\"1.0\"?><PhysicalData><Category><Key>moon</Key>"},
        {"a record without a key", true,
         "<PhysicalData><Category><Key>moon mass</Key></Category><Category><Value>x</Value></Category></PhysicalData>"},
        {"an empty key", true, physicalFile({"moon mass", ""})},
        {"no records", true, "<PhysicalData> ////</PhysicalData>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataFolder() + "/physicaldata.txt");
        if (c.write)
            writePhysical(c.text);
        Window1 &w = open();
        EXPECT_EQ(w.Listbox4->ListCount(), 0);
        EXPECT_TRUE(w.knum3.isEmpty());
        EXPECT_EQ(w.Width(), 64);
        EXPECT_EQ(logLines(w).last(), "----begin---");
        EXPECT_TRUE(box.services.messages.isEmpty());
        delete Window1::existing();
    }
}

TEST_F(TermIndexTest, TheInstalledPhysicalDataFile)
{
    const QString real = QString(VELARNIX_SOURCE_DIR) + "/data/physicaldata.txt";
    if (!QFileInfo::exists(real))
        GTEST_SKIP() << "data/physicaldata.txt is not there yet";
    QFile::copy(real, dataFolder() + "/physicaldata.txt");
    Window1 &w = open();
    EXPECT_EQ(rows(w.Listbox4),
              (QStringList{"atmosphere", "avogadro's", "bohr", "boltzmann's", "charge-to-mass", "classical",
                           "coefficient", "compressive", "compton", "coulomb's", "density", "dielectric", "earth",
                           "electron", "element", "energy/content", "faraday's", "fine", "gravitational", "heat",
                           "ice", "index", "isotope", "molar", "moon", "neutron", "nuclear", "permeability",
                           "permittivity", "planck's", "proton", "proton-electron", "resistivity", "solar",
                           "specific", "speed", "stefan-boltzmann", "thermal", "universal", "young's"}));
    EXPECT_EQ(w.knum3.size(), w.Listbox4->ListCount());
    // The key that occurs twice keeps both of its groups.
    ASSERT_TRUE(w.knum3[14].startsWith("element:"));
    EXPECT_EQ(NthField(w.knum3[14], ":", 2).split(';').count("cerium  "), 2);
    for (int r = 0; r < w.Listbox4->ListCount(); ++r)
        EXPECT_EQ(NthField(w.knum3[r], ":", 1), w.Listbox4->Cell(r, 0)) << r;
    EXPECT_TRUE(w.knum3.contains("speed:light c= ;sound  ;"));
    EXPECT_TRUE(w.knum3.contains("heat:fusion water latent;vaporization water latent;"));
    EXPECT_TRUE(w.knum3.contains("universal:gas constant natural;gravitational constant newton's;"));
}
