#pragma once
// The game's colours (the board's background, the looks of the tiles) as
// the windows paint them.

#include <QColor>

#include "core/board/Tiles.h"

namespace sortwhirl {

inline QColor ToColour(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace sortwhirl
