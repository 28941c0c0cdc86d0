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

QString readRecord(QIODevice &in)
{
    // Only the first line is read, and of it only the eight fields; what
    // follows the eighth ";" is never looked at. Line endings and ";" are
    // single bytes in UTF-8, so the bytes are cut before they are decoded.
    constexpr qint64 block = 4096;
    QByteArray line;
    int separators = 0;
    for (;;) {
        const qsizetype start = line.size();
        line.resize(start + block);
        const qint64 got = in.read(line.data() + start, block);
        line.resize(start + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        for (qsizetype i = start; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '\n' || c == '\r' || (c == ';' && ++separators == 8)) {
                line.truncate(i);
                return QString::fromUtf8(line);
            }
        }
    }
    return QString::fromUtf8(line);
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
