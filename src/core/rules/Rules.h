#pragma once
// The rule book of the game: Carl's moves, gravity, explosions, containers,
// elevators and rolling reels. The rules read and write cells only through
// SetTile and the under-layer code, keep their counters in a PlayState, and
// send every sound, pause and message out through Effects. The game, the
// tools and the solver all play on the same Board. Every rule that goes
// sideways is told which way; every fall tells where it came to rest.

#include "core/board/Board.h"
#include "core/rules/Effects.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// The look-ahead string of a mover: front, front-above and above codes,
// 'b' for the board's edge.
struct Ahead {
    char front, frontAbove, above;
};

// Whatever steps sideways: Carl, with what he carries and the container he
// stands in, or a rolling reel, which carries nothing and keeps its own
// container while it rolls.
struct Mover {
    int item;           // item::Carl or item::Reel
    int row, col;       // where it stands; after a step, where it came to rest
    bool carrying;      // the object above it moves with it
    int containerItem;  // the container it stands in: 0 none, 6, 8 or 9
};

// The object Carl carries while he moves, and the cell it leaves.
struct Load {
    int item;
    int fromRow, fromCol;
};

class Rules {
public:
    Rules(Board& board, PlayState& play, Effects& effects) : board_(board), play_(play), fx_(effects) {}

    // --- Carl's moves ---
    Ahead LookAhead(int row, int col, Facing dir) const;
    void Walk(Facing dir);
    // Moves Carl or a reel one cell sideways; true when it moved. The mover
    // then stands where it came to rest, in the container it entered.
    bool MoveSideways(Mover& mover, Facing dir);
    void Jump(int row, int col, int item, Facing dir);
    void PickUp(Facing dir);
    void Drop(Facing dir);
    // Turns Carl and redraws his cell.
    void SetFacing(Facing facing);

    // --- Gravity ---
    // Lets `item` fall from (row, col), with Carl's load above him when he
    // carries one; returns the row where it came to rest.
    int Fall(int row, int col, int item, const Load* load = nullptr);
    void SettleColumn(int row, int col);
    void CheckFalseFloor(int row, int col);
    void Explode(int row, int col, bool settle);
    // The level-start scan: every unsupported object falls, then the letters are counted.
    void SettleBoard();
    int CountLetters() const;

    // --- Containers, elevators, reels ---
    // Puts `item` into the container `code` at (row, col); the mover's
    // container is the caller's to note.
    void EnterContainer(int row, int col, char code, int item);
    int FindNextElevator(int row, int col, char code) const;
    // Rides the mover from the elevator `code` it has entered to the next
    // one of its column; returns that row, 0 when there is none.
    int RideElevator(Mover& mover, char code);
    void RollReel(int row, int col, Facing dir);

private:
    // SetTile, where the cell lies on the board.
    void Put(int row, int col, int item) {
        if (Board::Inside(row, col)) board_.SetTile(row, col, item);
    }

    Board& board_;
    PlayState& play_;
    Effects& fx_;
};

}  // namespace sortwhirl
