#pragma once
// The title band the start menu and the help window carry: a black bump
// frame holding a dark red raised frame, the game's name between two
// symbols, and the version below it.

#include <cstdint>

class QWidget;

namespace sortwhirl {

// Lays the band's labels (Label2, Label6, lblGame, Label3, Label5, Label7)
// onto the window, the band's left edge at `leftTwips`, its top at 360
// twips, with `glyph` (a Wingdings code point) on each side of the name.
void BuildTitleBand(QWidget* window, int leftTwips, std::uint8_t glyph);

}  // namespace sortwhirl
