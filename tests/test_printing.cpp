// What a failed check says about Qt's strings (qtprinting.h): their text,
// with what would not show, or would pass for something else, escaped. Built
// into each test program, so that each is shown to have the printers.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FailureMessages, QtStringsPrintAsText)
{
    const QString longText(5000, u'x');
    const struct {
        const char *what;
        std::string printed, expected;
    } cases[] = {
        {"digits", ::testing::PrintToString(QString("12")), "\"12\""},
        {"empty", ::testing::PrintToString(QString()), "\"\""},
        {"line ends, tab, quote, backslash", ::testing::PrintToString(QString("a\r\nb\t\"c\\")),
         "\"a\\r\\nb\\t\\\"c\\\\\""},
        {"letters beyond ASCII as text", ::testing::PrintToString(QString::fromUtf8("5 \xce\xbcm \xe2\x88\x92 1")),
         "\"5 \xce\xbcm \xe2\x88\x92 1\""},
        {"a character beyond 16 bits", ::testing::PrintToString(QString::fromUtf8("\xf0\x9d\x9c\x8b")),
         "\"\xf0\x9d\x9c\x8b\""},
        {"spaces that read like a space, a control, a lone surrogate",
         ::testing::PrintToString(QString::fromUtf8("1\xc2\xa0" "2\xe2\x80\x89" "3") + QChar(u'\0') + QChar(0xd800)),
         "\"1\\u{00A0}2\\u{2009}3\\u{0000}\\u{D800}\""},
        {"a view", ::testing::PrintToString(QStringView(u"view")), "\"view\""},
        {"a character", ::testing::PrintToString(QChar(u'1')), "'1' (U+0031)"},
        {"bytes", ::testing::PrintToString(QByteArray("a\rb")), "\"a\\rb\""},
        {"a long text", ::testing::PrintToString(longText),
         "\"" + std::string(4096, 'x') + "\" ... (5000 characters)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.printed, c.expected) << c.what;
}

// The message of a failed comparison shows both strings as text.
TEST(FailureMessages, AFailedComparisonOfStringsShowsTheirText)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("12"), QString("13")), "Which is: \"12\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringView(u"ab"), QStringView(u"ac")), "Which is: \"ac\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("1").at(0), QChar(u'2')), "'2' (U+0032)");
}

} // namespace
