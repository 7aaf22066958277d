#pragma once
// The frames a label can carry: raised, sunken, and the bump frame (raised
// on the outside, sunk on the inside) that boxes and elevators show.

#include <QColor>
#include <QRect>

class QPainter;

namespace sortwhirl {

enum class SpecialEffect { Flat, Raised, Sunken, Bump };

void PaintEffect(QPainter& painter, const QRect& rect, SpecialEffect effect);
// A single line just inside the rectangle.
void PaintBorder(QPainter& painter, const QRect& rect, const QColor& colour);

}  // namespace sortwhirl
