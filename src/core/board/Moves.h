#pragma once
// Carl's moves and the two ways he faces, and the letters recordings,
// saved games and the solver write them as; the game window reads the
// moves off the keys.

#include <optional>

namespace sortwhirl {

enum class Facing : unsigned char { East, West };

// East and West walk (or first turn Carl that way), Up climbs or leaps the
// way he faces, PickDrop lifts the object in front of him or puts it down.
enum class Move : unsigned char { East, West, Up, PickDrop };

// The column step of the direction: +1 east, -1 west.
constexpr int Dx(Facing facing) { return facing == Facing::West ? -1 : 1; }

// The way a sideways move turns Carl; Up and PickDrop keep his facing.
constexpr Facing FacingOf(Move move, Facing current) {
    switch (move) {
    case Move::East: return Facing::East;
    case Move::West: return Facing::West;
    default: return current;
    }
}

// The sideways move that walks the given way.
constexpr Move WalkTowards(Facing facing) { return facing == Facing::West ? Move::West : Move::East; }

// The letter a move is recorded as: "e" east, "w" west, "n" up, "x" pick up or drop.
constexpr char MoveLetter(Move move) {
    switch (move) {
    case Move::East: return 'e';
    case Move::West: return 'w';
    case Move::Up: return 'n';
    case Move::PickDrop: return 'x';
    }
    return 0;
}

// The move a recorded letter stands for; nothing for any other letter
// (the demonstration's "s" and "u" are no moves).
constexpr std::optional<Move> MoveOfLetter(char letter) {
    switch (letter) {
    case 'e': return Move::East;
    case 'w': return Move::West;
    case 'n': return Move::Up;
    case 'x': return Move::PickDrop;
    default: return std::nullopt;
    }
}

// The letter the facing is saved as (and a tip position written with): "e" east, "w" west.
constexpr char FacingLetter(Facing facing) { return facing == Facing::West ? 'w' : 'e'; }

}  // namespace sortwhirl
