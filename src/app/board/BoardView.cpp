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

void BoardView::SetLooks(LookPlace place, Rgb background) {
    place_ = place;
    background_ = background;
    update();
}

void BoardView::SetGridLines(bool on) {
    if (on == gridLines_) return;
    gridLines_ = on;
    update();
}

Look BoardView::CellLook(int row, int col) const {
    return LookOf(board_.Code(row, col), board_.Under(row, col), place_, background_);
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const QRect rect = CellRect(row, col);
            if (event->rect().intersects(rect)) PaintCell(painter, CellLook(row, col), gridLines_, rect);
        }
}

void BoardView::PaintCell(QPainter& painter, const Look& look, bool gridLine, const QRect& rect) {
    PaintTile(painter, look, rect);
    if (ShowsGridLine(look, gridLine)) PaintBorder(painter, rect, ToColour(kBorderColour));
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
