#pragma once
// The rule book of the game: Carl's moves, gravity, explosions, containers,
// elevators and rolling reels. The rules read and write cells only through
// SetTile and the under-layer code, keep their counters in a PlayState, and
// send every sound, pause and message out through Effects. The game, the
// tools and the solver all play on the same Board. The direction every rule
// reads is PlayState::moveKey: 'w' is left, anything else right.

#include "core/board/Board.h"
#include "core/rules/Effects.h"
#include "core/rules/PlayState.h"

namespace sortwhirl {

// The look-ahead string of a mover: front, front-above and above codes,
// 'b' for the board's edge.
struct Ahead {
    char front, frontAbove, above;
};

class Rules {
public:
    Rules(Board& board, PlayState& play, Effects& effects) : board_(board), play_(play), fx_(effects) {}

    // --- Carl's moves ---
    Ahead LookAhead(int row, int col) const;
    void Walk();
    // Moves Carl (item 31) or a reel (item 7) one cell sideways; true when it moved.
    bool MoveSideways(int row, int col, int item);
    void Jump(int row, int col, int item);
    void PickUp();
    void Drop();
    // Turns Carl and redraws his cell.
    void SetFacing(char direction);

    // --- Gravity ---
    // Lets `item` fall from (row, col); landingRow/landingCol tell where it stopped.
    void Fall(int row, int col, int item);
    void SettleColumn(int row, int col);
    void CheckFalseFloor(int row, int col);
    void Explode(int row, int col, bool settle);
    // The level-start scan: every unsupported object falls, then the letters are counted.
    void SettleBoard();
    int CountLetters() const;

    // --- Containers, elevators, reels ---
    void EnterContainer(int row, int col, char code, int item);
    int FindNextElevator(int row, int col, char code) const;
    int RideElevator(int row, int col, char code, int item);
    void RollReel(int row, int col);

private:
    int Dx() const { return play_.moveKey == 'w' ? -1 : 1; }
    // SetTile, where the cell lies on the board.
    void Put(int row, int col, int item) {
        if (Board::Inside(row, col)) board_.SetTile(row, col, item);
    }

    Board& board_;
    PlayState& play_;
    Effects& fx_;
};

}  // namespace sortwhirl
