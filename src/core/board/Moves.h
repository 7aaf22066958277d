#pragma once
// Carl's moves and the two ways he faces. Recordings and saved games hold
// them as letters (core/levels); the game window reads them off the keys.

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

}  // namespace sortwhirl
