#include "board/TileShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "board/TileLooks.h"

namespace sortwhirl {

namespace {

// Points given in a unit square laid over the cell.
struct Unit {
    QRectF cell;
    QPointF operator()(double x, double y) const {
        return {cell.left() + x * cell.width(), cell.top() + y * cell.height()};
    }
    double operator()(double length) const { return length * std::min(cell.width(), cell.height()); }
};

void Envelope(QPainter& p, const Unit& u) {
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(u(0.18, 0.3), u(0.82, 0.72)));
    p.drawPolyline(QPolygonF({u(0.18, 0.3), u(0.5, 0.54), u(0.82, 0.3)}));
}

void Bomb(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(u(0.44, 0.6), u(0.24), u(0.24));
    QPainterPath fuse(u(0.6, 0.42));
    fuse.quadTo(u(0.66, 0.26), u(0.78, 0.24));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);
    // The spark at the end of the fuse.
    const QPointF spark = u(0.8, 0.2);
    const double r = u(0.07);
    p.drawLine(spark - QPointF(r, 0), spark + QPointF(r, 0));
    p.drawLine(spark - QPointF(0, r), spark + QPointF(0, r));
}

void StickFigure(QPainter& p, const Unit& u) {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u(0.5, 0.24), u(0.1), u(0.1));
    p.drawLine(u(0.5, 0.34), u(0.5, 0.6));
    p.drawLine(u(0.3, 0.44), u(0.7, 0.44));
    p.drawLine(u(0.5, 0.6), u(0.34, 0.84));
    p.drawLine(u(0.5, 0.6), u(0.66, 0.84));
}

void Spool(QPainter& p, const Unit& u, const QColor& colour) {
    // Seen from the side: the wound tape between two round flanges.
    p.setBrush(colour);
    p.drawRect(QRectF(u(0.26, 0.38), u(0.74, 0.62)));
    p.drawEllipse(u(0.26, 0.5), u(0.08), u(0.28));
    p.drawEllipse(u(0.74, 0.5), u(0.08), u(0.28));
}

void Arrow(QPainter& p, const Unit& u, const QColor& colour, bool up) {
    auto at = [&](double x, double y) { return up ? u(x, y) : u(x, 1.0 - y); };
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(
        {at(0.5, 0.14), at(0.84, 0.5), at(0.64, 0.5), at(0.64, 0.86), at(0.36, 0.86), at(0.36, 0.5), at(0.16, 0.5)}));
}

void Square(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(colour);
    p.drawRect(QRectF(u(0.32, 0.32), u(0.68, 0.68)));
}

}  // namespace

bool HasTileShape(std::uint8_t glyph) {
    switch (glyph) {
    case glyph::Envelope:
    case glyph::Bomb:
    case glyph::Smiley:
    case glyph::Reel:
    case glyph::UpArrow:
    case glyph::DownArrow:
    case glyph::FilledSquare: return true;
    default: return false;
    }
}

void PaintTileShape(QPainter& painter, std::uint8_t glyph, const QColor& colour, bool bold, const QRectF& rect) {
    if (!HasTileShape(glyph)) return;
    const Unit u{rect};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, std::max(1.0, u(bold ? 0.08 : 0.05)));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    switch (glyph) {
    case glyph::Envelope: Envelope(painter, u); break;
    case glyph::Bomb: Bomb(painter, u, colour); break;
    case glyph::Smiley: StickFigure(painter, u); break;
    case glyph::Reel: Spool(painter, u, colour); break;
    case glyph::UpArrow: Arrow(painter, u, colour, true); break;
    case glyph::DownArrow: Arrow(painter, u, colour, false); break;
    case glyph::FilledSquare: Square(painter, u, colour); break;
    default: break;
    }
    painter.restore();
}

}  // namespace sortwhirl
