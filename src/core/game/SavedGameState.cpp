/*
 * Checks that a saved player state can stand on a board given as tile and under-layer strings. It
 * then copies carrying, the container item and facing into the play state and the move cycle's
 * rules.
 */
#include "core/game/SavedGameState.h"

#include <algorithm>

#include "core/board/Tiles.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

bool SavedGameFitsBoard(const SavedGameState& s, const std::string& tiles, const std::string& under) {
    if (tiles.size() != static_cast<std::size_t>(kCells) || under.size() != tiles.size()) return false;
    if (std::count(tiles.begin(), tiles.end(), code::Carl) != 1) return false;
    if (std::count(tiles.begin(), tiles.end(), code::Letter) == 0) return false;
    const std::size_t carl = tiles.find(code::Carl);

    // The cell above Carl holds what he carries; row 1 has none.
    if (s.carrying &&
        (s.containerItem != 0 || carl < static_cast<std::size_t>(kCols) || !IsLiftable(tiles[carl - kCols])))
        return false;
    // A container item must match the under-layer code at Carl's cell. A state with no container
    // item passes once the carrying check above holds.
    return s.containerItem == 0 || under[carl] == CodeFromItem(s.containerItem);
}

// The move count is not set here.
void RestorePlayer(const SavedGameState& s, PlayState& play, MoveCycle& cycle) {
    play.carrying = s.carrying;
    play.containerItem = s.containerItem;
    cycle.rules().SetFacing(s.facing);
}

}  // namespace sortwhirl
