// Spliced texts: a base text with stretches replaced by shared inserts. The
// script engine reads them piece by piece, and must read exactly what the
// text written out would say.
#include "platform/controls.h"
#include "platform/scriptengine.h"
#include "platform/splicedtext.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>
#include <QStringList>
#include <QWidget>

using vx::ScriptEngine;
using vx::SplicedText;

namespace {

// "ab[cd]ef[cd]" written as base "ab##ef!" with "##" and "!" replaced.
SplicedText fixture()
{
    SplicedText t(QStringLiteral("ab##ef!"));
    const int cd = t.addInsert(QStringLiteral("cd"));
    t.replace(2, 4, cd);
    t.replace(6, 7, cd);
    return t;
}

// `flat` as a spliced text whose base holds junk in the stretches that
// random inserts replace, so reading the base there would show.
SplicedText splitAtRandom(const QString &flat, QRandomGenerator &gen)
{
    QString base;
    struct Cut {
        qsizetype from, to;
        QString insert;
    };
    std::vector<Cut> cuts;
    for (qsizetype i = 0; i < flat.size();) {
        const qsizetype n = qsizetype(gen.bounded(0, 6));
        if (gen.bounded(3) == 0) { // this stretch becomes an insert
            const QString junk(int(gen.bounded(0, 3)), u'#');
            cuts.push_back({base.size(), base.size() + junk.size(), flat.mid(i, n)});
            base += junk;
        } else {
            base += flat.mid(i, n);
        }
        i += n;
    }
    SplicedText t(base);
    QStringList known;
    for (const Cut &c : cuts) {
        int with = int(known.indexOf(c.insert));
        if (with < 0) {
            known << c.insert;
            with = t.addInsert(c.insert);
        }
        t.replace(c.from, c.to, with);
    }
    return t;
}

struct Outcome {
    bool printed = false;
    QString text;
    int line = 0, number = 0;
    bool operator==(const Outcome &o) const
    {
        return printed == o.printed && text == o.text && line == o.line && number == o.number;
    }
};

class Recorder : public ScriptEngine {
public:
    Outcome out;
    void Event_Print(const QString &msg) override { out = {true, msg}; }
    void Event_CompilerError(int line, int number, const QString &) override { out = {false, {}, line, number}; }
};

Outcome runScript(const SplicedText &source)
{
    Recorder r;
    r.Source = source;
    r.Run();
    return r.out;
}

} // namespace

TEST(SplicedText, ReadsAsTheTextWrittenOut)
{
    const SplicedText t = fixture();
    EXPECT_EQ(t.toString(), "abcdefcd");
    EXPECT_EQ(t.size(), 8);
    QString pieces;
    for (qsizetype k = 0; k < t.pieceCount(); ++k)
        pieces += "[" + t.piece(k).toString() + "]";
    EXPECT_EQ(pieces, "[ab][cd][ef][cd][]");

    const SplicedText w = t.wrapped(u"x = ", u";");
    EXPECT_EQ(w.toString(), "x = abcdefcd;");
    EXPECT_EQ(w.size(), 13);
    EXPECT_EQ(t.toString(), "abcdefcd") << "wrapping leaves the original alone";

    // Equal texts are equal however they are cut.
    EXPECT_EQ(t, SplicedText(QStringLiteral("abcdefcd")));
    EXPECT_EQ(SplicedText(QStringLiteral("x = abcdefcd;")), w);
    EXPECT_NE(t, SplicedText(QStringLiteral("abcdefce")));
    EXPECT_NE(t, SplicedText(QStringLiteral("abcdefc")));
    EXPECT_EQ(SplicedText(), SplicedText(QString()));

    // A copy changed later does not change the text it was copied from.
    SplicedText copy = t;
    copy.replace(7, 7, copy.addInsert(QStringLiteral("zz")));
    EXPECT_EQ(copy.toString(), "abcdefcdzz");
    EXPECT_EQ(t.toString(), "abcdefcd");

    EXPECT_TRUE(t.mayContain(QLatin1Char('d')));
    EXPECT_FALSE(t.mayContain(QLatin1Char('\r')));
}

TEST(SplicedText, TheEngineReadsItAsTheTextWrittenOut)
{
    QRandomGenerator gen(20261214);
    const auto pick = [&](const QStringList &l) { return l.at(int(gen.bounded(l.size()))); };
    const QStringList numbers = {"1", "23", ".5", "4.25", "6e3", "7E-2", "8.5e+1", "900",
                                 "3.1415926535897932384626433832795", "25852016738884976640000"};
    const QStringList functions = {"sin(", "Sqrt(", "log(", "EXP(", "atan("};
    const QStringList operators = {"+", "-", "*", "/", "^"};
    const QStringList blanks = {"", "", "", " ", "\t"};
    // An expression the grammar takes, of about `depth` levels.
    std::function<QString(int)> expression = [&](int depth) -> QString {
        QString e;
        const int terms = int(gen.bounded(1, 4));
        for (int t = 0; t < terms; ++t) {
            if (t > 0)
                e += pick(blanks) + pick(operators) + pick(blanks);
            const int kind = depth > 0 ? int(gen.bounded(4)) : 0;
            if (kind == 1)
                e += "(" + expression(depth - 1) + ")";
            else if (kind == 2)
                e += pick(functions) + expression(depth - 1) + ")";
            else if (kind == 3)
                e += "-" + pick(numbers);
            else
                e += pick(numbers);
        }
        return e;
    };
    // Text the grammar refuses, and pieces that meet at awkward boundaries.
    const QStringList soup = {"e", "E-", "x", "lo", "g(", "\"", ",", "#", "pi", "(", ")", "1", "."};
    const QStringList prints = {"print Str(x)", "PRINT str( x )", "print Format(x,\"0.0#e+##\")",
                                "print Format(x, \"\"\"#\"\"\")"};
    const QStringList eols = {"\n", "\r\n", "\r"};

    int printed = 0;
    for (int i = 0; i < 20000; ++i) {
        QString expr = expression(int(gen.bounded(0, 4)));
        if (gen.bounded(4) == 0) // spoil one in four
            expr.insert(int(gen.bounded(expr.size() + 1)), pick(soup));
        QString flat = "Dim x As double" + pick(eols) + "x = " + expr + pick(eols) + pick(prints);
        if (gen.bounded(20) == 0)
            flat += pick(eols);
        const SplicedText spliced = splitAtRandom(flat, gen);
        ASSERT_EQ(spliced.toString(), flat);
        const Outcome want = runScript(SplicedText(flat));
        const Outcome got = runScript(spliced);
        ASSERT_TRUE(got == want) << flat.toStdString() << "\nprinted " << want.text.toStdString() << " / "
                                 << got.text.toStdString() << ", error " << want.number << " / " << got.number
                                 << " on line " << want.line << " / " << got.line;
        printed += want.printed;
    }
    // Both outcomes must be well represented.
    EXPECT_GT(printed, 10000);
    EXPECT_LT(printed, 19000);
}

// Texts spliced in for marks, as a long value goes into a formula: each kept
// once, read by the engine as the text written out.
TEST(SplicedText, MarksFilledReadAsTheTextsWrittenIn)
{
    const QChar m(char16_t(0xFDD0)), n(char16_t(0xFDD1));
    SplicedText outer(QString("#+") + m + "*" + m + "-" + n + "^" + m);
    outer.replace(0, 1, outer.addInsert(QStringLiteral("170")));
    SplicedText inner(QStringLiteral("(2#3)"));
    inner.replace(2, 3, inner.addInsert(QStringLiteral("45")));
    const SplicedText filled = outer.withMarksFilled(m, {inner, SplicedText()});
    EXPECT_EQ(filled.toString(), "170+(2453)*(2453)-^(2453)");
    EXPECT_EQ(filled.size(), filled.toString().size());
    EXPECT_EQ(filled.insertCount(), 4) << "each text kept once: 170, (2#3), 45 and the empty one";
    EXPECT_EQ(outer.toString(), QString("170+") + m + "*" + m + "-" + n + "^" + m) << "the marked text is left alone";
    EXPECT_EQ(runScript(filled.wrapped(u"Dim x As double\nx = 1", u"2\nprint Str(x)")).text,
              runScript(SplicedText("Dim x As double\nx = 1" + filled.toString() + "2\nprint Str(x)")).text);

    // Random texts with marks filled by random spliced texts, some of them
    // with line breaks, read as written out.
    QRandomGenerator gen(5150);
    const QStringList pieces = {"1", "2.5", "e3", "+", "-", "*", "/", "^", "(", ")", "sqrt(", " ", "\n", "x", "#"};
    const auto text = [&](int most) {
        QString t;
        for (int k = int(gen.bounded(0, most)); k > 0; --k)
            t += pieces.at(int(gen.bounded(pieces.size())));
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        const QString a = text(12), b = text(12);
        // Around the marks, each "#" stands replaced by the insert "7".
        QString marked, flat;
        std::vector<qsizetype> sevens;
        for (int k = int(gen.bounded(0, 6)); k > 0; --k) {
            for (const QChar c : text(4)) {
                if (c == u'#')
                    sevens.push_back(marked.size());
                marked += c;
                flat += c == u'#' ? QChar(u'7') : c;
            }
            const bool first = gen.bounded(2);
            marked += first ? m : n;
            flat += first ? a : b;
        }
        SplicedText outer(marked);
        const int seven = outer.addInsert(QStringLiteral("7"));
        for (const qsizetype at : sevens)
            outer.replace(at, at + 1, seven);
        const SplicedText t = outer.withMarksFilled(m, {splitAtRandom(a, gen), splitAtRandom(b, gen)});
        ASSERT_EQ(t.toString(), flat) << marked.toStdString();
        ASSERT_EQ(t.size(), flat.size());
        const QString head = "Dim x As double\nx = ", tail = "\nprint Str(x)";
        ASSERT_TRUE(runScript(t.wrapped(head, tail)) == runScript(SplicedText(head + flat + tail)))
            << flat.toStdString();
    }
}

TEST(SplicedText, AHiddenTextAreaKeepsItSpliced)
{
    QWidget host;
    vx::TextArea area(&host);
    area.setVisible(false);
    int changes = 0;
    area.TextChange = [&] { ++changes; };

    const SplicedText t = fixture();
    area.setText(t);
    EXPECT_EQ(area.Text(), "abcdefcd");
    EXPECT_EQ(area.Spliced().pieceCount(), t.pieceCount()) << "kept as it was set, not written out";
    EXPECT_EQ(changes, 1);
    area.setText(SplicedText(QStringLiteral("abcdefcd")));
    area.setText(QStringLiteral("abcdefcd"));
    EXPECT_EQ(changes, 1) << "the same text again is no change";

    // Line breaks become "\n" here as in any text set.
    SplicedText cr(QStringLiteral("1#2"));
    cr.replace(1, 2, cr.addInsert(QStringLiteral("\r\n")));
    area.setText(cr);
    EXPECT_EQ(area.Text(), "1\n2");
    EXPECT_EQ(changes, 2);

    area.AppendText(QStringLiteral("+3"));
    EXPECT_EQ(area.Text(), "1\n2+3");

    // Shown, it shows the text written out.
    area.setText(t);
    area.setVisible(true);
    EXPECT_EQ(area.toPlainText(), "abcdefcd");
    EXPECT_EQ(area.Spliced().toString(), "abcdefcd");
}
