// The saved-formula memory: "m", "mr", the list's click and "Delete", and the
// file VLmemory.txt they keep, read back with the user's own bytes.
#include "datafixtures.h"
#include "filesizelimit.h"
#include "permissions.h"
#include "window_harness.h"

#include <QFileInfo>
#include <functional>

using namespace vx;
using velarnix_test::FileSizeLimit;
using velarnix_test::OpeningTest;
using velarnix_test::readBytes;
using velarnix_test::writeBytes;

namespace {

class MemoryTest : public OpeningTest {
protected:
    // The base SetUp runs before writeBothDataFiles, so every test here starts with the same data
    // files in place before any window is opened.
    void SetUp() override
    {
        OpeningTest::SetUp();
        writeBothDataFiles();
    }
    QString memoryFile() { return appFolder() + "/VLmemory.txt"; }
    // The bytes are written before open() because the window reads VLmemory.txt while it opens;
    // writing them after the opening would leave the list built from the old file.
    Window1 &openWith(const QByteArray &file)
    {
        writeBytes(memoryFile(), file);
        return open();
    }
    // Saves through the "m" button, PushButton33. The text goes into EditField4 first because the
    // save takes whatever the field holds at the push.
    void m(Window1 &w, const QString &formula)
    {
        w.EditField4->setText(formula);
        w.PushButton33->Push();
    }
    // Presses "mr", PushButton34, and returns the field. When recall only shows a message, the
    // field keeps its earlier text, so the caller sees that text unchanged.
    QString mr(Window1 &w)
    {
        w.PushButton34->Push();
        return w.EditField4->Text();
    }
    // Ticks column 1 of Listbox3, the check-box column, for each given row. Nothing is deleted
    // until PushButton46 is pressed.
    void check(Window1 &w, std::initializer_list<int> rows)
    {
        for (int r : rows)
            w.Listbox3->setCellCheck(r, 1, true);
    }
    // Only closes the window; the next open() builds a fresh one. The tests rely on the close
    // writing the list back to the file.
    void reopen() { closeWindow(); }
};

// With no memory file, recall shows one message, leaves the typed text and formnumber 1 as they
// were, and does not create the file.
TEST_F(MemoryTest, RecallWithoutAFileSaysNothingInMemory)
{
    Window1 &w = open();
    w.EditField4->setText("1+1");
    w.PushButton34->Push();
    EXPECT_EQ(box.services.messages, QStringList{"Nothing In Memory"});
    EXPECT_EQ(w.EditField4->Text(), "1+1");
    EXPECT_EQ(w.formnumber, 1);
    EXPECT_FALSE(QFileInfo::exists(memoryFile()));
}

TEST_F(MemoryTest, RecallCyclesThroughTheSavedFormulas)
{
    struct Case {
        const char *name;
        QByteArray file;
        QStringList shown;
    };
    // Each "shown" list is what successive "mr" presses return. Empty lines are skipped: for
    // "a\n\nb\n" the presses give a, b, then wrap to a. A file with no formulas returns "" with no
    // message, unlike a missing file. CR LF ends are stripped from the shown text.
    const QList<Case> cases = {
        {"three formulas", "a\nb\nc\n", {"a", "b", "c", "a", "b"}},
        {"an empty line among them", "a\n\nb\n", {"a", "b", "a", "b"}},
        {"an empty first line", "\nb\nc\n", {"b", "c", "b"}},
        {"zero bytes", "", {"", ""}},
        {"empty lines only", "\n\n", {"", ""}},
        {"CR LF line ends", "a\r\nb\r\n", {"a", "b", "a"}},
        {"no line end after the last", "a\nsin(x):3", {"a", "sin(x):3", "a"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own window and deletes it at the end, so formnumber starts again at
        // 1 and the next case reads its own file.
        Window1 &w = openWith(c.file);
        // "before" is set so that a press returning "" proves the field was overwritten rather
        // than left alone.
        w.EditField4->setText("before");
        QStringList shown;
        for (qsizetype i = 0; i < c.shown.size(); ++i)
            shown << mr(w);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(box.services.messages.isEmpty());
        delete Window1::existing();
    }
}

// Recall reads the file again at each press, so a line appended by "m" joins the cycle at once.
// After one recall formnumber is 2, and the later presses give b, c, then wrap to a.
TEST_F(MemoryTest, RecallReadsTheFileAtEveryPress)
{
    Window1 &w = openWith("a\nb\n");
    EXPECT_EQ(mr(w), "a");
    m(w, "c");
    EXPECT_EQ(w.formnumber, 2); // saving does not move the cycle
    EXPECT_EQ(mr(w), "b");
    EXPECT_EQ(mr(w), "c");
    EXPECT_EQ(mr(w), "a");
    // Each run starts again at the first formula.
    reopen();
    // A new window starts again at formnumber 1, whatever the previous one reached.
    Window1 &again = open();
    EXPECT_EQ(again.formnumber, 1);
    EXPECT_EQ(mr(again), "a");
}

TEST_F(MemoryTest, SaveAppendsALineAndARow)
{
    struct Case {
        const char *name;
        bool exists;
        QByteArray before;
        QString field;
        QByteArray after;
        QStringList rows;
    };
    // "after" is the exact file. Line breaks inside the field become spaces, so "x+1\ny+2\n" is
    // stored as "x+1 y+2 ", with the trailing break turned into a trailing space. A last line
    // without its end gets "\n" before the new formula, while the existing CR LF stays. A
    // zero-byte file simply gains "c\n".
    const QList<Case> cases = {
        {"no file yet", false, "", "(2+3)*4", "(2+3)*4\n", {"(2+3)*4"}},
        {"after the others", true, "a\n", "x^2:3", "a\nx^2:3\n", {"a", "x^2:3"}},
        {"the same text twice", true, "a\n", "a", "a\na\n", {"a", "a"}},
        {"an empty field", true, "a\n", "", "a\n\n", {"a", ""}},
        {"a formula of several lines", true, "a\n", "x+1\ny+2\n", "a\nx+1 y+2 \n", {"a", "x+1 y+2 "}},
        {"a last line without its end", true, "a\r\nb", "c", "a\r\nb\nc\n", {"a", "b", "c"}},
        {"a file of zero bytes", true, "", "c", "c\n", {"c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed so that the "no file yet" case really starts without one, and no
        // case inherits the previous case's bytes.
        QFile::remove(memoryFile());
        Window1 &w = c.exists ? openWith(c.before) : open();
        m(w, c.field);
        EXPECT_EQ(readBytes(memoryFile()), c.after);
        EXPECT_EQ(rows(w.Listbox3), c.rows);
        // The row added by a save starts with its check box clear, so a later Delete leaves it
        // alone.
        EXPECT_FALSE(w.Listbox3->CellCheck(w.Listbox3->ListCount() - 1, 1));
        // The field is expected to keep the saved text, with only CR LF turned into LF. None of
        // these cases holds CR LF, so each expects exactly c.field.
        EXPECT_EQ(w.EditField4->Text(), QString(c.field).replace("\r\n", "\n"));
        EXPECT_TRUE(box.services.messages.isEmpty());
        // The list written back at quitting agrees with the file.
        reopen();
        EXPECT_EQ(readBytes(memoryFile()), c.after);
    }
}

// The file becomes "a\n\nb\n". Because recall skips the empty line, the presses give a, b, a, and
// b stays reachable.
TEST_F(MemoryTest, AnEmptySavedFormulaDoesNotHideTheLaterOnes)
{
    Window1 &w = openWith("a\n");
    m(w, "");
    m(w, "b");
    EXPECT_EQ(mr(w), "a");
    EXPECT_EQ(mr(w), "b");
    EXPECT_EQ(mr(w), "a");
}

TEST_F(MemoryTest, ClickOnAFormulaRecallsIt)
{
    Window1 &w = openWith("a\nsqrt(x):9\n");
    w.EditField4->setText("typed");
    // The arguments are row, column and two coordinates. A click in column 1 leaves the field as
    // typed; only column 0 recalls the row's formula. Each call returns false.
    EXPECT_FALSE(w.Listbox3_CellClick(1, 1, 3, 3)); // the check-box column
    EXPECT_EQ(w.EditField4->Text(), "typed");
    EXPECT_FALSE(w.Listbox3_CellClick(1, 0, 3, 3));
    EXPECT_EQ(w.EditField4->Text(), "sqrt(x):9");
    EXPECT_FALSE(w.Listbox3_CellClick(0, 0, 3, 3));
    EXPECT_EQ(w.EditField4->Text(), "a");
}

TEST_F(MemoryTest, DeleteRemovesTheCheckedRowsFromListAndFile)
{
    struct Case {
        const char *name;
        std::initializer_list<int> checked;
        QStringList rows;
        QByteArray file;
    };
    // Delete rewrites the file without the checked rows and keeps the others in order. Checking
    // every row leaves a file of zero bytes, not a missing one.
    const QList<Case> cases = {
        {"none checked", {}, {"a", "b", "c", "d"}, "a\nb\nc\nd\n"},
        {"two next to each other", {1, 2}, {"a", "d"}, "a\nd\n"},
        {"first and last", {0, 3}, {"b", "c"}, "b\nc\n"},
        {"every one", {0, 1, 2, 3}, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Window1 &w = openWith("a\nb\nc\nd\n");
        // Rows are ticked before the push because Delete acts only on rows whose check box is set
        // when it runs.
        check(w, c.checked);
        w.PushButton46->Push();
        EXPECT_EQ(rows(w.Listbox3), c.rows);
        EXPECT_EQ(readBytes(memoryFile()), c.file);
        EXPECT_TRUE(box.services.messages.isEmpty());
        // "mr" never brings back a deleted formula.
        for (const QString &row : c.rows)
            EXPECT_EQ(mr(w), row);
        // Quitting keeps the file as the list left it.
        reopen();
        EXPECT_EQ(readBytes(memoryFile()), c.file);
    }
}

// Delete on an empty list shows one message and creates no file.
TEST_F(MemoryTest, DeleteOnAnEmptyListSaysThereIsNothing)
{
    Window1 &w = open();
    w.PushButton46->Push();
    EXPECT_EQ(box.services.messages, QStringList{"There are no items to delete"});
    EXPECT_FALSE(QFileInfo::exists(memoryFile()));
}

// ---- The file kept byte for byte ----

TEST_F(MemoryTest, ARunWithoutChangesLeavesTheFileAsItWas)
{
    struct Case {
        const char *name;
        QByteArray file;
    };
    // Each case is written and must come back byte for byte after a run that changes nothing. The
    // random-bytes case passes its length, 8, explicitly because a QByteArray built from a plain
    // char pointer would stop at the embedded zero byte.
    const QList<Case> cases = {
        {"Latin-1", "caf\xe9\n2*3\n"},
        {"CR LF line ends", "a\r\nb\r\n"},
        {"Latin-1 with CR LF", "caf\xe9\r\n\xb5*2\r\n"},
        {"mixed line ends", "a\rb\r\nc\n"},
        {"random bytes", QByteArray("\xff\xfe\x00x\r\n\x80\xc3", 8)},
        {"no line end after the last", "a\nb"},
        {"zero bytes", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Window1 &w = openWith(c.file);
        // A recall, a click on a row and a tick without Delete are all done here. None of them
        // counts as a change, so the close still writes back the same bytes.
        mr(w);
        w.Listbox3_CellClick(0, 0, 1, 1);
        check(w, {0});
        reopen();
        EXPECT_EQ(readBytes(memoryFile()), c.file);
    }
}

TEST_F(MemoryTest, RowsFromTheFileAreWrittenBackWithTheirOwnBytes)
{
    // Row 1 is deleted, the other rows keep their Latin-1 bytes and their CR LF ends, and a new
    // formula given as UTF-8 is stored as those same UTF-8 bytes followed by a plain "\n".
    Window1 &w = openWith("caf\xe9\r\nx\r\n\xb5*2\r\n");
    check(w, {1});
    w.PushButton46->Push();
    EXPECT_EQ(readBytes(memoryFile()), "caf\xe9\r\n\xb5*2\r\n");
    m(w, QString::fromUtf8("2\xc3\x97" "3"));
    EXPECT_EQ(readBytes(memoryFile()), "caf\xe9\r\n\xb5*2\r\n2\xc3\x97" "3\n");
    reopen();
    EXPECT_EQ(readBytes(memoryFile()), "caf\xe9\r\n\xb5*2\r\n2\xc3\x97" "3\n");
}

// ---- Writes that fail ----

TEST_F(MemoryTest, AFolderThatCannotBeWrittenTakesNoFormula)
{
    // The application folder lies under a regular file: no one, root
    // included, can make a file there.
    writeBytes(box.path("blocked") + "/plain", "not a folder");
    // The application folder is redirected to a path below a regular file, so no file can be
    // created in it.
    const QString folder = box.path("blocked") + "/plain/app";
    folders::setOverride(folders::Kind::ApplicationFolder, folder);
    Window1 &w = open();
    m(w, "1+1");
    // When the save fails, no row is added, so the list never shows a formula that the file lacks.
    EXPECT_EQ(w.Listbox3->ListCount(), 0);
    ASSERT_EQ(box.services.messages.size(), 1);
    EXPECT_TRUE(box.services.messages[0].startsWith(folder + "/VLmemory.txt could not be written: "))
        << box.services.messages[0].toStdString();
    // The message must be longer than its fixed prefix, so some reason always follows the colon.
    EXPECT_GT(box.services.messages[0].size(), (folder + "/VLmemory.txt could not be written: ").size());
    // The failing save does not create the folder it could not write into.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(MemoryTest, AFullDiskChangesNoFileAndNoRow)
{
    const QByteArray file = "a\nb\nc\n";
    Window1 &w = openWith(file);
    {
        // The limit lasts only to the closing brace. Inside it, the save and the Delete each fail
        // with one message. Outside it, the later Delete succeeds.
        FileSizeLimit full(2);
        m(w, "(2+3)*4");
        // The tick set during the failed Delete stays on the row, which is why the Delete after
        // the block removes "b" and leaves "a\nc\n".
        check(w, {1});
        w.PushButton46->Push();
    }
    EXPECT_EQ(readBytes(memoryFile()), file);
    EXPECT_EQ(rows(w.Listbox3), (QStringList{"a", "b", "c"}));
    ASSERT_EQ(box.services.messages.size(), 2);
    for (const QString &msg : box.services.messages)
        EXPECT_TRUE(msg.startsWith(memoryFile() + " could not be written: ")) << msg.toStdString();
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(appFolder()).entryList(QDir::Files), QStringList{"VLmemory.txt"});
    // The checked row goes once the disk has room again.
    w.PushButton46->Push();
    EXPECT_EQ(readBytes(memoryFile()), "a\nc\n");
}

TEST_F(MemoryTest, AFolderInPlaceOfTheFileIsReportedAndKept)
{
    // mkpath creates a folder under the file's own name. Recall and save each report it once, the
    // field keeps "2+2" as set by m, formnumber stays 1, no row is added, and the folder survives.
    QDir().mkpath(memoryFile());
    Window1 &w = open();
    w.EditField4->setText("1+1");
    w.PushButton34->Push();
    m(w, "2+2");
    EXPECT_EQ(box.services.messages, (QStringList{memoryFile() + " could not be read: it is a folder",
                                                   memoryFile() + " could not be read: it is a folder"}));
    EXPECT_EQ(w.EditField4->Text(), "2+2");
    EXPECT_EQ(w.formnumber, 1);
    EXPECT_EQ(w.Listbox3->ListCount(), 0);
    EXPECT_TRUE(QFileInfo(memoryFile()).isDir());
}

// ---- A file that cannot be read ----

// The file's formulas are not lost: the opening says the file could not be
// read, "m", "mr" and "Delete" say so instead of acting, and nothing writes
// the file, not even at the close.
TEST_F(MemoryTest, AFileThatCannotBeReadIsReportedAndNeverWritten)
{
    const QByteArray file = "a\nb\n";
    const struct {
        const char *name;
        // Each entry changes the permissions so the file can no longer be read, and "reason" is
        // the text expected after the colon in the messages.
        std::function<void(const QString &)> block; // makes the file unreadable
        QString reason;
    } cases[] = {
        {"no read permission", [](const QString &f) { QFile::setPermissions(f, QFileDevice::WriteOwner); },
         "Permission denied"},
        {"no permissions at all", [](const QString &f) { QFile::setPermissions(f, {}); }, "Permission denied"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(memoryFile(), file);
        c.block(memoryFile());
        {
            // The probe must fail to open the file while asAnyUser is in scope. If the permissions
            // do not apply to the running user, the case stops here instead of passing for the
            // wrong reason.
            velarnix_test::PermissionsApply asAnyUser;
            QFile probe(memoryFile());
            ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "the file must be unreadable for this test";
            // Earlier cases' messages are cleared so that exactly three can be counted for this
            // one.
            box.services.messages.clear();
            Window1 &w = open();
            const QStringList log = logLines(w);
            // The opening logs "Saved Formulas not loaded", then the reason on the next line, then
            // "----begin---". The lookups are relative to where the first line is found.
            const qsizetype at = log.indexOf("Saved Formulas not loaded");
            ASSERT_GE(at, 0) << log.join("|").toStdString();
            EXPECT_EQ(log.value(at + 1), "The file 'VLmemory.txt' in the folder containing this application could "
                                         "not be read: " + c.reason);
            EXPECT_EQ(log.value(at + 2), "----begin---");
            EXPECT_EQ(w.Listbox3->ListCount(), 0);
            const QString unread = memoryFile() + " could not be read: " + c.reason;
            // m, mr and Delete each show the same read message, three in total, and none of them
            // acts.
            m(w, "2+2");
            w.EditField4->setText("1+1");
            w.PushButton34->Push();
            w.PushButton46->Push();
            EXPECT_EQ(box.services.messages, (QStringList{unread, unread, unread}));
            EXPECT_EQ(w.EditField4->Text(), "1+1");
            EXPECT_EQ(w.Listbox3->ListCount(), 0) << "no row for a formula that was not saved";
            closeWindow();
            EXPECT_EQ(box.services.messages.size(), 3) << "the close says nothing more and writes nothing";
        }
        // Read permission is restored so that readBytes can check the file and the next case's
        // writeBytes can replace it.
        QFile::setPermissions(memoryFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readBytes(memoryFile()), file);
    }
}

// A file that becomes unreadable while the window is open keeps its bytes at
// the close.
TEST_F(MemoryTest, AFileUnreadableAtTheCloseIsNotReplaced)
{
    writeBytes(memoryFile(), "a\nb\n");
    Window1 &w = open();
    EXPECT_EQ(rows(w.Listbox3), (QStringList{"a", "b"}));
    // The file gains "c" behind the open window, and "d" is added only to the list. The close must
    // keep the file's three lines and neither add "d" nor drop "c".
    writeBytes(memoryFile(), "a\nb\nc\n"); // another program's formula, unread
    w.Listbox3->AddRow("d");
    QFile::setPermissions(memoryFile(), QFileDevice::WriteOwner);
    {
        velarnix_test::PermissionsApply asAnyUser;
        closeWindow();
    }
    QFile::setPermissions(memoryFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(memoryFile()), "a\nb\nc\n");
    ASSERT_EQ(box.services.messages.size(), 1);
    EXPECT_TRUE(box.services.messages[0].startsWith(memoryFile() + " could not be read: "));
}

// A file of no bytes, as deleting the last formula leaves it, lists no row;
// with a formula or an empty line it lists them.
TEST_F(MemoryTest, AFileOfNoBytesListsNoRow)
{
    const struct {
        QByteArray file;
        QStringList rows;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n\n", {"a", ""}},
    };
    for (const auto &c : cases) {
        // The file bytes double as the trace name.
        SCOPED_TRACE(c.file.toStdString());
        Window1 &w = openWith(c.file);
        EXPECT_EQ(rows(w.Listbox3), c.rows);
        // Messages are cleared so that only the Delete's message is compared. Delete complains
        // only when there are no rows; "\n" lists one empty row, so it shows no message.
        box.services.messages.clear();
        w.PushButton46->Push();
        EXPECT_EQ(box.services.messages,
                  c.rows.isEmpty() ? QStringList{"There are no items to delete"} : QStringList{});
        reopen();
        // With nothing deleted, the close writes back exactly the bytes that were read.
        EXPECT_EQ(readBytes(memoryFile()), c.file);
    }
    // Deleting the last formula leaves no row for the next start.
    Window1 &w = openWith("a\n");
    check(w, {0});
    w.PushButton46->Push();
    // Deleting the only formula leaves zero bytes, which the next opening lists as no row.
    EXPECT_EQ(readBytes(memoryFile()), "");
    reopen();
    EXPECT_EQ(open().Listbox3->ListCount(), 0);
}

} // namespace
