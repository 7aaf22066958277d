#pragma once
// Shapes for the tile symbols the symbol font lacks: without them every
// such tile would show the font's empty box, and a letter could not be told
// from a bomb. Each is drawn with plain lines and fills in the glyph's
// colour, sized to the cell: an envelope for a letter, a round bomb with a
// lit fuse, a stick figure for Carl, a spool for the reel, a broad arrow up
// or down for the elevators and a small filled square for a fragile box.

#include <QColor>
#include <QRect>
#include <cstdint>

class QPainter;

namespace sortwhirl {

// Whether there is a shape for that Wingdings code point.
bool HasTileShape(std::uint8_t glyph);
// Draws the shape of the glyph into the cell-sized rectangle; nothing for a
// code point without one. `bold` draws the lines heavier.
void PaintTileShape(QPainter& painter, std::uint8_t glyph, const QColor& colour, bool bold, const QRectF& rect);

}  // namespace sortwhirl
