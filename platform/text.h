#pragma once
// Text and number functions with the semantics the program's code was written
// against: fields and positions count from 1, every search, comparison and
// replacement ignores letter case, and numbers print with "." whatever the
// locale.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

// The line ending that code-built texts use.
inline QString EndOfLine() { return QStringLiteral("\n"); }

// Field n (from 1) of s split at sep; empty when n is out of range.
QString NthField(const QString &s, const QString &sep, int n);
// Number of fields of s split at sep.
int CountFields(const QString &s, const QString &sep);
// Position (from 1) of find in s, searching from start (from 1); 0 when absent.
int InStr(const QString &s, const QString &find);
int InStr(int start, const QString &s, const QString &find);
// A text looked for in many texts, as InStr looks for it; what the search
// needs to know of the text itself is worked out once, not for every text.
class TextFinder {
public:
    explicit TextFinder(const QString &find);
    // As InStr(start, s, find).
    int in(const QString &s, int start = 1) const;

private:
    QString m_find;
    Qt::CaseSensitivity m_cs;
    bool m_ascii;
};
// Replaces every occurrence of find, ignoring case.
QString ReplaceAll(const QString &s, const QString &find, const QString &with);
// Replaces the first occurrence of find, ignoring case.
QString Replace(const QString &s, const QString &find, const QString &with);
QStringList Split(const QString &s, const QString &sep);
// Case-insensitive equality, as every comparison with a literal.
bool Same(const QString &a, const QString &b);

// Leading number of s ("&h", "&o", "&b" prefixes for other bases); 0 when none.
double Val(const QString &s);
// A number written the C way ("." point, optional exponent), read whatever the
// locale; too large gives +-INF, too small 0.
double ParseDecimal(const std::string &text);
double ParseDecimal(const char *text, std::size_t length);
QString Str(std::int64_t n);
inline QString Str(int n) { return Str(static_cast<std::int64_t>(n)); }
// 7 significant digits, trailing zeros dropped, exponent form (1.234568e+8,
// 1e-5) below 1e-4 and from 1e7 on; "INF", "-INF", "NAN" for the non-finite.
QString Str(double d);
// Number formatting with a mask such as "0.0#############e+##" or "#.00":
// "0" a digit always shown, "#" a digit shown when needed, "," thousands
// groups, "e+##"/"e-##" an exponent (sign always / only when negative, no zero
// padding for "#"); text around the placeholders is copied ("\\" escapes).
QString Format(double d, const QString &mask);
// Upper-case digits, no prefix. A negative number that fits 32 bits prints as
// its 32-bit two's complement (Hex(-1) is "FFFFFFFF"), a smaller one as 64-bit.
QString Hex(std::int64_t n);
QString Oct(std::int64_t n);
QString Bin(std::int64_t n);
// Halves round away from zero.
double Round(double d);

QString Trim(const QString &s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);
// Every CR LF, CR or LF in s becomes eol.
QString ReplaceLineEndings(const QString &s, const QString &eol);

} // namespace vx
