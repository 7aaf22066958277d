#pragma once
// Paints a board: each of the 15 x 20 cells with the ground, glyph and frame
// its codes give it (TileLooks), and in the editor the grid line round the
// flat cells while the grid is on. Transparent grounds are left unpainted
// so the window's background shows through. The view only draws; it knows
// no rules.

#include <QWidget>
#include <array>
#include <bitset>
#include <optional>
#include <utility>

#include "board/TileLooks.h"
#include "core/board/Board.h"

class QPainter;

namespace sortwhirl {

class BoardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellTwips = 480;

    // Drawn as the game shows it, on the standard background, without grid.
    BoardView(const Board& board, QWidget* parent);

    // Where the board is shown (game or editor) and its open-space colour.
    void SetLooks(LookPlace place, Rgb background);
    // The editor's grid: a line round every flat cell while on.
    void SetGridLines(bool on);
    bool gridLines() const { return gridLines_; }

    // Marks for painting the cells whose look is not the one they show (or
    // that were never painted whole); they are painted at the window's next
    // paint. Returns whether there were any.
    bool UpdateChangedCells();

    // The look the view gives a cell (1-based row and column).
    Look CellLook(int row, int col) const;

    // The pixel rectangle of a cell (1-based row and column).
    static QRect CellRect(int row, int col);
    // The cell (row, column) whose rectangle holds a pixel of the view;
    // nothing beyond the board.
    static std::optional<std::pair<int, int>> CellAt(QPoint at);
    // Draws one cell into the rectangle: its look, and the grid line when
    // asked and the look is flat. A transparent ground is left as it is.
    static void PaintCell(QPainter& painter, const Look& look, bool gridLine, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Board& board_;
    LookPlace place_ = LookPlace::Game;
    Rgb background_ = kBackground;
    bool gridLines_ = false;
    // The look each cell was last painted with, and whether it was painted whole since.
    std::array<Look, kCells> looks_{};
    std::bitset<kCells> shown_;
};

// Draws one tile look (ground, glyph, frame) into a cell-sized rectangle;
// the editor's palette shows its items the same way.
void PaintTile(QPainter& painter, const Look& look, const QRect& rect);

}  // namespace sortwhirl
