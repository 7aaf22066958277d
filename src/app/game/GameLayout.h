#pragma once
// The game window's widgets: the board on the left, the side panel with the
// status labels and the list of command keys on the right, the recording and
// playback indicators, the demo banner, Carl's picture and the key hook.

#include <QPixmap>
#include <QString>

#include "core/board/Board.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace sortwhirl {

class BoardView;
class FormsLabel;

struct GameWidgets {
    BoardView* board = nullptr;
    QLabel* player = nullptr;         // Carl's picture over his cell
    QLabel* playerEast = nullptr;     // playere, hidden
    QLabel* playerWest = nullptr;     // playerw, hidden
    FormsLabel* skill = nullptr;      // lblskill
    FormsLabel* letters = nullptr;    // lblLetters
    FormsLabel* moves = nullptr;      // lblmoves
    FormsLabel* recording = nullptr;  // lblRecKeys
    FormsLabel* playback = nullptr;   // lblPB
    FormsLabel* demo = nullptr;       // lblDemo
    FormsLabel* tip = nullptr;        // lblTip: "Thinking..." while a tip is searched
    FormsLabel* progress = nullptr;   // lblProgress: the last finished level's moves against the shortest
    QLineEdit* input = nullptr;       // txtInput: the one widget that takes the focus
};

// Lays the widgets out on the window (which must be 11775 x 7245 twips).
// Carl's pictures come from the program folder's pictures/carl-east.png and
// carl-west.png.
GameWidgets BuildGameWidgets(QWidget& window, const Board& board, const QString& programFolder);

// Carl's picture from a file, scaled to fit the size without smoothing so
// the pixel art stays crisp; his smiling face when the file is missing (a
// stick figure when the symbol font lacks the face).
QPixmap CarlPicture(const QString& file, const QSize& size, qreal pixelRatio);

}  // namespace sortwhirl
