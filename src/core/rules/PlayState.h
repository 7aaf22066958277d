#pragma once
// What a game position holds besides the board: the counters and Carl's
// state. A plain value: copying it copies the whole play position.

#include <cstdint>

#include "core/board/Moves.h"

namespace sortwhirl {

// Where the game stands: only Playing accepts moves.
enum class GameState : int {
    Playing = 0,
    Lost = 1,          // a letter was blown up
    Completed = 2,     // every letter is gone
    NoMoreLevels = 3,  // the last level was completed
};

struct PlayState {
    GameState gameState = GameState::Playing;
    int lettersLeft = 0;           // LettersLeft
    int moves = 0;                 // Moves
    Facing facing = Facing::East;  // Facing
    bool carrying = false;         // Carrying: the object is the tile above Carl
    int containerItem = 0;         // ContainerItem: 0, 6 empty box, 8 up-, 9 down-elevator

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

}  // namespace sortwhirl
