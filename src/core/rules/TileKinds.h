#pragma once
// Which tiles the rules treat alike: what gravity moves, what Carl can lift,
// what can be entered, what keeps a reel from rolling.

#include "core/board/Tiles.h"

namespace sortwhirl {

// Boxes, containers, reels, bombs, letters and Carl fall; only open space is fallen into.
inline bool IsMovable(char c) { return (c >= code::Box && c <= code::Bomb) || c == code::Letter || c == code::Carl; }

// IsLiftable: boxes of every kind, empty elevators and bombs.
inline bool IsLiftable(char c) {
    return c == code::Box || c == code::FragileBox || c == code::EmptyBox || c == code::UpElevator ||
           c == code::DownElevator || c == code::Bomb;
}

// The empty box and the two elevators can be entered by Carl or a reel.
inline bool IsContainer(char c) { return c == code::EmptyBox || c == code::UpElevator || c == code::DownElevator; }

// An object lying on a reel keeps it from rolling.
inline bool WeighsDownReel(char c) { return (c >= code::Box && c <= code::Bomb) || c == code::Letter; }

}  // namespace sortwhirl
