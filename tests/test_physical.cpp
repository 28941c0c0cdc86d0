// The physical-data search over a data file of the test's own and, when it
// is there, over the program's real data file.
#include "allocations.h"
#include "timing.h"
#include "fakes.h"
#include "peakmemory.h"
#include "platform/plainxml.h"
#include "shell/window1.h"
#include "window_harness.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

using namespace vx;
using namespace velarnix_test;

namespace {

// 180 records in the installer's layout (CR line ends, one stray text between
// two records); the interesting ones stand where the real file has them.
QByteArray physicalFixture(const std::map<int, std::pair<QString, QString>> &records)
{
    QString x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r";
    for (int i = 0; i < 180; ++i) {
        QString key = "filler " + QString::number(i), value = "filler value " + QString::number(i);
        if (auto it = records.find(i); it != records.end())
            std::tie(key, value) = it->second;
        x += "<Category editable=\"y\" date=\"2/07/10\" author=\"XJK\">\r<Key>" + key + "</Key>\r<Value>" + value +
             "</Value>\r</Category>\r";
        if (i == 50)
            x += " ////\r";
    }
    x += "</PhysicalData>";
    return x.toUtf8();
}

QByteArray standardFixture()
{
    return physicalFixture({
        {16, {"Moon orbital radius ", "Moon orbital radius = 384.4e6 m"}},
        {18, {"Moon radius diameter ", "Moon diameter = 3476e3 m"}},
        {19, {"Moon  mass ", "Moon mass = 7.35e22 kg"}},
        {86, {"Speed  light c=", "c = 2.99792458e8 m/s"}},
        {100, {"Proton-electron ratios ", "m[p]/m[e] = 1836.15\r\nmu[e]/mu[p] = 658.21\rT = 20 \u00B0C, \u2212 1 \u00D7 2"}},
        {128, {" Element  Cerium", "Cerium: Symbol = Ce Atomic Number = 58"}},
        {178, {" Element  Cerium", "Cerium: Symbol = Ce Atomic Number = 58"}},
    });
}

class PhysicalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeDataFile(box, "physicaldata.txt", standardFixture());
        w = &Window1::instance();
        chooseMode(*w, "Physical Data");
    }
    void TearDown() override { delete Window1::existing(); }

    // The buffer after a search from an empty buffer.
    QString search(const QString &term, bool smart)
    {
        (smart ? w->RadioButton5 : w->RadioButton6)->setValue(true);
        w->EditField1->setText(QString());
        w->physical(term);
        return w->EditField1->Text();
    }
    // The record numbers at the ends of the result lines.
    static std::vector<int> records(const QString &buffer)
    {
        std::vector<int> r;
        static const QRegularExpression tag("\t\\(3-(\\d+)\\)(\n|$)");
        for (auto it = tag.globalMatch(buffer); it.hasNext();)
            r.push_back(it.next().captured(1).toInt());
        return r;
    }

    Sandbox box;
    Window1 *w = nullptr;
};

} // namespace

TEST_F(PhysicalTest, SmartMoonGivesTheExactLines)
{
    EXPECT_EQ(search("moon", true), "\nmoon: Moon orbital radius = 384.4e6 m\t(3-16)"
                                    "\n\t: Moon diameter = 3476e3 m\t(3-18)"
                                    "\n\t: Moon mass = 7.35e22 kg\t(3-19)");
}

TEST_F(PhysicalTest, SmartAndLiteralMatching)
{
    struct Case {
        const char *term;
        bool smart;
        std::vector<int> found;
    } cases[] = {
        {"light speed", true, {86}},
        {"light speed", false, {}},
        {"speed  light", false, {86}},
        {"speed light", false, {}},
        {"radius moon", true, {16, 18}},
        {"radius moon", false, {}},
        {"cerium", true, {128, 178}},
        {"MOON", false, {16, 18, 19}},
        {"mOoN MASS", true, {19}},
        {"element cerium", false, {}},
        {"element cerium", true, {128, 178}},
        {"no such thing", true, {}},
        // Nothing to look for finds nothing (SmartParse can empty a term).
        {"", true, {}},
        {"", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.term) + (c.smart ? " smart" : " literal"));
        const QString buf = search(c.term, c.smart);
        EXPECT_EQ(records(buf), c.found);
        if (!c.found.empty())
            EXPECT_TRUE(buf.startsWith("\n" + QString(c.term) + ": "));
    }
}

TEST_F(PhysicalTest, ValueOfSeveralLinesAndCharactersBeyondAscii)
{
    EXPECT_EQ(search("proton-electron", false),
              "\nproton-electron: m[p]/m[e] = 1836.15\nmu[e]/mu[p] = 658.21\nT = 20 \u00B0C, \u2212 1 \u00D7 2\t(3-100)");
}

TEST_F(PhysicalTest, BufferNotEmptiedGivesATabFirst)
{
    w->EditField1->setText("earlier");
    w->physical("cerium");
    EXPECT_EQ(w->EditField1->Text(), "earlier\n\t: Cerium: Symbol = Ce Atomic Number = 58\t(3-128)"
                                     "\n\t: Cerium: Symbol = Ce Atomic Number = 58\t(3-178)");
}

TEST_F(PhysicalTest, TheFileIsReadAnewForEverySearch)
{
    EXPECT_TRUE(search("quasar", true).isEmpty());
    writeDataFile(box, "physicaldata.txt", physicalFixture({{7, {"Quasar redshift", "z = 7.5"}}}));
    EXPECT_EQ(search("quasar", true), "\nquasar: z = 7.5\t(3-7)");
}

// A record's key and value are the text of the first node inside its first
// Key and Value, as the XML document model has them: entities resolved, a
// comment or an element in front taking the place, text of blanks alone
// being no node, and other elements of the root not being records.
TEST_F(PhysicalTest, KeysAndValuesAsTheDocumentHasThem)
{
    const QByteArray file =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>"
        "<Category><Key>zeta &amp; eta</Key><Value>v0 &lt;1&gt;</Value></Category>"
        "<Category><Key><![CDATA[zeta <cdata>]]></Key><Value>v1</Value></Category>"
        "<Category><Key>  <!--zeta comment-->zeta after</Key><Value>v2</Value></Category>"
        "<Category><Key>   <b>zeta bold</b> zeta tail</Key><Value>v3</Value></Category>"
        "<Category><Key>zeta first</Key><Key>zeta second</Key><Value>v4a</Value><Value>v4b</Value></Category>"
        "<Other><Key>zeta other</Key><Value>not a record</Value></Other>"
        "<Category><Value>v5 without key</Value></Category>"
        "<Category><Key>zeta <i>x</i></Key><Value>  <!--c-->v6</Value></Category>"
        "</PhysicalData>";
    writeDataFile(box, "physicaldata.txt", file);
    EXPECT_EQ(search("zeta", false), "\nzeta: v0 <1>\t(3-0)"
                                     "\n\t: v1\t(3-1)"
                                     "\n\t: v2\t(3-2)"
                                     "\n\t: v4a\t(3-4)"
                                     "\n\t: c\t(3-6)");
    EXPECT_EQ(search("cdata", false), "\ncdata: v1\t(3-1)");
    EXPECT_EQ(search("comment", false), "\ncomment: v2\t(3-2)");
    EXPECT_TRUE(search("after", false).isEmpty());
    EXPECT_TRUE(search("bold", false).isEmpty());
    EXPECT_TRUE(search("second", false).isEmpty());
}

// A file of plain elements, text and references is read by a quicker route
// than one with comments: both give the same records.
TEST_F(PhysicalTest, APlainFileGivesWhatTheFullReadingGives)
{
    const QByteArray plain =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r"
        "<Category a=\"1\" b='2'><Key>zeta &amp; eta&#x21;</Key><Value>v0 &lt;1&gt;\r\nline\rend</Value></Category>\r"
        "<Category><Key>   <b>zeta bold</b> zeta tail</Key><Value>v1</Value></Category>"
        "<Category><Key>zeta first</Key><Key>zeta second</Key><Value>v2a</Value><Value>v2b</Value></Category>"
        "<Other><Key>zeta other</Key><Value>not a record</Value></Other>"
        "<Category><Value>v3 without key</Value></Category>"
        "<Category><Key>zeta <i>x</i></Key><Value>&#160;<i>v</i>v4</Value></Category>"
        "<Category ><Key >zeta \xc2\xb5</Key><Value>\xc2\xb5m</Value ></Category>\r\n"
        "</PhysicalData>\r\n";
    ASSERT_TRUE(plainxml::scan(plain, [](auto...) {}));
    const QString expected = QString::fromUtf8("\nzeta: v0 <1>\nline\nend\t(3-0)"
                                               "\n\t: v2a\t(3-2)"
                                               "\n\t: \t(3-4)"
                                               "\n\t: \xc2\xb5m\t(3-5)");
    for (const QByteArray &file : {plain, plain + "<!--the full reading-->"}) {
        writeDataFile(box, "physicaldata.txt", file);
        EXPECT_EQ(search("zeta", false), expected);
        EXPECT_EQ(search("eta!", false), "\neta!: v0 <1>\nline\nend\t(3-0)");
        EXPECT_TRUE(search("tail", false).isEmpty());
    }
}

TEST_F(PhysicalTest, MissingFileIsReported)
{
    QFile::remove(box.path("appdata") + "/VLXSupport/physicaldata.txt");
    LogWatch log(*w);
    box.services.clipboard = "kept";
    EXPECT_TRUE(search("moon", true).isEmpty());
    const QString msg = "Physical Data file is missing. See log at startup.";
    EXPECT_EQ(box.services.clipboard, msg);
    EXPECT_EQ(log.lines(), QStringList{msg});
    ASSERT_EQ(box.services.sounds.size(), 1);
    EXPECT_TRUE(box.services.sounds[0].endsWith("claves.wav"));
}

TEST_F(PhysicalTest, AFileThatIsThereButCannotBeReadIsReportedAsSuch)
{
    const QString msg = "Physical Data file 'physicaldata.txt' in the folder 'VLXSupport' could not be read.";
    const struct {
        const char *name;
        QByteArray text; // a folder in the file's place when null
    } cases[] = {
        {"truncated", "<PhysicalData><Category><Key>moon"},
        {"binary", QByteArray::fromHex("00ff1f8b0800fffe3c3f786d6c00")},
        {"empty", QByteArray("")},
        {"a folder", QByteArray()},
    };
    const QString path = box.path("appdata") + "/VLXSupport/physicaldata.txt";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.text.isNull())
            QDir().mkpath(path);
        else
            writeDataFile(box, "physicaldata.txt", c.text);
        box.services.clipboard = "kept";
        box.services.sounds.clear();
        LogWatch log(*w);
        EXPECT_TRUE(search("moon", true).isEmpty());
        EXPECT_EQ(box.services.clipboard, msg);
        EXPECT_EQ(log.lines(), QStringList{msg});
        EXPECT_EQ(box.services.sounds.size(), 1);
    }
}

TEST_F(PhysicalTest, RealDataFile)
{
    QFile real(QString(VELARNIX_SOURCE_DIR) + "/data/physicaldata.txt");
    if (!real.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "data/physicaldata.txt is not there yet";
    writeDataFile(box, "physicaldata.txt", real.readAll());
    EXPECT_EQ(records(search("light speed", true)), std::vector<int>{86});
    EXPECT_EQ(records(search("speed  light", false)), std::vector<int>{86});
    EXPECT_EQ(records(search("radius moon", true)), (std::vector<int>{16, 18}));
    const QString cerium = search("cerium", true);
    EXPECT_EQ(records(cerium), (std::vector<int>{128, 178}));
    const QStringList l = cerium.split('\n');
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].mid(l[1].indexOf(": ")), l[2].mid(l[2].indexOf(": ")).replace("(3-178)", "(3-128)"));
    // Record 100 has a value of three lines: the tag closes the last.
    const QString ratios = search("proton-electron ratios", false);
    EXPECT_EQ(ratios.count('\n'), 3);
    EXPECT_TRUE(ratios.endsWith("\t(3-100)"));
    EXPECT_EQ(ratios.count("(3-"), 1);
}

// ---- Reading a long file a block at a time ----

namespace {

// What a scan hands its visitor, one line per token, and whether it finished.
struct Tokens {
    QStringList seen;
    auto visitor()
    {
        return [this](plainxml::Token t, int depth, QByteArrayView tag, QByteArrayView raw) {
            seen << QString::number(int(t)) + "/" + QString::number(depth) + "/" + QString::fromLatin1(tag) + "/" +
                        QString::fromUtf8(raw);
        };
    }
};

QByteArray manyRecords(int n, int valueLength)
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r";
    for (int i = 0; i < n; ++i)
        x += "<Category editable=\"y\">\r<Key>speed of thing " + QByteArray::number(i) + "</Key>\r<Value>" +
             QByteArray(valueLength, 'v') + " &amp; " + QByteArray::number(i) + "</Value>\r</Category>\r";
    return x + "</PhysicalData>\r\n";
}

} // namespace

// Taken in two pieces, cut anywhere, a text gives the tokens that the whole
// text gives, and is judged the same.
TEST(PlainXml, AScanInPiecesGivesWhatTheWholeScanGives)
{
    const QByteArray docs[] = {
        "<?xml version=\"1.0\"?>\r\n <R a='1'><C b=\"x\"><K>k &amp; &#x21;</K><V>\xc2\xb5 v</V></C><E/>t</R>\r\n ",
        "<R><C><K>one</K></C><C><K>two</K></C></R>",
        "<R>" + QByteArray(300, 'x') + "<C/>" + QByteArray(300, ' ') + "</R>",
        // Not plain, or not XML: the scan stops, cut or whole.
        "<R><!--c--></R>",
        "<R><C></R></C>",
        "<R></R>trailing",
        "<R></R><R></R>",
        "<R><C>open",
        "<?xml version=\"1.0\" encoding=\"latin1\"?><R/>",
        "text<R/>",
        "<R>a ]]> b</R>",
        "",
    };
    for (const QByteArray &doc : docs) {
        Tokens whole;
        const bool wholeOk = plainxml::scan(doc, whole.visitor());
        for (qsizetype cut = 0; cut <= doc.size(); ++cut) {
            SCOPED_TRACE(doc.toStdString() + " cut at " + std::to_string(cut));
            Tokens pieces;
            plainxml::Scanner s;
            const qsizetype taken = s.feed(QByteArrayView(doc).first(cut), 0, false, pieces.visitor());
            bool ok = taken >= 0;
            if (ok) {
                ASSERT_LE(taken, cut);
                ok = s.feed(QByteArrayView(doc).sliced(taken), cut - taken, true, pieces.visitor()) >= 0 &&
                     s.finished();
            }
            EXPECT_EQ(ok, wholeOk);
            if (wholeOk)
                EXPECT_EQ(pieces.seen, whole.seen);
        }
    }
}

// Read from a file, block by block, a text gives the same tokens, texts
// longer than a block included, and the records come before the file has
// been read to its end.
TEST(PlainXml, AScanOfAFileGivesWhatTheWholeScanGives)
{
    for (const QByteArray &doc : {manyRecords(2000, 20), manyRecords(3, 200'000), manyRecords(1, 0)}) {
        SCOPED_TRACE(doc.size());
        Tokens whole, read;
        ASSERT_TRUE(plainxml::scan(doc, whole.visitor()));
        QBuffer file;
        file.setData(doc);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        qint64 readAtFirstRecord = -1;
        auto visit = read.visitor();
        EXPECT_TRUE(plainxml::scan(file, [&](plainxml::Token t, int depth, QByteArrayView tag, QByteArrayView raw) {
            if (readAtFirstRecord < 0 && t == plainxml::Token::EndElement && depth == 2)
                readAtFirstRecord = file.pos();
            visit(t, depth, tag, raw);
        }));
        EXPECT_EQ(read.seen, whole.seen);
        if (doc.size() > 1'000'000)
            EXPECT_LT(readAtFirstRecord, doc.size());
    }
}

// The search reads the file as it goes: it holds little more than its
// answer, not the file.
TEST_F(PhysicalTest, ASearchHoldsLittleMoreThanItsAnswer)
{
    QByteArray file = manyRecords(200'000, 200);
    file.replace("<Key>speed of thing 1999</Key>", "<Key>quasar</Key>");
    writeDataFile(box, "physicaldata.txt", file);
    const qsizetype size = file.size();
    file.clear();
    ASSERT_GT(size, 40'000'000);
    ASSERT_TRUE(resetPeak()) << "the peak of the resident memory cannot be reset";
    const long before = peakKb();
    ASSERT_GT(before, 0);
    EXPECT_EQ(records(search("quasar", false)), std::vector<int>{1999});
    EXPECT_LT(peakKb() - before, size / 1024 / 8);
}

// A long term without a letter costs about what a term of one character
// does: whether case matters to it is found out once per search, not for
// every record. No key holds the long terms.
TEST_F(PhysicalTest, ALongTermWithoutLettersCostsWhatAShortOneDoes)
{
    writeDataFile(box, "physicaldata.txt", manyRecords(5'000, 20));
    for (const QChar c : {QChar(u'.'), QChar(u'7'), QChar(u'-'), QChar(u'\0')}) {
        for (const bool smart : {true, false}) {
            SCOPED_TRACE(std::to_string(c.unicode()) + (smart ? " smart" : " literal"));
            const QString term(50'000, c);
            QString found = "?";
            const auto a = velarnix_timing::against(
                {"a term of 50,000 of one character", 8.0},
                [&] { return velarnix_timing::sampleOnce(nullptr, [&] { found = search(term, smart); }); },
                [&] { return velarnix_timing::sampleOnce(nullptr, [&] { search(QString(c), smart); }); });
            EXPECT_EQ(found, "");
            EXPECT_TRUE(a.within()) << a;
        }
    }
}

// A search that every record answers costs in proportion to the file, not
// to the square of its records: within 8 times reading the file and
// splitting it into its lines (about as much here).
TEST_F(PhysicalTest, SearchTimeGrowsWithTheRecords)
{
    auto searchTime = [&](int n) {
        QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PhysicalData>\r";
        for (int i = 0; i < n; ++i)
            file += "<Category editable=\"y\">\r<Key>Word" + QByteArray::number(i % 50) + " speed of thing " +
                    QByteArray::number(i) + "</Key>\r<Value>quantity " + QByteArray::number(i) +
                    " = 1.2345e6 m/s</Value>\r</Category>\r";
        writeDataFile(box, "physicaldata.txt", file + "</PhysicalData>");
        qsizetype lines = 0;
        const auto a = velarnix_timing::against(
            {"a search answered by 240,000 records", 8.0},
            [&] {
                return velarnix_timing::sampleOnce([&] { w->EditField1->setText(QString()); },
                                                   [&] { w->physical("speed"); },
                                                   [&] { lines = w->EditField1->Text().count('\n'); });
            },
            [&] { return velarnix_timing::readAndSplit(box.path("appdata") + "/VLXSupport/physicaldata.txt"); });
        EXPECT_EQ(lines, n);
        return a;
    };
    const auto a = searchTime(240'000);
    EXPECT_TRUE(a.within()) << a;

    // The answer is built in proportion to its size: what the search asks of
    // the allocator is at most 32 times the answer's bytes (7 here), where an
    // answer grown by a fixed step asks for the square of its size over the
    // step (150 times more, at a step of 64 KB).
    w->EditField1->setText(QString());
    const velarnix_test::AllocationCount count;
    w->physical("speed");
    const std::size_t answer = std::size_t(w->EditField1->Text().size()) * sizeof(QChar);
    EXPECT_TRUE(count.within("bytes asked for a search, against its answer's", answer, 32));
}

// ---- Terms whose pieces come again ----

// A piece that comes again adds nothing to what a smart term asks of a key,
// which only has to hold each piece somewhere: the records found, and their
// order, are those of the term with each piece once. Only the first line
// shows the term as it was given. A literal term is still matched whole.
TEST_F(PhysicalTest, APieceThatComesAgainFindsWhatItFindsOnce)
{
    const struct {
        const char *term, *once;
        bool finds;
    } cases[] = {
        {"moon moon", "moon", true},
        {"radius moon radius moon radius", "radius moon", true},
        {"mass mass moon", "mass moon", true},
        {"MOON moon Moon mOoN", "moon", true},
        {"  cerium   cerium  ", "cerium", true},
        {"light speed light speed speed", "light speed", true},
        {"e e e e e e e e", "e", true},
        {"moon xyzzy moon", "moon xyzzy", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term);
        QString expected = search(c.once, true);
        ASSERT_EQ(expected.isEmpty(), !c.finds);
        if (c.finds)
            expected.replace(1, qstrlen(c.once), c.term);
        EXPECT_EQ(search(c.term, true), expected);
    }
    EXPECT_EQ(records(search("moon moon", false)), std::vector<int>{});
    EXPECT_EQ(records(search("e e", false)), std::vector<int>{});
}

// A megabyte of one piece over and over, dropped with Smart on, costs about
// what a megabyte of letters as one piece does: a piece that comes again is
// not looked for again in every record (about twice, for the answer that
// the letters do not have). Looking for each of its half a million pieces in
// every record costs some 70 times as much.
TEST_F(PhysicalTest, APieceThatComesAgainCostsNothingMore)
{
    w->RadioButton5->setValue(true);
    QString pieces = QStringLiteral("e ").repeated(1 << 19);
    pieces.chop(1);
    const QString letters(pieces.size(), u'e');
    QString answer;
    const auto a = velarnix_timing::against(
        {"a megabyte of \"e e e\" against as many letters", 10.0},
        [&] {
            return velarnix_timing::sampleOnce([&] { box.services.clipboard.clear(); }, [&] { drop(*w, pieces); },
                                               [&] { answer = box.services.clipboard; });
        },
        [&] { return velarnix_timing::sampleOnce(nullptr, [&] { drop(*w, letters); }); });
    EXPECT_EQ(records(answer), records(search("e", true)));
    EXPECT_TRUE(answer.startsWith("\n" + pieces + ": "));
    EXPECT_TRUE(a.within()) << a;
}

// Nor does it hold memory for every piece: a search for eight megabytes of
// "e e e ..." holds little more than its answer, which begins with the term
// (twice the term, where a copy of every piece held some 30 times).
TEST_F(PhysicalTest, APieceThatComesAgainHoldsNoMoreMemory)
{
    QString term = QStringLiteral("e ").repeated(1 << 21);
    term.chop(1);
    const qsizetype termKb = term.size() * qsizetype(sizeof(QChar)) / 1024;
    ASSERT_TRUE(resetPeak()) << "the peak of the resident memory cannot be reset";
    const long before = peakKb();
    ASSERT_GT(before, 0);
    const QString found = search(term, true);
    const long held = peakKb() - before;
    EXPECT_TRUE(found.startsWith("\n" + term + ": "));
    EXPECT_LT(held, 4 * termKb) << held << " kB for a term of " << termKb << " kB";
}
