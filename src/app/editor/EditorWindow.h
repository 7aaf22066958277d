#pragma once
// The level editor's window. For now it shows its board; the palette and
// the commands join it with the editor itself.

#include <QDialog>

#include "core/board/Board.h"

namespace sortwhirl {

class BoardView;

class EditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditorWindow(Rgb background, QWidget* parent = nullptr);

    Board& board() { return board_; }
    BoardView* boardView() const { return view_; }

private:
    Board board_;
    BoardView* view_ = nullptr;
};

}  // namespace sortwhirl
