// The calculator keypad: keys that add a text at the end of the calculation
// field, and "de", "pa" and "clear". "m" and "mr" are the saved-formula
// memory's, "=" the query engine's.
#include "calculator/keypad.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QTextCursor>

namespace vx {

const std::array<keypad::AppendKey, 30> keypad::appendKeys = {{
    {&Window1::PushButton5, "0"},     {&Window1::PushButton6, "1"},     {&Window1::PushButton7, "2"},
    {&Window1::PushButton8, "3"},     {&Window1::PushButton9, "4"},     {&Window1::PushButton10, "5"},
    {&Window1::PushButton11, "6"},    {&Window1::PushButton12, "7"},    {&Window1::PushButton13, "8"},
    {&Window1::PushButton14, "9"},    {&Window1::PushButton15, "."},    {&Window1::PushButton16, "+"},
    {&Window1::PushButton17, "-"},    {&Window1::PushButton18, "*"},    {&Window1::PushButton19, "/"},
    {&Window1::PushButton20, "^"},    {&Window1::PushButton21, "E"},    {&Window1::PushButton22, ")"},
    {&Window1::PushButton23, "("},    {&Window1::PushButton24, "sin("}, {&Window1::PushButton25, "cos("},
    {&Window1::PushButton26, "tan("}, {&Window1::PushButton27, "exp("}, {&Window1::PushButton28, "sqrt("},
    {&Window1::PushButton29, "log("}, {&Window1::PushButton30, "PI"},   {&Window1::PushButton31, "x"},
    {&Window1::PushButton32, ":"},    {&Window1::PushButton36, "y"},    {&Window1::PushButton37, ";"},
}};

void keypad::setCalculation(Window1 &w, const QString &text)
{
    w.EditField4->setText(text);
    w.EditField4->moveCursor(QTextCursor::End);
}

void keypad::append(Window1 &w, const QString &text) { setCalculation(w, w.EditField4->Text() + text); }

// "clear"
void Window1::PushButton35_Action() { keypad::setCalculation(*this, QString()); }

// "de": one character off the end; a character outside the basic plane is one
// character too, though Qt holds it in two units.
void Window1::PushButton38_Action()
{
    QString t = EditField4->Text();
    if (t.isEmpty())
        return;
    const bool pair = t.size() >= 2 && t.back().isLowSurrogate() && t[t.size() - 2].isHighSurrogate();
    t.chop(pair ? 2 : 1);
    keypad::setCalculation(*this, t);
}

// "pa": the clipboard's text goes in at the insertion point, replacing a
// selection, as the Paste command puts it there. The field itself puts it
// in, so that a line too long to wrap at words is wrapped anywhere.
void Window1::PushButton39_Action()
{
    EditField4->InsertText(ReplaceLineEndings(Services::get().clipboardText(), EndOfLine()));
}

} // namespace vx
