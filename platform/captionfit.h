#pragma once
// Caption fitting: measuring what a control has to show on one line and
// growing the control to the right until it shows it, as far as it overlaps
// nothing. The window grows its captioned controls once they are built; the
// mode button, the pop-up menus and the lists grow themselves as rows come.
#include <QFontMetrics>
#include <array>

class QWidget;

namespace vx {

// Captions in full: the width a control needs to show its caption, each of
// its rows or, for the mode button, each of its items, in the font it is
// drawn with; 0 for a control with nothing to show on one line.
int captionWidth(const QWidget *w);
// Widens w to the right towards `needed`, as far as it overlaps nothing: up to
// its container's edge, the frame it stands in, or the nearest control to its
// right at the same height; never beyond its maximum width.
void growToFit(QWidget *w, int needed);
// growToFit for every captioned control and list inside root, but `fitted`,
// one fitted before.
void fitCaptions(QWidget *root, const QWidget *fitted = nullptr);

// The measures behind the fitting, which a list's rows are fitted with too.
namespace fit {

// What widthBeyond needs of a font: the advances of its Latin-1 characters
// and its average character width. Asking the font for one character's
// advance costs about as much as shaping a short text, so these are measured
// once per font.
struct Advances {
    int average = 0;
    std::array<int, 256> latin1{};
};
const Advances &advancesOf(const QFont &f);

// The width of `t` where it may be wider than `room`, or 0 where it surely is
// not. Shaping a text is slow and a data file adds thousands of rows, so the
// sum of the characters' own advances, with slack for kerning, rules most of
// them out first; text beyond Latin-1 is always measured.
// Where `measure` is false, such a text's width is not measured but -1.
int widthBeyond(const QFontMetrics &fm, const Advances &a, const QString &t, int room, bool measure = true);

// What a control needs besides its text to show it: frame, margins,
// indicators.
int decoration(const QWidget *w);

} // namespace fit
} // namespace vx
