// The preferences record: composed from the Settings controls, applied to
// them, and written to and read from its file.
#include "shell/preferences.h"

#include "platform/folders.h"
#include "platform/savefile.h"
#include "platform/text.h"
#include "shell/window1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string>
#include <cmath>

namespace vx::preferences {
namespace {

QString pair(bool firstOn) { return firstOn ? QStringLiteral("True,False") : QStringLiteral("False,True"); }

// A pair names its first button's state first; only that word is read, and
// the second button always ends up the opposite.
void applyPair(const QString &field, RadioButton *first, RadioButton *second)
{
    // An empty field says nothing about the pair: it is left as it is.
    if (field.isEmpty())
        return;
    if (Same(NthField(field, ",", 1), "True")) {
        first->setValue(true);
        second->setValue(false);
    } else {
        first->setValue(false);
        second->setValue(true);
    }
}

// A row index that names no row of the chooser (negative, past the last row,
// or with a fraction) leaves the chooser and its list as they are.
void applyRow(const QString &field, PopupMenu *chooser, Listbox *list)
{
    const double v = Val(field);
    if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v >= chooser->ListCount())
        return;
    const int k = int(v);
    chooser->setListIndex(k);
    list->setListIndex(k);
}

} // namespace

QString path() { return folders::preferences() + "/VLXPreferences"; }

QString compose(const Window1 &w)
{
    QStringList f;
    f << pair(w.RadioButton1->Value());
    f << pair(w.RadioButton3->Value());
    f << pair(w.RadioButton5->Value());
    f << pair(w.normbutton->Value());
    f << (w.CheckBox1->Value() ? "True" : "False");
    f << (w.CheckBox2->Value() ? "True" : "False");
    f << Str(w.PopupMenu2->ListIndex());
    f << Str(w.popconvert->ListIndex());
    return f.join(";");
}

void apply(Window1 &w, const QString &record)
{
    const QStringList f = Split(record, ";");
    for (int i = 0; i < f.size() && i < 8; ++i) {
        const QString &field = f[i];
        switch (i) {
        case 0: applyPair(field, w.RadioButton1, w.RadioButton2); break;
        case 1: applyPair(field, w.RadioButton3, w.RadioButton4); break;
        case 2: applyPair(field, w.RadioButton5, w.RadioButton6); break;
        case 3: applyPair(field, w.normbutton, w.scibutton1); break;
        case 4: w.CheckBox1->setValue(Same(field, "True")); break;
        case 5: w.CheckBox2->setValue(Same(field, "True")); break;
        case 6: applyRow(field, w.PopupMenu2, w.Listbox1); break;
        case 7: applyRow(field, w.popconvert, w.Listbox2); break;
        }
    }
}

bool write(const QString &record, QString *error)
{
    const QString file = path();
    // A new user's preferences folder may not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return saveWholeFile(file, record.toUtf8(), error);
}

namespace {

// What the restore needs of a field, taken as the field is read, so that a
// field of megabytes costs no more memory than a short one. A field is kept
// as it is up to 64 bytes. Beyond that, a field compared with "True" (whole,
// or its part before the first ",") needs no more: 64 bytes are at least 16
// characters, and a text of five is no longer "True". A field read as a
// number needs only its leading number, written out again in short with the
// same value: Val takes it whole, so its digits count however many there are.
class FieldKeeper {
public:
    void take(char c)
    {
        if (m_head.size() < kKept)
            m_head += c;
        else
            m_more = true;
        if (m_number)
            number(c);
    }
    void readAsNumber() { m_number = true; }
    QString text() const { return QString::fromUtf8(m_more && m_number ? shortNumber() : m_head); }

private:
    static constexpr qsizetype kKept = 64;
    // Significant digits that decide a double read from decimal digits: the
    // rest count only as being zero or not, and as places.
    static constexpr int kDigits = 800;
    // Digits of "&h", "&o" or "&b" numbers past which the value is infinite.
    static constexpr int kBaseDigits = 1100;
    // A bound on the exponent far beyond any that leaves a finite, non-zero
    // value, and beyond any number of places in a file.
    static constexpr qint64 kExponentBound = qint64(1) << 52;

    enum Stage { Blanks, Base, BaseDigits, Mantissa, Fraction, ExponentMark, ExponentSign, Exponent, Done };

    void number(char c)
    {
        const bool digit = c >= '0' && c <= '9';
        switch (m_stage) {
        case Blanks:
            if (c == ' ' || c == '\t')
                return;
            if (c == '&') {
                m_stage = Base;
            } else if (c == '-' || c == '+') {
                m_sign = c;
                m_stage = Mantissa;
            } else {
                m_stage = Mantissa;
                number(c);
            }
            return;
        case Base: {
            const char p = char(c | 0x20);
            m_base = p == 'h' ? 16 : p == 'o' ? 8 : p == 'b' ? 2 : 0;
            m_stage = m_base ? BaseDigits : Done;
            return;
        }
        case BaseDigits: {
            const char l = char(c | 0x20);
            const int d = digit ? c - '0' : (l >= 'a' && l <= 'f') ? l - 'a' + 10 : -1;
            if (d < 0 || d >= m_base) {
                m_stage = Done;
            } else if ((d != 0 || !m_digits.empty()) && m_digits.size() < kBaseDigits) {
                m_digits += c; // leading zeros add nothing
            }
            return;
        }
        case Mantissa:
        case Fraction:
            if (digit) {
                m_any = true;
                if (c != '0' || !m_digits.empty()) {
                    if (m_digits.size() < kDigits)
                        m_digits += c;
                    else
                        m_sticky = m_sticky || c != '0';
                    if (m_stage == Mantissa)
                        ++m_places;
                } else if (m_stage == Fraction) {
                    --m_places; // a zero between the point and the first digit
                }
            } else if (c == '.' && m_stage == Mantissa) {
                m_stage = Fraction;
            } else if (m_any && (c == 'e' || c == 'E')) {
                m_stage = ExponentMark;
            } else {
                m_stage = Done;
            }
            return;
        case ExponentMark:
            if (c == '-' || c == '+') {
                m_exponentNegative = c == '-';
                m_stage = ExponentSign;
                return;
            }
            [[fallthrough]];
        case ExponentSign:
        case Exponent:
            if (digit) {
                m_exponent = std::min(kExponentBound, m_exponent * 10 + (c - '0'));
                m_stage = Exponent;
            } else {
                m_stage = Done;
            }
            return;
        case Done:
            return;
        }
    }

    QByteArray shortNumber() const
    {
        if (m_base)
            return "&" + QByteArray(1, m_base == 16 ? 'h' : m_base == 8 ? 'o' : 'b') + m_digits.c_str();
        if (!m_any)
            return {};
        QByteArray s;
        if (m_sign)
            s += m_sign;
        if (m_digits.empty())
            return s + "0";
        const qint64 e = m_exponentNegative ? -m_exponent : m_exponent;
        return s + "0." + m_digits.c_str() + (m_sticky ? "1" : "") + "e" + QByteArray::number(m_places + e);
    }

    QByteArray m_head;
    bool m_more = false;   // the field is longer than m_head
    bool m_number = false; // the field is read with Val
    Stage m_stage = Blanks;
    int m_base = 0;
    char m_sign = 0;
    bool m_any = false;      // a digit of the mantissa was seen
    std::string m_digits;    // its significant digits, up to kDigits
    bool m_sticky = false;   // a digit past those was not zero
    qint64 m_places = 0;     // the decimal point stands that many places after the first significant digit
    // An "e" without digits after it adds nothing.
    bool m_exponentNegative = false;
    qint64 m_exponent = 0;
};

} // namespace

QString readRecord(QIODevice &in)
{
    // Only the first line is read, and of it only the eight fields; what
    // follows the eighth ";" is never looked at. Line endings and ";" are
    // single bytes in UTF-8, so the bytes are cut before they are decoded.
    constexpr qint64 blockSize = 4096;
    constexpr int fields = 8;
    std::array<FieldKeeper, fields> kept;
    kept[6].readAsNumber();
    kept[7].readAsNumber();
    int field = 0;
    char block[blockSize];
    for (bool end = false; !end;) {
        const qint64 got = in.read(block, blockSize);
        end = got <= 0;
        for (qint64 i = 0; i < got && !end; ++i) {
            const char c = block[i];
            if (c == '\n' || c == '\r' || (c == ';' && field + 1 == fields))
                end = true;
            else if (c == ';')
                ++field;
            else
                kept[field].take(c);
        }
    }
    QStringList record;
    for (int i = 0; i <= field; ++i)
        record << kept[i].text();
    return record.join(u';');
}

bool read(QString *record)
{
    QFile in(path());
    if (!in.exists() || !in.open(QIODevice::ReadOnly))
        return false;
    *record = readRecord(in);
    return true;
}

} // namespace vx::preferences
