// The Settings page's log lines, "Save Preferences", and the Log page's "Save".
#include "datafixtures.h"
#include "filesizelimit.h"

using namespace vx;
using velarnix_test::OpeningTest;
using velarnix_test::readBytes;

namespace {

class SettingsTest : public OpeningTest {
protected:
    // The lines the log gained since `before` lines were in it.
    static QStringList newLines(const Window1 &w, qsizetype before) { return logLines(w).mid(before); }
};

} // namespace

TEST_F(SettingsTest, EveryChangeOfASettingIsLogged)
{
    writeBothDataFiles();
    Window1 &w = open();
    struct Step {
        std::function<void()> act;
        QStringList lines;
    };
    const QList<Step> steps = {
        {[&] { w.RadioButton1->click(); }, {"Chose radians"}},
        {[&] { w.RadioButton2->click(); }, {"Chose degrees"}},
        {[&] { w.RadioButton2->click(); }, {}}, // already on: nothing
        {[&] { w.RadioButton4->click(); }, {"Chose Base 10 log"}},
        {[&] { w.RadioButton3->click(); }, {"Chose Base e log"}},
        {[&] { w.RadioButton6->click(); }, {"Chose literal search"}},
        {[&] { w.RadioButton5->click(); }, {"Chose Smart Search"}},
        {[&] { w.scibutton1->click(); }, {"Chose Scientific  Math Mode"}},
        {[&] { w.normbutton->click(); }, {"Chose Normal Math Mode"}},
        {[&] { w.CheckBox1->click(); }, {"Purge Pretty Dectivated"}},
        {[&] { w.CheckBox1->click(); }, {"PurgePretty Activated"}},
        {[&] {
             w.CheckBox2->click();
             w.CheckBox2->click();
         },
         {"Chose use clipboard for conversions.", "Chose do not use clipboard for conversions."}},
    };
    for (int i = 0; i < steps.size(); ++i) {
        const qsizetype before = logLines(w).size();
        steps[i].act();
        EXPECT_EQ(newLines(w, before), steps[i].lines) << "step " << i;
    }
}

TEST_F(SettingsTest, SavePreferencesWritesOneRecord)
{
    writeBothDataFiles();
    Window1 &w = open();
    // At a first start: the design states and the first rows.
    w.PushButton42->Push();
    EXPECT_EQ(readBytes(preferencesFile()), "False,True;True,False;True,False;True,False;True;False;0;0");

    w.scibutton1->setValue(true);
    w.PopupMenu2->setListIndex(2);
    const qsizetype before = logLines(w).size();
    w.PushButton42->Push();
    w.PushButton42->Push();
    EXPECT_EQ(newLines(w, before), (QStringList{"--Preferences Saved", "--Preferences Saved"}));
    // One record, no line ending, ending with the last index.
    EXPECT_EQ(readBytes(preferencesFile()), "False,True;True,False;True,False;False,True;True;False;2;0");
}

TEST_F(SettingsTest, AChooserWithoutARowSavesMinusOne)
{
    // Without convert.txt the category chooser has its empty rows but none
    // chosen, and the conversion chooser none at all.
    writePhysical();
    Window1 &w = open();
    w.PushButton42->Push();
    EXPECT_EQ(readBytes(preferencesFile()), "False,True;True,False;True,False;True,False;True;False;-1;-1");
}

TEST_F(SettingsTest, SavePreferencesMakesAMissingPreferencesFolder)
{
    const QString prefs = box.dir.path() + "/new-user/.config";
    vx::folders::setOverride(vx::folders::Kind::Preferences, prefs);
    writeBothDataFiles();
    Window1 &w = open();
    w.PushButton42->Push();
    EXPECT_EQ(logLines(w).last(), "--Preferences Saved");
    EXPECT_EQ(readBytes(prefs + "/VLXPreferences"), "False,True;True,False;True,False;True,False;True;False;0;0");
}

TEST_F(SettingsTest, AFailedSaveSaysSoAndKeepsThePreviousFile)
{
    writeBothDataFiles();
    Window1 &w = open();
    // The preferences file's place is taken by a folder: it cannot be written.
    QDir().mkpath(preferencesFile());
    w.PushButton42->Push();
    const QString last = logLines(w).last();
    EXPECT_TRUE(last.startsWith("--Preferences could not be saved to " + preferencesFile() + ": "))
        << last.toStdString();
    EXPECT_FALSE(w.EditField2->Text().contains("--Preferences Saved"));
    EXPECT_TRUE(QFileInfo(preferencesFile()).isDir());

    // A preferences folder that cannot be made (a file stands in its way).
    QDir(preferencesFile()).removeRecursively();
    velarnix_test::writeBytes(preferencesFile(), "True,False;True,False;True,False;True,False;True;True;1;1");
    const QString blocked = preferencesFile() + "/sub";
    vx::folders::setOverride(vx::folders::Kind::Preferences, blocked);
    w.PushButton42->Push();
    EXPECT_TRUE(logLines(w).last().startsWith("--Preferences could not be saved to " + blocked + "/VLXPreferences: "));
    EXPECT_EQ(readBytes(preferencesFile()), "True,False;True,False;True,False;True,False;True;True;1;1");
}

// ---- The Log page's "Save" ----

TEST_F(SettingsTest, SaveAppendsTheWholeLogToTheDaysFile)
{
    writeBothDataFiles();
    Window1 &w = open();
    const QString file = appFolder() + "/VLLog7-15-09.txt";
    const QString startup = w.EditField2->Text();

    w.PushButton3->Push();
    EXPECT_EQ(logLines(w).last(), "--Log Saved at 3:05 PM");
    const QByteArray first = (startup + "--Log Saved at 3:05 PM\n").toUtf8();
    EXPECT_EQ(readBytes(file), first);

    // A second save the same day appends the whole log again.
    velarnix_test::g_fixedNow = QDateTime(QDate(2009, 7, 15), QTime(0, 30));
    w.CheckBox2->setValue(true);
    w.PushButton3->Push();
    EXPECT_EQ(logLines(w).last(), "--Log Saved at 12:30 AM");
    const QByteArray second = (w.EditField2->Text()).toUtf8();
    EXPECT_EQ(readBytes(file), first + second);
    EXPECT_TRUE(second.endsWith("Chose use clipboard for conversions.\n--Log Saved at 12:30 AM\n"));

    // Another day starts its own file and leaves the first alone.
    velarnix_test::g_fixedNow = QDateTime(QDate(2009, 12, 31), QTime(23, 59));
    w.PushButton3->Push();
    EXPECT_EQ(logLines(w).last(), "--Log Saved at 11:59 PM");
    EXPECT_EQ(readBytes(appFolder() + "/VLLog12-31-09.txt"), w.EditField2->Text().toUtf8());
    EXPECT_EQ(readBytes(file), first + second);
}

// "Save" writes the log as it was appended, whether or not it has been shown.
TEST_F(SettingsTest, SaveWritesTheSameBytesBeforeAndAfterTheLogIsShown)
{
    writeBothDataFiles();
    Window1 &w = open();
    const QStringList entries = {
        QStringLiteral("Entered: 1\u00a0000 ft"), QStringLiteral("Entered: a\u2028b"),
        QStringLiteral("Entered: a\u2029b"),      QStringLiteral("Output:\n\tmoon: Moon mass = 7.35e22 kg\t(3-19)"),
        QStringLiteral("Entered: \ufdd0x\ufdd1"),
    };
    for (const QString &e : entries)
        w.EditField2->AppendText(e + "\n");
    const QString file = appFolder() + "/VLLog7-15-09.txt";

    w.PushButton3->Push();
    const QByteArray unshown = readBytes(file);
    EXPECT_EQ(unshown, w.EditField2->Text().toUtf8());
    for (const QString &e : entries)
        EXPECT_TRUE(unshown.contains("\n" + e.toUtf8() + "\n")) << e.toStdString();

    // The same log on screen: the Log page of the expanded window.
    w.show();
    w.ImageWell1_MouseDown(5, 5);
    w.TabPanel1->setValue(2);
    ASSERT_TRUE(w.EditField2->isOnScreen());
    ASSERT_FALSE(w.EditField2->document()->isEmpty());
    QFile::remove(file);
    w.PushButton3->Push();
    const QByteArray shown = readBytes(file);
    EXPECT_TRUE(shown.startsWith(unshown));
    EXPECT_EQ(shown, w.EditField2->Text().toUtf8());
}

TEST_F(SettingsTest, AFailedSaveIsLoggedWithTheFilesPath)
{
    writeBothDataFiles();
    Window1 &w = open();
    // The program's folder is a file here, so nothing can be written in it.
    const QString notAFolder = appFolder() + "/plain";
    velarnix_test::writeBytes(notAFolder, "x");
    vx::folders::setOverride(vx::folders::Kind::ApplicationFolder, notAFolder);
    const QString before = w.EditField2->Text();
    w.PushButton3->Push();
    const QString added = w.EditField2->Text().mid(before.size());
    EXPECT_TRUE(added.startsWith("--Log could not be saved to " + notAFolder + "/VLLog7-15-09.txt: "))
        << added.toStdString();
    EXPECT_TRUE(added.endsWith("\n"));
    EXPECT_EQ(added.count('\n'), 1);
    EXPECT_FALSE(w.EditField2->Text().contains("--Log Saved at"));
}

TEST_F(SettingsTest, AnUnreadableDaysFileIsNotOverwritten)
{
    writeBothDataFiles();
    Window1 &w = open();
    // Appending means reading what is there first; a day's "file" that is a
    // folder cannot be read, and must not be replaced.
    QDir().mkpath(appFolder() + "/VLLog7-15-09.txt/inside");
    w.PushButton3->Push();
    EXPECT_TRUE(logLines(w).last().startsWith("--Log could not be saved to " + appFolder() + "/VLLog7-15-09.txt: "));
    EXPECT_TRUE(QFileInfo::exists(appFolder() + "/VLLog7-15-09.txt/inside"));
}

// A full disk takes part of a file and still lets it be renamed into place
// unless the write is checked to the end: neither save may report success,
// and the file saved before stays as it was.
TEST_F(SettingsTest, AFullDiskIsReportedAndLeavesTheSavedFilesAlone)
{
    writeBothDataFiles();
    Window1 &w = open();
    const QString log = appFolder() + "/VLLog7-15-09.txt";
    velarnix_test::writeBytes(log, "saved before\n");
    velarnix_test::writeBytes(preferencesFile(), "True,False;True,False;True,False;True,False;True;True;1;1");
    {
        velarnix_test::FileSizeLimit full(16);
        w.PushButton3->Push();
        const QString saveLine = logLines(w).last();
        w.PushButton42->Push();
        EXPECT_TRUE(saveLine.startsWith("--Log could not be saved to " + log + ": ")) << saveLine.toStdString();
        EXPECT_TRUE(logLines(w).last().startsWith("--Preferences could not be saved to " + preferencesFile() + ": "))
            << logLines(w).last().toStdString();
    }
    EXPECT_EQ(readBytes(log), "saved before\n");
    EXPECT_EQ(readBytes(preferencesFile()), "True,False;True,False;True,False;True,False;True;True;1;1");
    EXPECT_FALSE(w.EditField2->Text().contains("--Log Saved at"));
    EXPECT_FALSE(w.EditField2->Text().contains("--Preferences Saved"));
}
