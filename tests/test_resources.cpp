// The pictures and the sound: what is delivered, and how each is kept once
// loaded, looked for again while missing (pictures) or looked for once (sound).
#include "fakes.h"
#include "shell/resources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

const QString kDelivered = QString(VELARNIX_SOURCE_DIR) + "/resources";

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { resetResourceCache(); }
    void TearDown() override { resetResourceCache(); }

    // An empty resources folder of the test's own.
    QString useOwnFolder()
    {
        const QString dir = box.path("Resources");
        folders::setOverride(folders::Kind::Resources, dir);
        return dir;
    }
    static void deliver(const QString &dir, const QString &name)
    {
        ASSERT_TRUE(QFile::copy(kDelivered + "/" + name, dir + "/" + name)) << name.toStdString();
    }

    Sandbox box;
};

TEST_F(ResourcesTest, DeliveredFilesLoadAtTheirSizes)
{
    struct Case {
        const char *name;
        Picture (*load)();
        QSize size;
    } cases[] = {{"target", target, {62, 62}},
                 {"target2", target2, {62, 62}},
                 {"fullwindow1", fullwindow1, {600, 493}},
                 {"fullwindow2", fullwindow2, {600, 493}}};
    for (const Case &c : cases) {
        const Picture p = c.load();
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->size(), c.size) << c.name;
    }
    // The two pictures of each pair differ.
    EXPECT_NE(target()->toImage(), target2()->toImage());
    EXPECT_NE(fullwindow1()->toImage(), fullwindow2()->toImage());

    const Sound *s = claves();
    ASSERT_NE(s, nullptr);
    s->Play();
    EXPECT_EQ(box.services.sounds, QStringList{QDir(kDelivered).absoluteFilePath("claves.wav")});
}

// Run once at the normal density and once more by CTest with QT_SCALE_FACTOR=2,
// as on a laptop at 200 %.
TEST_F(ResourcesTest, TheTargetIsDrawnFromThePictureForTheScreensDensity)
{
    const qreal dpr = qApp->devicePixelRatio();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2")
        ASSERT_EQ(dpr, 2.0);
    ImageWell well(nullptr);
    well.setGeometry(2, 28, 62, 62);
    well.setImage(target());
    const QImage drawn = well.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(62, 62) * dpr);

    const QImage one = QImage(kDelivered + "/target.gif").convertToFormat(QImage::Format_RGB32);
    const QImage two = QImage(kDelivered + "/target@2x.gif").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(one.size(), QSize(62, 62));
    ASSERT_EQ(two.size(), QSize(124, 124));
    if (dpr == 1.0) {
        EXPECT_EQ(drawn, one);
        return;
    }
    // Every pixel of the picture drawn at twice the size, not the small one
    // stretched: the stretched copies differ from it along every ring's edge.
    EXPECT_EQ(drawn, two);
    auto differing = [&](const QImage &a) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += qAbs(qGray(a.pixel(x, y)) - qGray(drawn.pixel(x, y))) > 24;
        return n;
    };
    for (auto mode : {Qt::FastTransformation, Qt::SmoothTransformation})
        EXPECT_GT(differing(one.scaled(two.size(), Qt::IgnoreAspectRatio, mode)), 300);
}

TEST_F(ResourcesTest, TheSoundIsAShortMonoClick)
{
    QFile f(kDelivered + "/claves.wav");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    ASSERT_GE(wav.size(), 44);
    auto u16 = [&](int at) { return quint16(quint8(wav[at]) | quint8(wav[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);         // PCM
    EXPECT_EQ(u16(22), 1);         // mono
    EXPECT_EQ(u32(24), 44100u);    // samples a second
    EXPECT_EQ(u16(34), 16);        // bits a sample
    EXPECT_EQ(wav.mid(36, 4), "data");
    const quint32 samples = u32(40) / 2;
    EXPECT_GT(samples, 44100u / 50); // longer than 20 ms
    EXPECT_LT(samples, 44100u / 4);  // shorter than 250 ms
}

TEST_F(ResourcesTest, EachPictureIsTheSameObjectOnEveryCall)
{
    for (auto load : {target, target2, fullwindow1, fullwindow2}) {
        const Picture first = load();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(load(), first);
    }
    EXPECT_NE(fullwindow1(), fullwindow2());
    EXPECT_EQ(claves(), claves());
}

TEST_F(ResourcesTest, AMissingPictureIsLookedForAgainAndPickedUpOnceItAppears)
{
    const QString dir = useOwnFolder();
    EXPECT_EQ(target2(), nullptr);
    EXPECT_EQ(target2(), nullptr);

    deliver(dir, "target2.gif");
    const Picture found = target2();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), QSize(62, 62));

    // Once loaded it is kept, even when the file goes away.
    ASSERT_TRUE(QFile::remove(dir + "/target2.gif"));
    EXPECT_EQ(target2(), found);
}

TEST_F(ResourcesTest, AFileThatIsNoPictureGivesNoneAndIsTriedAgain)
{
    const QString dir = useOwnFolder();
    {
        QFile f(dir + "/fullwindow1.jpg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    EXPECT_EQ(fullwindow1(), nullptr);
    ASSERT_TRUE(QFile::remove(dir + "/fullwindow1.jpg"));
    deliver(dir, "fullwindow1.jpg");
    EXPECT_NE(fullwindow1(), nullptr);
}

TEST_F(ResourcesTest, AMissingResourcesFolderGivesNothing)
{
    folders::setOverride(folders::Kind::Resources, box.dir.path() + "/no such folder");
    EXPECT_EQ(target(), nullptr);
    EXPECT_EQ(fullwindow2(), nullptr);
    EXPECT_EQ(claves(), nullptr);
}

TEST_F(ResourcesTest, TheSoundIsLookedForOnceOnly)
{
    // Missing at the first call: absent for the rest of the run.
    const QString dir = useOwnFolder();
    EXPECT_EQ(claves(), nullptr);
    deliver(dir, "claves.wav");
    EXPECT_EQ(claves(), nullptr);

    // Found at the first call: kept, without looking at the folder again.
    resetResourceCache();
    const Sound *s = claves();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(QFile::remove(dir + "/claves.wav"));
    folders::setOverride(folders::Kind::Resources, box.dir.path() + "/no such folder");
    EXPECT_EQ(claves(), s);
}

} // namespace
