#pragma once
// Paints a board: each of the 15 x 20 cells with its ground, glyph, frame
// and grid line. Transparent grounds are left unpainted so the window's
// background shows through. The view only draws; it knows no rules.

#include <QWidget>

#include "core/board/Board.h"

class QPainter;

namespace sortwhirl {

class BoardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellTwips = 480;

    BoardView(const Board& board, QWidget* parent);

    // The pixel rectangle of a cell (1-based row and column).
    static QRect CellRect(int row, int col);
    // Draws one cell into the rectangle; a transparent ground is left as it is.
    static void PaintCell(QPainter& painter, const Cell& cell, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Board& board_;
};

// Draws one tile look (ground, glyph, frame) into a cell-sized rectangle;
// the editor's palette shows its items the same way.
void PaintTile(QPainter& painter, const Look& look, const QRect& rect);

}  // namespace sortwhirl
