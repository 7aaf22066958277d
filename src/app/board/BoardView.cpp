#include "board/BoardView.h"

#include <QPaintEvent>
#include <QPainter>

#include "board/Wingdings.h"
#include "widgets/Effects.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

constexpr double kCellGlyphPoints = 20;

QColor ToColour(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

BoardView::BoardView(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
    setObjectName(QStringLiteral("board"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setGeometry(0, 0, Px(kCols * kCellTwips), Px(kRows * kCellTwips));
}

QRect BoardView::CellRect(int row, int col) {
    const int left = Px((col - 1) * kCellTwips), top = Px((row - 1) * kCellTwips);
    return QRect(left, top, Px(col * kCellTwips) - left, Px(row * kCellTwips) - top);
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const QRect rect = CellRect(row, col);
            if (event->rect().intersects(rect)) PaintCell(painter, board_.At(row, col), rect);
        }
}

void BoardView::PaintCell(QPainter& painter, const Cell& cell, const QRect& rect) {
    PaintTile(painter, cell.look, rect);
    // A framed (bumped) tile shows its frame and never a grid line, even
    // when its cell still carries one from the flat tile it replaced.
    if (cell.border && !cell.look.bump) PaintBorder(painter, rect, ToColour(kBorderColour));
}

void PaintTile(QPainter& painter, const Look& look, const QRect& rect) {
    if (look.opaque) painter.fillRect(rect, ToColour(look.back));
    if (look.glyph != 0) {
        painter.setFont(SymbolFont(kCellGlyphPoints, look.bold));
        painter.setPen(ToColour(look.fore));
        painter.drawText(rect, Qt::AlignCenter, WingdingsGlyph(look.glyph));
    }
    if (look.bump) PaintEffect(painter, rect, SpecialEffect::Bump);
}

}  // namespace sortwhirl
