#pragma once
// Shapes for the tile symbols the symbol font lacks: without them every
// such tile would show the font's empty box, and a letter could not be told
// from a bomb. Each is drawn with plain lines and fills in the glyph's
// colour, sized to the cell: an envelope for a letter, a round bomb with a
// lit fuse, a stick figure for Carl, a spool for the reel, a broad arrow up
// or down for the elevators and a small filled square for a fragile box;
// and for the game's other symbols: a keyboard for the recording mark, a sad
// face for a lost letter, a square with grid lines for the editor's grid
// switch and arrowheads for its shift buttons.

#include <QColor>
#include <QRect>
#include <cstdint>
#include <vector>

#include "widgets/FormsLabel.h"

class QPainter;

namespace sortwhirl {

// Whether there is a shape for that Wingdings code point.
bool HasTileShape(std::uint8_t glyph);
// Draws the shape of the glyph into the cell-sized rectangle; nothing for a
// code point without one. `bold` draws the lines heavier.
void PaintTileShape(QPainter& painter, std::uint8_t glyph, const QColor& colour, bool bold, const QRectF& rect);

// For a label that shows these Wingdings symbols: where the symbol font
// lacks any of them, their shapes are drawn side by side, centred, each in
// a square as high as the label.
FormsLabel::SymbolStandIn ShapesWhereFontLacks(std::vector<std::uint8_t> glyphs, bool bold = false);

}  // namespace sortwhirl
