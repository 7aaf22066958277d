/*
 * Paints bevelled frames in fixed greys. Each effect is two nested one-pixel rings, the outer on
 * the rectangle and the inner one pixel in; the effects differ only in which colour goes top-left
 * and which bottom-right. PaintBorder draws a single line in a given colour.
 */
#include "widgets/Effects.h"

#include <QPainter>

namespace sortwhirl {

namespace {

const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

// One ring of the frame: top and left in one colour, bottom and right in another.
void Ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Bottom and right are drawn last, so the top-right and bottom-left corner pixels take the
    // bottom-right colour.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

void PaintEffect(QPainter& p, const QRect& rect, SpecialEffect effect) {
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // Saving and restoring leaves the caller's pen unchanged.
    p.save();
    switch (effect) {
    case SpecialEffect::Flat: break;
    case SpecialEffect::Raised:
        Ring(p, rect, kLight, kDarkShadow);
        Ring(p, inner, kLight, kShadow);
        break;
    case SpecialEffect::Sunken:
        Ring(p, rect, kShadow, kLight);
        Ring(p, inner, kDarkShadow, kLight);
        break;
    case SpecialEffect::Bump:
        // The outer ring is lit top-left like Raised, and the inner ring is reversed like Sunken.
        Ring(p, rect, kLight, kShadow);
        Ring(p, inner, kShadow, kLight);
        break;
    }
    p.restore();
}

void PaintBorder(QPainter& p, const QRect& rect, const QColor& colour) {
    p.save();
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a QRect one pixel wider and taller than its size, so shrinking it by
    // one keeps the line inside: for a 10×10 rect the line runs over pixels 0 to 9.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    p.restore();
}

}  // namespace sortwhirl
