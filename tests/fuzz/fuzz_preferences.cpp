// libFuzzer entry for the preferences file: its first line read as the
// window's opening reads it and applied to the Settings page; and the input
// at the head of a long file, read no further than the record's eighth field.
#include "fuzz_window.h"
#include "shell/preferences.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using velarnix_fuzz::require;

namespace {

// The eight fields of the file's first line, cut from the whole file
// decoded: what the reading, which stops at the eighth field, must come to
// the same settings as.
QString eightFieldsOfTheWholeText(const QByteArray &file)
{
    const QString text = QString::fromUtf8(file);
    qsizetype end = 0;
    for (int fields = 1; end < text.size() && text[end] != u'\n' && text[end] != u'\r'; ++end)
        if (text[end] == u';' && ++fields > 8)
            break;
    return text.left(end);
}

// The Settings page after a record, applied from the same settings each time.
QString settingsFrom(vx::Window1 &w, const QString &record)
{
    vx::preferences::apply(w, QStringLiteral("False,True;True,False;True,False;True,False;True;False;0;0"));
    vx::preferences::apply(w, record);
    return vx::preferences::compose(w);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    velarnix_fuzz::writeFile(vx::preferences::path(), input);

    QString record;
    if (vx::preferences::read(&record))
        vx::preferences::apply(w, record);

    // Each pair has exactly one button on, and the lists mirror the choosers.
    require(w.RadioButton1->Value() != w.RadioButton2->Value(), "one trig button on");
    require(w.RadioButton3->Value() != w.RadioButton4->Value(), "one log button on");
    require(w.RadioButton5->Value() != w.RadioButton6->Value(), "one search button on");
    require(w.normbutton->Value() != w.scibutton1->Value(), "one math button on");
    require(w.PopupMenu2->ListCount() == w.Listbox1->ListCount(), "category list mirrors its chooser");
    require(w.popconvert->ListCount() == w.Listbox2->ListCount(), "conversion list mirrors its chooser");

    // What the Settings page holds now is saved and restored as it is.
    const QString saved = vx::preferences::compose(w);
    vx::preferences::apply(w, saved);
    require(vx::preferences::compose(w) == saved, "a saved record restores the same settings");

    // Reading no further than the eighth field changes no setting: for the
    // input, and for the input at the head of a long file, behind it 64 kB of
    // its last byte (";" makes that many empty fields, a letter one long
    // field) and then the input again.
    require(settingsFrom(w, record) == settingsFrom(w, eightFieldsOfTheWholeText(input)),
            "the record read gives the settings of the first line's eight fields");
    QBuffer longer;
    longer.setData(input + QByteArray(1 << 16, input.isEmpty() ? ';' : input.back()) + input);
    longer.open(QIODevice::ReadOnly);
    require(settingsFrom(w, vx::preferences::readRecord(longer)) ==
                settingsFrom(w, eightFieldsOfTheWholeText(longer.data())),
            "the record read from a long file gives the settings of the first line's eight fields");
    return 0;
}
