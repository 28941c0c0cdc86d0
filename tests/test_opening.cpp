// The main window's opening: the start-up block of the activity log, the
// saved settings restored, and the state the window is left in.
#include "datafixtures.h"
#include "peakmemory.h"
#include "platform/text.h"
#include "shell/preferences.h"

#include <QBuffer>
#include <QRegularExpression>
#include <bit>

using namespace vx;
using velarnix_test::OpeningTest;

namespace {

// Expected first line when convert.txt is absent. The cases below also expect it when the file
// exists but cannot be read; there the second line changes and this one stays the same.
const QString kConvertMissing1 = "Conversion Data from XML file not loaded";
const QString kConvertMissing2 =
    "A file called 'convert.txt' is missing from the folder 'VLXSupport' in your application Support/Data folder";
// First line for the physical-data file, compared character for character against the log, so its
// exact spelling is part of what is tested.
const QString kPhysicalMissing1 = "Physical Data fromXML file not loaded";
const QString kPhysicalMissing2 =
    "A file called 'physicaldata.txt' is missing from the folder 'VLXSupport' in your application Support/Data "
    "folder";

// Second line used in place of the "missing" one when the file exists but its contents cannot be
// loaded.
const QString kConvertUnreadable2 = "The file 'convert.txt' in the folder 'VLXSupport' in your application "
                                   "Support/Data folder could not be read";
const QString kPhysicalUnreadable2 = "The file 'physicaldata.txt' in the folder 'VLXSupport' in your application "
                                     "Support/Data folder could not be read";

// Gives these tests their own suite name over the shared OpeningTest fixture, whose helpers (open,
// logLines, dataFolder and the file writers) they call.
class OpeningBlockTest : public OpeningTest {};

} // namespace

// Both data files are present and no preferences file is written, so the log, the controls and the
// window size are those of a plain first start.
TEST_F(OpeningBlockTest, FirstStartWithBothDataFilesWritesTheBlockAndShrinksToTheTarget)
{
    writeBothDataFiles();
    Window1 &w = open();

    const QStringList log = logLines(w);
    // Asserting the count first keeps the indexed checks below in range; on failure the whole log
    // text is printed for diagnosis.
    ASSERT_EQ(log.size(), 6) << w.EditField2->Text().toStdString();
    EXPECT_EQ(log[0], "Startup: Date 7/15/09 Time 3:05 PM");
    // Only the shape of three dotted numbers is checked, so the test does not depend on which
    // version is built.
    EXPECT_TRUE(QRegularExpression("^Application Version:\\d+\\.\\d+\\.\\d+$").match(log[1]).hasMatch())
        << log[1].toStdString();
    EXPECT_EQ(log[2], "Initial State:");
    EXPECT_EQ(log[3], "Conversion Data from XML file loaded");
    EXPECT_EQ(log[4], "Physical Data is ready to be loaded from XML file when needed");
    EXPECT_EQ(log[5], "----begin---");
    // The text ends with the marker and its newline, so nothing is appended to the log after the
    // opening block.
    EXPECT_TRUE(w.EditField2->Text().endsWith("----begin---\n"));
    // A clean start raises no message box; the failure tests below use this same list to see the
    // loader's messages.
    EXPECT_TRUE(box.services.messages.isEmpty());

    // The window ends at the 64 by 96 target that the test name calls shrinking.
    EXPECT_EQ(w.Width(), 64);
    EXPECT_EQ(w.Height(), 96);
    EXPECT_EQ(w.wincon, 0);
    EXPECT_EQ(w.unt, " ");
    EXPECT_TRUE(w.acceptDrops());
    // PushButton5 through PushButton40, 36 buttons, are each expected to be enabled after opening.
    for (int n = 5; n <= 40; ++n)
        EXPECT_TRUE(w.control("PushButton" + QString::number(n))->isEnabled()) << n;
    EXPECT_EQ(w.placeit, "For maximum compatability all output  is in ASCII\n"
                         "That's what can be typed on your keyboard using only the shift key as a modifier\n");
    EXPECT_EQ(w.placeit2, "Because of this restriction subscripts are denoted by [ ], thus 'A subscriot 0' will be "
                          "written as A[0]. A superscript will be represented by '^', thus meter squared will be "
                          "m^2.");
    // The design states stand when there is no preferences file.
    EXPECT_TRUE(w.RadioButton2->Value());
    EXPECT_TRUE(w.RadioButton3->Value());
    EXPECT_TRUE(w.RadioButton5->Value());
    EXPECT_TRUE(w.normbutton->Value());
    EXPECT_TRUE(w.CheckBox1->Value());
    // Unlike the other design states checked here, CheckBox2 starts off; the Restore cases below
    // call it the clipboard box.
    EXPECT_FALSE(w.CheckBox2->Value());
}

// Covers three of the four combinations of present files; both present is the first test above.
TEST_F(OpeningBlockTest, ReportsEachMissingDataFile)
{
    struct Case {
        bool convert, physical;
        QStringList report;
    };
    // Each report lists the log from its fourth line on, after the startup, version and "Initial
    // State:" lines. The missing file's two lines and the present file's usual line come in file
    // order, convert first.
    const QList<Case> cases = {
        {false, false, {kConvertMissing1, kConvertMissing2, kPhysicalMissing1, kPhysicalMissing2}},
        {true, false, {"Conversion Data from XML file loaded", kPhysicalMissing1, kPhysicalMissing2}},
        {false, true,
         {kConvertMissing1, kConvertMissing2, "Physical Data is ready to be loaded from XML file when needed"}},
    };
    for (const Case &c : cases) {
        // Removing the whole folder lets each case start with only the files it writes, not those
        // of the case before.
        QDir(dataFolder()).removeRecursively();
        // Messages gathered by an earlier open would otherwise still be in the list compared
        // below.
        box.services.messages.clear();
        if (c.convert)
            writeConvert();
        if (c.physical)
            writePhysical();
        Window1 &w = open();
        const QStringList log = logLines(w);
        // The expected report is followed by the begin marker, so no other line may come between
        // them or after them.
        EXPECT_EQ(log.mid(3), c.report + QStringList{"----begin---"}) << c.convert << c.physical;
        // A missing conversion file is also announced by its loader; the
        // window opens all the same.
        EXPECT_EQ(box.services.messages,
                  c.convert ? QStringList() : QStringList{"FolderItem convert.txt does not exist! See startup log"});
        EXPECT_EQ(w.Width(), 64);
        EXPECT_EQ(w.unt, " ");
        // The physical fixture yields two rows in Listbox4; with its file absent the list stays
        // empty.
        EXPECT_EQ(w.Listbox4->ListCount(), c.physical ? 2 : 0);
        // Deleting the open window lets the next open() build a fresh one for the next case.
        delete Window1::existing();
    }
}

// Each case writes both good files and then replaces one of them with a file that exists but
// cannot be loaded.
TEST_F(OpeningBlockTest, ReportsADataFileThatIsThereButCannotBeRead)
{
    // A fixed byte string used as the whole file in the two binary cases.
    const QByteArray binary = QByteArray::fromHex("00ff1f8b0800fffe3c3f786d6c00c3a9");
    struct Case {
        const char *name;
        const char *file;
        QByteArray text; // a folder in the file's place when null
        QStringList report;
    };
    const QString loaded = "Conversion Data from XML file loaded";
    const QString ready = "Physical Data is ready to be loaded from XML file when needed";
    // A bad file gets the usual "not loaded" first line with the "could not be read" second line,
    // and the other file's normal line still follows, so one bad file does not stop the other from
    // loading. The empty-file case is only tried for convert.txt.
    const QList<Case> cases = {
        {"convert.txt truncated", "convert.txt", QByteArray(velarnix_test::kConvertFixture).left(300),
         {kConvertMissing1, kConvertUnreadable2, ready}},
        {"convert.txt binary", "convert.txt", binary, {kConvertMissing1, kConvertUnreadable2, ready}},
        {"convert.txt empty", "convert.txt", QByteArray(""), {kConvertMissing1, kConvertUnreadable2, ready}},
        {"convert.txt a folder", "convert.txt", QByteArray(), {kConvertMissing1, kConvertUnreadable2, ready}},
        {"physicaldata.txt truncated", "physicaldata.txt", QByteArray(velarnix_test::kPhysicalFixture).left(300),
         {loaded, kPhysicalMissing1, kPhysicalUnreadable2}},
        {"physicaldata.txt binary", "physicaldata.txt", binary, {loaded, kPhysicalMissing1, kPhysicalUnreadable2}},
        {"physicaldata.txt a folder", "physicaldata.txt", QByteArray(),
         {loaded, kPhysicalMissing1, kPhysicalUnreadable2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataFolder()).removeRecursively();
        box.services.messages.clear();
        // Both files are written first, so only the file named by the case is bad.
        writeBothDataFiles();
        const QString path = dataFolder() + "/" + c.file;
        // The good file is removed first so that a folder can take its path in the null-text
        // cases.
        QFile::remove(path);
        // QByteArray() is null and makes a folder, while QByteArray("") is empty but not null and
        // writes a zero-byte file.
        if (c.text.isNull())
            QDir().mkpath(path);
        else
            velarnix_test::writeBytes(path, c.text);
        Window1 &w = open();
        // Joining with " | " into one std::string makes a mismatch print both whole reports side
        // by side.
        EXPECT_EQ(logLines(w).mid(3).join(" | ").toStdString(),
                  (c.report + QStringList{"----begin---"}).join(" | ").toStdString());
        // The conversion loader also says so in its message box.
        const bool convert = QString(c.file) == "convert.txt";
        // Only a bad convert.txt raises a message box; a bad physicaldata.txt is reported in the
        // log alone.
        EXPECT_EQ(box.services.messages,
                  convert ? QStringList{"Error in reading XML file in Application Data"} : QStringList());
        EXPECT_EQ(w.Width(), 64);
        delete Window1::existing();
    }
}

namespace {

// One preferences record and everything the window should show after restoring it.
struct Restore {
    const char *name;
    QByteArray record;
    QStringList lines; // the log lines after "Initial State:"
    // radians, base 10, literal, scientific, purge, clipboard
    bool radians, base10, literal, scientific, purge, clipboard;
    int category, conversion; // rows of PopupMenu2 and popconvert
    int list1, list2;         // rows of Listbox1 and Listbox2
    // Expected value of the window's convertit after the restore, set by the chosen category and
    // conversion row.
    QString convertit;
};

// Sorted categories of the fixture: Angle, Length, Temperature, Volume.
const QList<Restore> &restoreCases()
{
    // A record has eight ";" fields: four pairs whose first part picks a radio button, two
    // check-box words, and two row indexes. Comparisons ignore case ("tRuE" counts as True), a
    // check-box field must be the word alone, and only settings that differ from the design states
    // add log lines. A ">>" line appears only for category rows above 0. For example "…;1;2"
    // selects Length and its third conversion, logging ">>Length" and giving convertit "*2.54".
    // With fewer than eight fields Listbox1 stays at -1, while a non-numeric index selects row 0.
    static const QList<Restore> cases = {
        {"every setting changed",
         "True,False;False,True;False,True;False,True;False;True;1;2",
         {"Chose radians", "Chose Base 10 log", "Chose literal search", "Chose Scientific  Math Mode",
          "Purge Pretty Dectivated", "Chose use clipboard for conversions.", ">>Length"},
         true, true, true, true, false, true, 1, 2, 1, 2, "*2.54"},
        {"the design states",
         "False,True;True,False;True,False;True,False;True;False;0;0",
         {},
         false, false, false, false, true, false, 0, 0, 0, 0, "*(0.0174533 )"},
        {"category row 2, conversion row 1",
         "False,True;True,False;True,False;True,False;True;False;2;1",
         {">>Temperature"},
         false, false, false, false, true, false, 2, 1, 2, 1, "NA"},
        {"True without a comma, and capitals",
         "True;TRUE,true;true,TRUE;tRuE;True;False;0;1",
         {"Chose radians"},
         true, false, false, false, true, false, 0, 1, 0, 1, "/(0.0174533 )"},
        {"the word after the comma is never read",
         "False,False;False,False;False,False;False,False;TRUE;false;0;0",
         {"Chose Base 10 log", "Chose literal search", "Chose Scientific  Math Mode"},
         false, true, true, true, true, false, 0, 0, 0, 0, "*(0.0174533 )"},
        {"a check-box field is compared whole",
         "False,True;True,False;True,False;True,False;True,False;True,False;0;0",
         {"Purge Pretty Dectivated"},
         false, false, false, false, false, false, 0, 0, 0, 0, "*(0.0174533 )"},
        {"five fields",
         "True,False;False,True;False,True;False,True;False",
         {"Chose radians", "Chose Base 10 log", "Chose literal search", "Chose Scientific  Math Mode",
          "Purge Pretty Dectivated"},
         true, true, true, true, false, false, 0, 0, -1, 0, "*(0.0174533 )"},
        {"two lines, the first one counts",
         "False,True;True,False;True,False;True,False;True;True;3;1\r\n"
         "True,False;False,True;False,True;False,True;False;False;1;1",
         {"Chose use clipboard for conversions.", ">>Volume"},
         false, false, false, false, true, true, 3, 1, 3, 1, "/3.785"},
        {"fields after the eighth are ignored",
         "False,True;True,False;True,False;True,False;True;False;1;1;True,False;junk",
         {">>Length"},
         false, false, false, false, true, false, 1, 1, 1, 1, "/0.3048"},
        {"an index that is no number selects row 0",
         "False,True;True,False;True,False;True,False;True;False;abc;x",
         {},
         false, false, false, false, true, false, 0, 0, 0, 0, "*(0.0174533 )"},
        {"indexes that name no row leave the choosers",
         "False,True;True,False;True,False;True,False;True;False;-1;7",
         {},
         false, false, false, false, true, false, 0, 0, -1, 0, "*(0.0174533 )"},
        {"a category past the last row and a fraction",
         "False,True;True,False;True,False;True,False;True;False;4;1.5",
         {},
         false, false, false, false, true, false, 0, 0, -1, 0, "*(0.0174533 )"},
        {"a good category with a conversion past its last row",
         "False,True;True,False;True,False;True,False;True;False;3;2",
         {">>Volume"},
         false, false, false, false, true, false, 3, 0, 3, 0, "*3.785"},
        {"empty pair fields leave their pairs",
         ";;;;False;True;0;0",
         {"Purge Pretty Dectivated", "Chose use clipboard for conversions."},
         false, false, false, false, false, true, 0, 0, 0, 0, "*(0.0174533 )"},
    };
    // Held in a function-local static, so the list is built once, on first use.
    return cases;
}

} // namespace

// Each case writes its record, opens a window and compares every restored control, then deletes
// the window before the next case.
TEST_F(OpeningBlockTest, RestoresThePreferencesRecordIntoTheControls)
{
    // The data files are written once; only the preferences file changes from case to case.
    writeBothDataFiles();
    for (const Restore &c : restoreCases()) {
        SCOPED_TRACE(c.name);
        writePreferences(c.record);
        Window1 &w = open();
        EXPECT_EQ(restoreLines(w), c.lines);

        // Each setting is checked on both buttons of its pair, so exactly one of the two must be
        // on.
        EXPECT_EQ(w.RadioButton1->Value(), c.radians);
        EXPECT_EQ(w.RadioButton2->Value(), !c.radians);
        EXPECT_EQ(w.RadioButton4->Value(), c.base10);
        EXPECT_EQ(w.RadioButton3->Value(), !c.base10);
        EXPECT_EQ(w.RadioButton6->Value(), c.literal);
        EXPECT_EQ(w.RadioButton5->Value(), !c.literal);
        EXPECT_EQ(w.scibutton1->Value(), c.scientific);
        EXPECT_EQ(w.normbutton->Value(), !c.scientific);
        EXPECT_EQ(w.CheckBox1->Value(), c.purge);
        EXPECT_EQ(w.CheckBox2->Value(), c.clipboard);
        EXPECT_EQ(w.PopupMenu2->ListIndex(), c.category);
        EXPECT_EQ(w.popconvert->ListIndex(), c.conversion);
        EXPECT_EQ(w.Listbox1->ListIndex(), c.list1);
        EXPECT_EQ(w.Listbox2->ListIndex(), c.list2);
        EXPECT_EQ(w.convertit, c.convertit);
        // Whatever the record says, the window ends as the target.
        EXPECT_EQ(w.Width(), 64);
        EXPECT_EQ(w.Height(), 96);
        EXPECT_EQ(w.wincon, 0);
        EXPECT_EQ(w.unt, " ");
        EXPECT_EQ(logLines(w).last(), "----begin---");
        delete Window1::existing();
    }
}

// With the conversion file absent, a category row can still be chosen, but there is no conversion
// list to fill.
TEST_F(OpeningBlockTest, RestoresWithoutTheConversionFile)
{
    // The choosers keep their empty layout rows; no ">>" line is written, and
    // the window opens.
    writePhysical();
    // Only the first pair's first part means a change from the design state (radians); in the
    // other three pairs a first part of True keeps the design button.
    writePreferences("True,False;True,False;True,False;True,False;True;False;1;0");
    Window1 &w = open();
    EXPECT_EQ(restoreLines(w), QStringList{"Chose radians"});
    // Category row 1 is still selected even though no category names were loaded.
    EXPECT_EQ(w.PopupMenu2->ListIndex(), 1);
    EXPECT_EQ(w.popconvert->ListCount(), 0);
    EXPECT_TRUE(w.convertit.isEmpty());
    EXPECT_EQ(w.Width(), 64);
}

// Settings changed through the controls and saved by a button must be the ones the next opening
// restores.
TEST_F(OpeningBlockTest, SavedSettingsComeBackAtTheNextStart)
{
    writeBothDataFiles();
    {
        Window1 &w = open();
        w.RadioButton1->setValue(true);
        w.RadioButton4->setValue(true);
        w.RadioButton6->setValue(true);
        w.scibutton1->setValue(true);
        w.CheckBox1->setValue(false);
        w.CheckBox2->setValue(true);
        w.Listbox1->CellClick(3, 0, 1, 1); // Volume, as a click on the Convert page
        w.Listbox2->CellClick(1, 0, 1, 1); // liter->gallon
        // PushButton42 saves the settings. The file then holds one record and no line ending, with
        // the Volume category row 3 and conversion row 1 taken from the two clicks.
        w.PushButton42->Push();
        EXPECT_EQ(logLines(w).last(), "--Preferences Saved");
        EXPECT_EQ(velarnix_test::readBytes(preferencesFile()),
                  "True,False;False,True;False,True;False,True;False;True;3;1");
        delete Window1::existing();
    }
    // A new window opened over the file just saved must show every setting changed above.
    Window1 &w = open();
    EXPECT_TRUE(w.RadioButton1->Value());
    EXPECT_TRUE(w.RadioButton4->Value());
    EXPECT_TRUE(w.RadioButton6->Value());
    EXPECT_TRUE(w.scibutton1->Value());
    EXPECT_FALSE(w.CheckBox1->Value());
    EXPECT_TRUE(w.CheckBox2->Value());
    EXPECT_EQ(w.PopupMenu2->Text(), "Volume");
    EXPECT_EQ(w.Listbox1->ListIndex(), 3);
    EXPECT_EQ(w.popconvert->Text(), "liter->gallon");
    EXPECT_EQ(w.Listbox2->ListIndex(), 1);
    // Volume's second conversion gives "/3.785", the same value as in the two-line restore case.
    EXPECT_EQ(w.convertit, "/3.785");
}

namespace {

// A record that changes every setting, and what may stand behind it on its
// line or after it: long stretches of text that the record's rules ignore.
const QByteArray kRecord = "True,False;False,True;False,True;False,True;False;True;3;1";
// One tail to put after kRecord, named for the trace output.
struct LongTail {
    const char *name;
    QByteArray bytes; // after kRecord
};
// Shifting by 20 turns mebibytes into bytes, so 8 gives 8388608 bytes of tail.
QList<LongTail> longTails(qsizetype megabytes)
{
    const qsizetype n = megabytes << 20;
    return {
        {"megabytes of \";\"", QByteArray(n, ';')},
        {"a ninth field of megabytes, no line end", ";" + QByteArray(n, 'x')},
        {"megabytes of \";\" and then a second line", QByteArray(n, ';') + "\r\nFalse,True;True,False;0;0"},
        {"a line end, then megabytes", "\n" + QByteArray(n, ';')},
    };
}

} // namespace

// Whatever follows the eighth field, however long, the settings are those of
// the record alone.
TEST_F(OpeningBlockTest, ALongTailBehindTheRecordChangesNothing)
{
    // The record alone is read first to get the lines and settings that every long tail is
    // compared against.
    writeBothDataFiles();
    writePreferences(kRecord);
    QStringList lines;
    QString settings;
    {
        Window1 &w = open();
        lines = restoreLines(w);
        // compose builds a record from the window's controls. It must equal kRecord before the
        // comparisons below can show that a tail changed nothing.
        settings = preferences::compose(w);
        delete Window1::existing();
    }
    ASSERT_EQ(settings, QString(kRecord));
    // Eight-mebibyte tails are enough to show the settings are unchanged without making each
    // opening slow.
    for (const LongTail &t : longTails(8)) {
        SCOPED_TRACE(t.name);
        writePreferences(kRecord + t.bytes);
        Window1 &w = open();
        EXPECT_EQ(restoreLines(w), lines);
        EXPECT_EQ(preferences::compose(w), settings);
        EXPECT_EQ(w.convertit, "/3.785");
        delete Window1::existing();
    }
}

// The record is read no further than its eighth field or its line end: a
// block or so, not the megabytes behind.
TEST(PreferencesRecord, IsReadNoFurtherThanItsEighthField)
{
    // Each case gives the file bytes and the record readRecord must return from them.
    struct Case {
        QString name;
        QByteArray file;
        QByteArray record;
    };
    QList<Case> cases;
    // With 64-mebibyte tails, the expected record is kRecord alone; the run of ";" after the
    // eighth field is not kept.
    for (const LongTail &t : longTails(64))
        cases.append({t.name, kRecord + t.bytes, kRecord});
    const QByteArray five = "True,False;True,False;True,False;True,False;True";
    // A line end stops the record even when it has only five fields.
    cases.append({"five fields, a line end, then megabytes", five + "\r" + QByteArray(64 << 20, ';'), five});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QBuffer file;
        file.setData(c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(preferences::readRecord(file).toStdString(), c.record.toStdString());
        // A read position under 64 KiB shows that the reader stopped near the record and did not
        // read through the megabytes behind it.
        EXPECT_LT(file.pos(), 64 * 1024);
    }
    // A file that holds less than a record is read to its end.
    QBuffer shorter;
    shorter.setData("True,False;False");
    ASSERT_TRUE(shorter.open(QIODevice::ReadOnly));
    EXPECT_EQ(preferences::readRecord(shorter), "True,False;False");
}

namespace {

// What the restore makes of a field at a place of the record: for the four
// pairs whether the field is empty and whether its first part is "True", for
// the check boxes whether it is "True", for the choosers the number, bit for
// bit (its sign, and infinity, included).
QString ruleOf(int place, const QString &field)
{
    // Places 0 to 3 are the pairs; only the part before the first comma matters, and an empty
    // field is told apart because it leaves its pair as it was.
    if (place < 4)
        return field.isEmpty() ? "empty" : Same(NthField(field, ",", 1), "True") ? "first" : "second";
    // Places 4 and 5 are check boxes, on only when the whole field is True.
    if (place < 6)
        return Same(field, "True") ? "on" : "off";
    // The index is compared as the bit pattern of the double, in hex, so that -0 and 0, or two
    // infinities, differ exactly as their bits do, which comparing with == would not show.
    return QString::number(std::bit_cast<quint64>(Val(field)), 16);
}

QString readFrom(const QByteArray &bytes)
{
    // An in-memory device lets readRecord read the bytes as it would read the file.
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    return preferences::readRecord(file);
}

} // namespace

// A field is read no further than its rule needs, and means to the restore
// what the whole field means, however long it is.
TEST(PreferencesRecord, ALongFieldMeansWhatItMeansWhole)
{
    // Runs of 3000 bytes make each field longer than the 1500 characters a kept field may have.
    const QByteArray pad(3000, 'x');
    const QByteArray zeros(3000, '0');
    const QByteArray blanks(3000, ' ');
    struct Case {
        int place; // from 0
        QByteArray field;
    };
    // The cases put long runs before, inside and after the part each rule reads: leading blanks
    // and zeros, long fractions and exponents, and prefixed integers at place 7.
    const QList<Case> cases = {
        {0, "True," + pad},
        {0, "tRUE," + pad},
        {0, "True" + pad},
        {0, pad + ",True"},
        {0, "," + pad},
        {0, " True," + pad},
        {0, QByteArray(1000, '\xc3') + "True"},
        {3, "\xe2\x80\x8bTrue," + pad},
        {4, "True" + pad},
        {4, "True" + blanks},
        {5, pad},
        {6, blanks + "3"},
        {6, "\t" + blanks + "3;"},
        {6, zeros + "3"},
        {6, "-" + zeros},
        {6, "3." + zeros},
        {6, "3." + zeros + "1"},
        {6, "2." + QByteArray(900, '5') + pad},
        {6, "1" + zeros},
        {6, "1" + zeros + "e-3000"},
        {6, "0." + zeros + "5e3001"},
        {6, "0." + zeros + "5e+" + zeros + "3001x"},
        {6, "5e-" + zeros},
        {6, "5e" + pad},
        {6, "5e+" + blanks + "2"},
        {6, "+" + zeros + "2.5" + pad},
        {6, "." + blanks},
        {6, "-" + blanks + "3"},
        // Just past a halfway point between two doubles, far down the digits.
        {6, "9007199254740993" + zeros + "1"},
        {6, "9007199254740993" + zeros},
        {6, "1e" + zeros + "400"},
        {7, "&h" + zeros + "ff" + pad},
        {7, "&B" + QByteArray(3000, '1')},
        {7, "&o" + QByteArray(500, '7') + "8"},
        {7, "&x" + zeros + "1"},
        {7, blanks + "&" + blanks},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + ": " + c.field.left(40).toStdString() + "... (" +
                     std::to_string(c.field.size()) + " bytes)");
        // Each place before the tested one holds a pair, so the tested field lands at its own
        // index.
        QByteArrayList before(c.place, "True,False");
        // For place 2 this reads "True,False;True,False;" + field + "\r\nTrue"; the second line
        // must not be taken into the record.
        const QStringList fields = readFrom(before.join(';') + (c.place ? ";" : "") + c.field + "\r\nTrue").split(';');
        ASSERT_GT(fields.size(), c.place);
        // A field that runs to a ";" ends there.
        const QString whole = QString::fromUtf8(c.field.split(';').first());
        EXPECT_EQ(ruleOf(c.place, fields[c.place]), ruleOf(c.place, whole));
        // The kept field is shorter than the 3000-byte input yet means the same to its rule.
        EXPECT_LT(fields[c.place].size(), 1500);
    }
}

// A record with a field of many megabytes costs little memory to read: what
// is kept of the field, not the field, and every field means to the restore
// what it means whole.
TEST(PreferencesRecord, AHugeFieldIsNotHeld)
{
    // 32 MiB, that is 33554432 bytes, for the huge field.
    constexpr qsizetype size = 32 << 20;
    const QByteArrayList record = QByteArray("True,False;False,True;False,True;False,True;False;True;3;1").split(';');
    struct Case {
        const char *name;
        int place;      // of the huge field, from 0
        QByteArray huge;
        QByteArray same; // a short field that means what the huge one means whole
    };
    const QList<Case> cases = {
        {"a first field of letters", 0, QByteArray(size, 'x'), "x"},
        {"a first field of commas", 0, "True" + QByteArray(size, ','), "True,"},
        {"a number of megabytes", 6, QByteArray(size, '0') + "3", "3"},
    };
    // The first reset only checks that the platform can reset the peak; each case resets it again
    // just before its read.
    ASSERT_TRUE(velarnix_test::resetPeak()) << "the peak of the resident memory cannot be reset";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArrayList fields = record;
        fields[c.place] = c.huge;
        QBuffer file;
        file.setData(fields.join(';'));
        // Once the file is built, the expected field list swaps the huge field for its short
        // equivalent.
        fields[c.place] = c.same;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(velarnix_test::resetPeak());
        const long before = velarnix_test::peakKb();
        ASSERT_GT(before, 0);
        const QString read = preferences::readRecord(file);
        // The peak may rise by less than size/1024/8 KB, 4096 KB here, an eighth of the field's
        // own size.
        EXPECT_LT(velarnix_test::peakKb() - before, size / 1024 / 8);
        const QStringList kept = read.split(';');
        // The huge field must not add or lose a field, so the record still splits into eight.
        ASSERT_EQ(kept.size(), fields.size()) << read.left(200).toStdString();
        for (int place = 0; place < kept.size(); ++place) {
            SCOPED_TRACE("field " + std::to_string(place));
            EXPECT_EQ(ruleOf(place, kept[place]).toStdString(),
                      ruleOf(place, QString::fromUtf8(fields[place])).toStdString());
            EXPECT_LT(kept[place].size(), 1500);
        }
    }
}

// ---- The saved-formula file, read at the opening and written at closing ----

namespace {
// Uses a formula file in the application folder rather than the data folder.
class MemoryFileTest : public OpeningTest {
protected:
    QString memoryFile() { return appFolder() + "/VLmemory.txt"; }
};
} // namespace

TEST_F(MemoryFileTest, OpeningFillsTheListFromTheFile)
{
    struct Case {
        const char *name;
        QByteArray file;
        bool exists;
        QStringList rows;
    };
    // "no file" and "zero bytes" both give an empty list. \n, \r\n and \r all end a line, and a
    // final line ending adds no empty row.
    const QList<Case> cases = {
        {"no file", "", false, {}},
        {"three formulas", "a\nsin(x):3\nc\n", true, {"a", "sin(x):3", "c"}},
        {"an empty line between", "a\n\nb\n", true, {"a", "", "b"}},
        {"no line ending after the last", "a\nb", true, {"a", "b"}},
        {"other line endings", "a\r\nb\rc\r\n", true, {"a", "b", "c"}},
        {"zero bytes", "", true, {}},
        {"beyond ASCII", "2\xc3\x97" "3\n", true, {QString::fromUtf8("2\xc3\x97" "3")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(memoryFile());
        if (c.exists)
            velarnix_test::writeBytes(memoryFile(), c.file);
        Window1 &w = open();
        EXPECT_EQ(rows(w.Listbox3), c.rows);
        for (int r = 0; r < w.Listbox3->ListCount(); ++r) {
            // Each loaded row gets a checkable box in column 1 that starts unchecked.
            EXPECT_FALSE(w.Listbox3->CellCheck(r, 1));
            EXPECT_TRUE(w.Listbox3->item(r, 1)->flags() & Qt::ItemIsUserCheckable);
        }
        // The opening completes whatever the formula file holds.
        EXPECT_TRUE(logLines(w).contains("----begin---"));
        delete Window1::existing();
    }
}

// Closing writes each row followed by "\n", in list order.
TEST_F(MemoryFileTest, ClosingWritesTheListBack)
{
    velarnix_test::writeBytes(memoryFile(), "a\nb\nc\n");
    {
        Window1 &w = open();
        // Row 1 is "b"; the new row is added at the end.
        w.Listbox3->RemoveRow(1);
        w.Listbox3->AddRow("x^2:4");
        closeWindow();
    }
    EXPECT_EQ(velarnix_test::readBytes(memoryFile()), "a\nc\nx^2:4\n");

    // Every formula deleted: the file is emptied, so none of them comes back.
    {
        Window1 &w = open();
        EXPECT_EQ(rows(w.Listbox3), (QStringList{"a", "c", "x^2:4"}));
        w.Listbox3->DeleteAllRows();
        closeWindow();
    }
    // After every row is deleted, the file is kept and overwritten with zero bytes rather than
    // removed.
    EXPECT_TRUE(QFileInfo::exists(memoryFile()));
    EXPECT_EQ(velarnix_test::readBytes(memoryFile()), QByteArray());
}

// With no file at opening and no rows at closing, nothing is written.
TEST_F(MemoryFileTest, ClosingWithoutFormulasMakesNoFile)
{
    open();
    closeWindow();
    EXPECT_FALSE(QFileInfo::exists(memoryFile()));
}

TEST_F(MemoryFileTest, AnUnreadableFileIsNotReplacedAtClosing)
{
    // A folder where the file should be cannot be read as formulas; closing
    // must not put the list's rows in its place.
    QDir().mkpath(memoryFile());
    // The folder yields no rows, and the opening goes on.
    Window1 &w = open();
    EXPECT_EQ(w.Listbox3->ListCount(), 0);
    w.Listbox3->AddRow("1+1");
    closeWindow();
    // The folder still stands after closing, so the added row was not written in its place.
    EXPECT_TRUE(QFileInfo(memoryFile()).isDir());
}
