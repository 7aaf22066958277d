#include "board/TileShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "board/TileLooks.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {

// Points given in a unit square laid over the cell.
struct Unit {
    // x and y scale separately with the cell's width and height, so shapes stretch in a non-square
    // cell. For a cell at (10, 20) sized 40×60, u(0.5, 0.5) gives (30, 50).
    QRectF cell;
    QPointF operator()(double x, double y) const {
        return {cell.left() + x * cell.width(), cell.top() + y * cell.height()};
    }
    // Lengths scale by the shorter side, so radii and pen widths stay round. In a 40×60 cell,
    // u(0.1) is 4.
    double operator()(double length) const { return length * std::min(cell.width(), cell.height()); }
};

void Envelope(QPainter& p, const Unit& u) {
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(u(0.18, 0.3), u(0.82, 0.72)));
    p.drawPolyline(QPolygonF({u(0.18, 0.3), u(0.5, 0.54), u(0.82, 0.3)}));
}

void Bomb(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(colour);
    // The body is a circle given by its centre and radius: 0.24 of the shorter side in both
    // directions.
    p.drawEllipse(u(0.44, 0.6), u(0.24), u(0.24));
    QPainterPath fuse(u(0.6, 0.42));
    fuse.quadTo(u(0.66, 0.26), u(0.78, 0.24));
    // The brush is cleared before the fuse so the curve is stroked, not filled.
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
    // The filled band runs between the two flange centres. Each flange is a thin ellipse centred
    // on one end of the band.
    p.drawRect(QRectF(u(0.26, 0.38), u(0.74, 0.62)));
    p.drawEllipse(u(0.26, 0.5), u(0.08), u(0.28));
    p.drawEllipse(u(0.74, 0.5), u(0.08), u(0.28));
}

void Arrow(QPainter& p, const Unit& u, const QColor& colour, bool up) {
    // The down arrow mirrors y, so the tip at at(0.5, 0.14) lands at u(0.5, 0.86).
    auto at = [&](double x, double y) { return up ? u(x, y) : u(x, 1.0 - y); };
    p.setBrush(colour);
    p.drawPolygon(QPolygonF(
        {at(0.5, 0.14), at(0.84, 0.5), at(0.64, 0.5), at(0.64, 0.86), at(0.36, 0.86), at(0.36, 0.5), at(0.16, 0.5)}));
}

void Square(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(colour);
    p.drawRect(QRectF(u(0.32, 0.32), u(0.68, 0.68)));
}

// A keyboard: its outline and three rows of keys.
void Keyboard(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(u(0.12, 0.32), u(0.88, 0.72)), u(0.04), u(0.04));
    p.setBrush(colour);
    // Each key is a square of 0.06 of the shorter side.
    const double key = u(0.06);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < (row == 2 ? 1 : 5); ++col) {
            const QPointF at = row == 2 ? u(0.34, 0.6) : u(0.22 + 0.12 * col, 0.4 + 0.1 * row);
            p.drawRect(QRectF(at, QSizeF(row == 2 ? u(0.32) : key, key)));
        }
}

// A sad face: a letter was lost.
void SadFace(QPainter& p, const Unit& u, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(u(0.5, 0.5), u(0.34), u(0.34));
    p.setBrush(colour);
    p.drawEllipse(u(0.38, 0.4), u(0.04), u(0.04));
    p.drawEllipse(u(0.62, 0.4), u(0.04), u(0.04));
    // The mouth is stroked, not filled, like the face outline.
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth(u(0.34, 0.7));
    mouth.quadTo(u(0.5, 0.54), u(0.66, 0.7));
    p.drawPath(mouth);
}

// A square with the grid's lines across it.
void Grid(QPainter& p, const Unit& u) {
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(u(0.18, 0.18), u(0.82, 0.82)));
    // Lines at 0.39 and 0.61 split the square from 0.18 to 0.82 into three equal bands each way.
    for (double at : {0.39, 0.61}) {
        p.drawLine(u(at, 0.18), u(at, 0.82));
        p.drawLine(u(0.18, at), u(0.82, at));
    }
}

// A filled arrowhead pointing (dx, dy).
void Arrowhead(QPainter& p, const Unit& u, const QColor& colour, int dx, int dy) {
    auto at = [&](double along, double across) {
        // along: from the back (0) to the tip (1); across: -1 to 1.
        const double x = 0.5 + (along - 0.5) * 0.6 * dx + across * 0.3 * dy;
        const double y = 0.5 + (along - 0.5) * 0.6 * dy + across * 0.3 * dx;
        return u(x, y);
    };
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({at(1, 0), at(0, -1), at(0, 1)}));
}

}  // namespace

// Lists the same glyphs as the switch in PaintTileShape. Both ShapesWhereFontLacks and
// PaintTileShape gate on it.
bool HasTileShape(std::uint8_t glyph) {
    switch (glyph) {
    case glyph::Keyboard:
    case glyph::ThumbsDown:
    case glyph::GridSwitch:
    case glyph::LeftHead:
    case glyph::RightHead:
    case glyph::UpHead:
    case glyph::DownHead:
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
    // Saving here and restoring at the end keeps the pen, brush and antialiasing from reaching the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is 0.08 of the shorter side when bold and 0.05 otherwise, never under one pixel. In
    // a 24-pixel cell that is 1.92 or 1.2; in a 12-pixel cell the thin pen's 0.6 becomes 1.
    QPen pen(colour, std::max(1.0, u(bold ? 0.08 : 0.05)));
    // Miter joins keep the points of the arrows and arrowheads sharp.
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
    case glyph::Keyboard: Keyboard(painter, u, colour); break;
    case glyph::ThumbsDown: SadFace(painter, u, colour); break;
    case glyph::GridSwitch: Grid(painter, u); break;
    case glyph::LeftHead: Arrowhead(painter, u, colour, -1, 0); break;
    case glyph::RightHead: Arrowhead(painter, u, colour, 1, 0); break;
    case glyph::UpHead: Arrowhead(painter, u, colour, 0, -1); break;
    case glyph::DownHead: Arrowhead(painter, u, colour, 0, 1); break;
    default: break;
    }
    painter.restore();
}

FormsLabel::SymbolStandIn ShapesWhereFontLacks(std::vector<std::uint8_t> glyphs, bool bold) {
    // The glyph list is moved into the closure, and SymbolFontDraws is asked again at every paint.
    return [glyphs = std::move(glyphs), bold](QPainter& painter, const QRect& area, const QColor& colour) {
        const bool lacking =
            std::any_of(glyphs.begin(), glyphs.end(), [](std::uint8_t g) { return !SymbolFontDraws(g); });
        // A symbol without a shape of its own is left to the font.
        if (!lacking || glyphs.empty() || !std::all_of(glyphs.begin(), glyphs.end(), HasTileShape)) return false;
        const int count = static_cast<int>(glyphs.size());
        // Each square is as high as the label, unless count squares would not fit its width. An
        // area of 100×30 with 2 glyphs gives side 30; an area of 40×30 with 2 glyphs gives side
        // 20.
        const double side = std::min<double>(area.height(), static_cast<double>(area.width()) / count);
        // The start is moved left by half the row's width and up by half a square, so the row is
        // centred. Example: area x 0..99 has centre x 49; with side 30 and count 2, the row starts
        // at x 19.5.
        QPointF at(area.center().x() + 0.5 - side * count / 2, area.center().y() + 0.5 - side / 2);
        for (const std::uint8_t g : glyphs) {
            PaintTileShape(painter, g, colour, bold, QRectF(at, QSizeF(side, side)));
            // Each following square starts right where the previous one ends.
            at.rx() += side;
        }
        return true;
    };
}

}  // namespace sortwhirl
