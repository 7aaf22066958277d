#pragma once
// What the game window shows besides the board: its caption, the side
// panel's labels and indicators, the demo banner and Carl's picture. The
// window paints these after every key; the session only ever writes them.

#include <string>

#include "core/board/Moves.h"

namespace sortwhirl {

enum class TextAlign { Left, Centre };

struct DemoBanner {  // lblDemo
    bool visible = false;
    std::string text;
    TextAlign align = TextAlign::Left;
};

struct GameView {
    std::string caption;                // window caption
    std::string skillLabel = "Skill:";  // lblskill
    std::string lettersLabel;           // lblLetters
    std::string movesLabel;             // lblmoves
    Facing facing = Facing::East;       // which picture `player` shows: playere or playerw
    int playerLeft = 40;                // `player` position over Carl's cell, twips
    int playerTop = 40;
    bool recordingIndicator = false;  // lblRecKeys
    bool playbackIndicator = false;   // lblPB
    DemoBanner demo;                  // lblDemo
    std::string tipLabel;             // lblTip: shown while a tip is searched, else empty
    std::string progressLabel;        // lblProgress: the last finished level's moves and the shortest
    bool closing = false;             // Closing: the window is to close
};

// Left or top edge of Carl's picture for a 1-based column or row.
inline int PlayerOffsetTwips(int cell) { return 40 + 480 * (cell - 1); }

}  // namespace sortwhirl
