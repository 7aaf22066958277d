#pragma once
// The game window: the board on the left and the side panel with the
// status labels and the list of command keys on the right. It opens with
// an all open-space board; closing it goes back to the start menu.

#include <QDialog>

#include "core/board/Board.h"

class QLabel;

namespace sortwhirl {

class BoardView;

class GameWindow : public QDialog {
    Q_OBJECT
public:
    // background: the window's ground and the open-space colour.
    // programFolder: where Carl's pictures are looked for.
    GameWindow(Rgb background, const QString& programFolder, QWidget* parent = nullptr);

    Board& board() { return board_; }
    BoardView* boardView() const { return view_; }

    // Moves Carl's picture over his cell.
    void PlacePlayerImage();

private:
    void BuildSidePanel();
    void BuildIndicators();
    void BuildPlayer(const QString& programFolder);

    Board board_;
    BoardView* view_ = nullptr;
    QLabel* player_ = nullptr;
};

}  // namespace sortwhirl
