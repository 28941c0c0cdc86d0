#pragma once
// The calculator's keys that append a fixed text to the calculation field.
#include "shell/window1.h"

#include <array>

namespace vx::keypad {

struct AppendKey {
    PushButton *Window1::*key;
    // What the key adds: expression text for "=", not always its caption
    // ("sqr" adds "sqrt(", "π" the two letters PI).
    const char *text;
};

extern const std::array<AppendKey, 30> appendKeys;

// Puts text into the calculation field with the insertion point at its end.
void setCalculation(Window1 &w, const QString &text);
// Adds text at the end of the calculation field, wherever the insertion
// point stands, and leaves the insertion point at the end.
void append(Window1 &w, const QString &text);

} // namespace vx::keypad
