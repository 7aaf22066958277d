#pragma once
// What a game in progress knows besides the board: the counters, Carl's
// state and the scratch values the rules pass between each other during a
// move. A plain value: copying it copies the whole play position.

#include <cstdint>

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
    int lettersLeft = 0;         // LettersLeft
    int moves = 0;               // Moves
    char facing = 'e';           // Facing: 'e' or 'w'
    bool carrying = false;       // Carrying: the object is the tile above Carl
    int containerItem = 0;       // ContainerItem: 0, 6 empty box, 8 up-, 9 down-elevator
    char moveKey = 0;            // MoveKey: 'e', 'w', 'n', 'x' or 0 for none
    bool turnOnly = false;       // TurnOnly: the last move key only turned Carl
    bool levelModified = false;  // LevelModified: a move key was pressed since the level opened

    // Scratch values of a move.
    int landingRow = 0, landingCol = 0;          // where the last fall ended
    int carriedItem = 0;                         // the object above a mover ...
    int carriedFromRow = 0, carriedFromCol = 0;  // ... and its cell

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

}  // namespace sortwhirl
