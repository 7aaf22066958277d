#pragma once
// A level on a board with the whole move cycle around it and
// the scripted fake port, for feeding keys and looking at the outcome.

#include <sstream>
#include <string>

#include "core/board/Moves.h"
#include "core/rules/MoveCycle.h"
#include "rules_board_text.h"
#include "support/FakePort.h"

namespace sortwhirl::testing {

struct Table {
    Board board;
    PlayState play;
    FakePort port;
    Effects fx{&port};
    UndoHistory undo;
    MoveCycle cycle{board, play, fx, &undo};

    // Draws the level and starts it as opening a level does.
    void Start(const Rows& tiles, const Rows& under = {}) {
        DrawText(board, tiles, under);
        cycle.StartLevel();
    }
    // Move letters; "u" takes a move back.
    void Keys(const std::string& keys) {
        for (char k : keys) {
            if (k == 'u') cycle.UndoMove();
            else cycle.PlayLetter(k);
        }
    }
    // "ROW COL facing carrying container", e.g. "14 3 e n 8".
    std::string Carl() const {
        std::ostringstream s;
        s << board.carlRow << ' ' << board.carlCol << ' ' << FacingLetter(play.facing) << ' '
          << (play.carrying ? 'y' : 'n') << ' ' << play.containerItem;
        return s.str();
    }
};

}  // namespace sortwhirl::testing
