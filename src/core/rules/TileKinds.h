#pragma once
// Which tiles the rules treat alike: what gravity moves, what Carl can lift,
// what can be entered, what keeps a reel from rolling. The kinds of every
// tile are in its row of the tile table (core/board/Tiles.h).

#include "core/board/Tiles.h"

namespace sortwhirl {

// Boxes, containers, reels, bombs, letters and Carl fall; only open space is fallen into.
inline bool IsMovable(char c) { return HasKind(c, kind::Falls); }

// IsLiftable: boxes of every kind, empty elevators and bombs.
inline bool IsLiftable(char c) { return HasKind(c, kind::Liftable); }

// The empty box and the two elevators can be entered by Carl or a reel.
inline bool IsContainer(char c) { return HasKind(c, kind::Container); }

// An object lying on a reel keeps it from rolling.
inline bool WeighsDownReel(char c) { return HasKind(c, kind::WeighsDownReel); }

}  // namespace sortwhirl
