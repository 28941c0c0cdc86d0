// The installer at work: its window, its menu bar, and what an install leaves
// in the data folder, also when it cannot finish.
#include "datatext.h"
#include "menubar1.h"
#include "tempfolder.h"
#include "window1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <unistd.h>

using namespace installer_test;

namespace {

// Points the application-data folder at a fresh temporary folder for one test.
class DataHome
{
public:
    // Remembers the current XDG_DATA_HOME so the destructor can put it back. With no path given,
    // the data home is a "share" folder inside the temporary folder, which is not created here.
    explicit DataHome(const QString &path = {})
        : saved_(qgetenv("XDG_DATA_HOME")), path_(path.isEmpty() ? dir_.path() + "/share" : path)
    {
        // QStandardPaths reads XDG_DATA_HOME for the application-data location on Linux, so code
        // that asks for that location during the test lands under this folder.
        qputenv("XDG_DATA_HOME", path_.toUtf8());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", saved_); }
    // The temporary folder that holds everything of this test.
    QString root() const { return dir_.path(); }
    // This is the installer's target folder as the tests expect it. Every file the tests check is
    // looked up here.
    QString folder() const { return path_ + "/VLXSupport"; }
    QString file(const char *name) const { return folder() + "/" + name; }

private:
    // Declared before path_ so it is already constructed when the constructor's initializer list
    // reads dir_.path().
    velarnix_test::TempFolder dir_{"data-home"};
    QByteArray saved_;
    QString path_;
};

// For its lifetime the process acts as an ordinary user, the owner of the
// files under `tree`, also when the tests run as root, whom folder permissions
// do not stop.
class OrdinaryUser
{
public:
    // Changes nothing unless the effective user is root. When it is, the tree is handed to kNobody
    // first, so the process still owns the files after dropping. The group is changed before the
    // user, because once the effective user id is not 0 the process may no longer change its
    // group.
    explicit OrdinaryUser(const QString &tree) : tree_(tree)
    {
        if (geteuid() != 0)
            return;
        chownTree(kNobody);
        EXPECT_EQ(setegid(kNobody), 0);
        EXPECT_EQ(seteuid(kNobody), 0);
        dropped_ = true;
    }
    // Undoes the constructor in reverse order: the user id comes back first, since root rights are
    // needed to change the group and to chown the tree back to 0.
    ~OrdinaryUser()
    {
        if (!dropped_)
            return;
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
        chownTree(0);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    // The same id is used for both the user and the group of the tree.
    static constexpr uid_t kNobody = 65534;

    // QDirIterator does not return its starting folder, so the root of the tree is chowned
    // separately. lchown changes each link itself rather than what it points to.
    void chownTree(uid_t id) const
    {
        EXPECT_EQ(::chown(QFile::encodeName(tree_).constData(), id, id), 0);
        QDirIterator it(tree_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            EXPECT_EQ(::lchown(QFile::encodeName(it.next()).constData(), id, id), 0);
    }

    QString tree_;
    bool dropped_ = false;
};

// A file that is missing or cannot be opened reads as an empty array, so comparisons fail instead
// of the test aborting.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders first. ASSERT_TRUE here only returns from this helper, and
// the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString carried(const char *name) { return vlxinst::carriedText(QLatin1String(name)); }

// Where two byte strings first differ, with a little context, for failures.
std::string firstDifference(const QByteArray &a, const QByteArray &b)
{
    // Walks to the first index where the bytes differ or one array ends. For "abc" against "abd",
    // i stops at 2. Each side then shows up to 80 bytes starting 40 before i, clamped at 0.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "same";
    return "at byte " + std::to_string(i) + ": \"" + a.mid(qMax<qsizetype>(0, i - 40), 80).toStdString()
           + "\" vs \"" + b.mid(qMax<qsizetype>(0, i - 40), 80).toStdString() + "\"";
}

} // namespace

// Checks the window's initial state: the done label and both edit fields start hidden, and the
// texts and button position are as given.
TEST(InstallerWindow, ControlsAndTexts)
{
    Window1 w;
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.PushButton1->text(), "INSTALL");
    EXPECT_EQ(w.StaticText4->text(), "DONE");
    EXPECT_TRUE(w.StaticText4->isHidden());
    EXPECT_TRUE(w.EditField1->isHidden());
    EXPECT_TRUE(w.EditField2->isHidden());
    EXPECT_TRUE(w.StaticText3->text().startsWith("Caution: You have previously installed"));
    EXPECT_TRUE(w.StaticText1->text().contains(QString::fromUtf8("Velarnix\u00a9 which will use them from that loction.")));
    // The intro text holds exactly two paragraph breaks.
    EXPECT_EQ(w.StaticText1->text().count("\n\n"), 2);
    EXPECT_EQ(w.PushButton1->geometry(), QRect(399, 251, 104, 20));
}

// Each menu item is looked up by its name and checked for its text and shortcut. EditClear must
// have no shortcut at all.
TEST(InstallerWindow, MenuBar)
{
    MenuBar1 bar;
    struct Item {
        const char *name, *text;
        QKeySequence key;
    };
    const Item items[] = {
        {"FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditClear", "&Delete", QKeySequence()},
        {"EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
    };
    for (const Item &i : items) {
        QAction *a = bar.item(QLatin1String(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QLatin1String(i.text));
        EXPECT_EQ(a->shortcut(), i.key) << i.name;
    }
    QStringList titles;
    // Only the two top-level menus are actions of the bar itself, in this order.
    for (QAction *a : bar.actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit"}));
    // The separators are reachable by name as items too. The first is checked for null before use.
    ASSERT_NE(bar.item("UntitledMenu1"), nullptr);
    EXPECT_TRUE(bar.item("UntitledMenu1")->isSeparator());
    EXPECT_TRUE(bar.item("UntitledMenu0")->isSeparator());
}

// The edit items act on whichever text control has focus, so the test needs real keyboard focus
// and skips where the platform gives none.
TEST(InstallerWindow, EditItemsActOnTheFocusedTextControl)
{
    QWidget top;
    auto *bar = new MenuBar1(&top);
    auto *edit = new QLineEdit("abc def", &top);
    top.show();
    QApplication::setActiveWindow(&top);
    edit->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no keyboard focus on this platform";
    // The order matters: the selection makes Delete clear the whole line, and Undo must then bring
    // back the full text.
    bar->item("EditSelectAll")->trigger();
    EXPECT_EQ(edit->selectedText(), "abc def");
    bar->item("EditClear")->trigger();
    EXPECT_EQ(edit->text(), "");
    bar->item("EditUndo")->trigger();
    EXPECT_EQ(edit->text(), "abc def");
}

TEST(Install, WritesBothFilesAndShowsDone)
{
    DataHome home;
    Window1 w;
    w.PushButton1->click();
    // On failure the error text is printed so the reason is visible.
    ASSERT_FALSE(w.StaticText4->isHidden()) << w.ErrorText->text().toStdString();
    EXPECT_TRUE(w.ErrorText->isHidden());

    // The written files keep the line structure of the carried texts, with
    // the platform's line ends; the rest of the bytes is the XML writer's
    // (it writes the one double quote in a key as &quot; and ends the file
    // with a line end).
    const QByteArray conv = readAll(home.file("convert.txt"));
    const QByteArray phys = readAll(home.file("physicaldata.txt"));
    QByteArray convExpected = vlxinst::withPlatformLineEnds(carried("convert.txt")).toUtf8();
    QByteArray physExpected = vlxinst::withPlatformLineEnds(carried("physicaldata.txt")).toUtf8();
    physExpected.replace("Mendelevium\")</Key>", "Mendelevium&quot;)</Key>");
    // chopped(1) drops the line end the writer adds after the last element. Everything before it
    // must match the carried text byte for byte.
    EXPECT_TRUE(conv.chopped(1) == convExpected) << firstDifference(conv, convExpected);
    EXPECT_TRUE(phys.chopped(1) == physExpected) << firstDifference(phys, physExpected);
    EXPECT_TRUE(conv.endsWith("</Conversions>\n"));
    EXPECT_FALSE(conv.contains('\r'));
    EXPECT_FALSE(phys.contains('\r'));

    // Read back as the main program reads them.
    const QList<Conversion> c = conversions(QString::fromUtf8(conv));
    // 348 conversions in 18 categories, and 258 records, must survive the round trip through the
    // written files.
    EXPECT_EQ(c.size(), 348);
    EXPECT_EQ(c, conversions(carried("convert.txt")));
    EXPECT_EQ(QString::fromUtf8(conv).count("<Category "), 18);
    const QList<Record> r = records(QString::fromUtf8(phys));
    ASSERT_EQ(r.size(), 258);
    EXPECT_EQ(r, records(carried("physicaldata.txt")));
    // The blank line and the "////" line between categories are kept as written.
    EXPECT_TRUE(phys.contains("</Category>\n\n ////\n<Category"));
    // The double spaces in this key are kept as they stand.
    EXPECT_EQ(r[19].key, "Moon  mass ");
    // A value that spans three lines keeps its line breaks.
    EXPECT_EQ(r[100].value.split('\n').size(), 3);
    // Non-ASCII characters must come back intact through the UTF-8 encoding.
    EXPECT_TRUE(r[81].value.contains(QString::fromUtf8("4.13566733\u00d710\u221215")));
    EXPECT_TRUE(r[243].key.contains(QString::fromUtf8("15\u00b0C")));
    EXPECT_EQ(r[128].value, r[178].value);

    // A second press gives the same files.
    w.PushButton1->click();
    EXPECT_FALSE(w.StaticText4->isHidden());
    EXPECT_EQ(readAll(home.file("convert.txt")), conv);
    EXPECT_EQ(readAll(home.file("physicaldata.txt")), phys);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), QStringList({"convert.txt", "physicaldata.txt"}));
}

// Existing files with other content are overwritten with no prompt. Afterwards the full counts
// parse from both files.
TEST(Install, ReplacesEditedFilesWithoutAsking)
{
    DataHome home;
    writeFile(home.file("convert.txt"), "<Conversions>edited</Conversions>");
    writeFile(home.file("physicaldata.txt"), "<PhysicalData>edited</PhysicalData>");
    Window1 w;
    w.PushButton1->click();
    EXPECT_FALSE(w.StaticText4->isHidden());
    EXPECT_EQ(records(QString::fromUtf8(readAll(home.file("physicaldata.txt")))).size(), 258);
    EXPECT_EQ(conversions(QString::fromUtf8(readAll(home.file("convert.txt")))).size(), 348);
}

TEST(Install, UnwritableTargetShowsErrorAndNoDone)
{
    // A folder that cannot be created, whoever runs the test.
    DataHome home(QStringLiteral("/proc/velarnix-no-such-folder"));
    Window1 w;
    w.PushButton1->click();
    EXPECT_TRUE(w.StaticText4->isHidden());
    EXPECT_FALSE(w.ErrorText->isHidden());
    EXPECT_TRUE(w.ErrorText->text().contains("VLXSupport")) << w.ErrorText->text().toStdString();
    EXPECT_TRUE(w.ErrorText->text().contains("could not be created"));
}

// Run as an ordinary user so that the read-only folder really blocks writing. Otherwise root would
// write anyway.
TEST(Install, ReadOnlyFolderShowsErrorAndKeepsOldFiles)
{
    DataHome home;
    writeFile(home.file("convert.txt"), "old convert");
    writeFile(home.file("physicaldata.txt"), "old physical");
    Window1 w;
    {
        const OrdinaryUser user(home.root());
        // Owner read and execute only: the files stay readable, but nothing in the folder can be
        // created, renamed or removed.
        QFile::setPermissions(home.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        w.PushButton1->click();
        // Write permission is restored while still inside the block, before the user object hands
        // the tree back, so the later checks and the removal of the temporary folder can proceed.
        QFile::setPermissions(home.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_TRUE(w.StaticText4->isHidden());
    EXPECT_FALSE(w.ErrorText->isHidden());
    EXPECT_EQ(readAll(home.file("convert.txt")), "old convert");
    EXPECT_EQ(readAll(home.file("physicaldata.txt")), "old physical");
    // Only the two old files are listed, so no temporary file was left behind.
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), QStringList({"convert.txt", "physicaldata.txt"}));
}

TEST(Install, FailedSecondFileLeavesFirstAsItWas)
{
    DataHome home;
    writeFile(home.file("physicaldata.txt"), "old physical");
    // A folder in the way of convert.txt: it cannot be replaced.
    writeFile(home.file("convert.txt") + "/blocker", "x");
    // The arguments are the target folder, then the physical-data text, then the conversion text.
    const vlxinst::InstallResult r = vlxinst::installDataFiles(vlxinst::appDataFolder(), carried("physicaldata.txt"),
                                                               carried("convert.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("convert.txt")) << r.message.toStdString();
    EXPECT_EQ(readAll(home.file("physicaldata.txt")), "old physical");
    // QDir::Files leaves out the blocking folder. The listing therefore shows that
    // physicaldata.txt was neither replaced nor accompanied by a leftover temporary file.
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), QStringList({"physicaldata.txt"}));
}

// Each case has one text that does not parse, and `named` is the file the error message must name.
TEST(Install, TextThatDoesNotParseWritesNothing)
{
    DataHome home;
    const struct {
        QString phys, conv;
        const char *named;
    } cases[] = {
        {carried("physicaldata.txt"), carried("convert.txt").replace("</Conversions>", "</Conv>"), "convert.txt"},
        {carried("physicaldata.txt").left(5000), carried("convert.txt"), "physicaldata.txt"},
    };
    for (const auto &c : cases) {
        const vlxinst::InstallResult r = vlxinst::installDataFiles(vlxinst::appDataFolder(), c.phys, c.conv);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.named))) << r.message.toStdString();
        // Neither file may exist, not even the one whose text was valid. Both cases share one data
        // home, so this also holds after the second case.
        EXPECT_FALSE(QFile::exists(home.file("physicaldata.txt")));
        EXPECT_FALSE(QFile::exists(home.file("convert.txt")));
    }
}
