#pragma once
// How a failed check shows Qt's strings. Without these gtest takes a QString
// for a container of QChar and prints each as its bytes ("2-byte object
// <31-00>"). The build puts this header in front of every source of the test
// programs: a printer that some files saw and others did not would give the
// same template two meanings.
//
// A string prints as its text in quotes, the characters that would not show
// or would pass for others escaped: line ends, tabs, quotes, backslashes,
// controls, and spaces other than the plain one (a no-break space reads
// like a space). Past kShownChars the rest is counted, not printed: a failed
// check on a megabyte of text says where the two differ in what it shows,
// or by their lengths.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velarnix_printing {

constexpr qsizetype kShownChars = 4096;

inline void printChar(char32_t c, std::ostream &os)
{
    switch (c) {
    case '\n': os << "\\n"; return;
    case '\r': os << "\\r"; return;
    case '\t': os << "\\t"; return;
    case '"': os << "\\\""; return;
    case '\\': os << "\\\\"; return;
    default: break;
    }
    const bool plainSpace = c == ' ';
    if (!plainSpace && (!QChar::isPrint(c) || QChar::isSpace(c))) {
        char code[16];
        std::snprintf(code, sizeof code, "\\u{%04X}", unsigned(c));
        os << code;
        return;
    }
    os << QString::fromUcs4(&c, 1).toStdString();
}

inline void printText(QStringView s, std::ostream &os)
{
    os << '"';
    qsizetype i = 0;
    while (i < s.size() && i < kShownChars) {
        const QChar c = s[i];
        // A pair of surrogates is one character; one alone is escaped.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            printChar(QChar::surrogateToUcs4(c, s[i + 1]), os);
            i += 2;
        } else {
            printChar(c.unicode(), os);
            ++i;
        }
    }
    os << '"';
    if (i < s.size())
        os << " ... (" << s.size() << " characters)";
}

} // namespace velarnix_printing

// In the namespace of the types, where gtest finds them (Qt is built
// without a namespace of its own).
inline void PrintTo(QStringView s, std::ostream *os) { velarnix_printing::printText(s, *os); }
inline void PrintTo(const QString &s, std::ostream *os) { velarnix_printing::printText(s, *os); }
inline void PrintTo(QChar c, std::ostream *os)
{
    *os << '\'';
    velarnix_printing::printChar(c.unicode(), *os);
    char code[16];
    std::snprintf(code, sizeof code, "' (U+%04X)", unsigned(c.unicode()));
    *os << code;
}
// Bytes as gtest shows a std::string: escaped, and as text when they are
// UTF-8.
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << ::testing::PrintToString(std::string(b.constData(), std::size_t(b.size())));
}
