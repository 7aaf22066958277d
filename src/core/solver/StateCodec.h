#pragma once
// A play position packed into a few dozen bytes for the solver: the tile
// code of every cell that can still change (four bits each), the cells whose
// occupant stands in a container, Carl's facing, carrying and container, and
// the letters left. Two positions are the same exactly when their keys are
// byte for byte equal. Carl's place is read back from the codes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rules/Grid.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::solver {

class StateCodec {
public:
    // Sized for the level starting at `start`: walls count as cells that
    // never change unless the level holds a bomb (a bomb destroys whatever
    // lies under it).
    StateCodec(const Grid& start, const PlayState& startPlay);

    // Bytes of a key: a multiple of eight.
    std::size_t KeyBytes() const { return keyBytes_; }

    // Writes the key of the position into `key` (KeyBytes() bytes). False
    // when the position does not fit the layout worked out at the start (a
    // wall changed with no bomb on the level, more container occupants than
    // foreseen): the search must stop rather than mix positions up.
    bool Encode(const Grid& grid, const PlayState& play, std::uint8_t* key) const;
    // The position of a key, playing, with no move scratch values.
    void Decode(const std::uint8_t* key, Grid& grid, PlayState& play) const;

private:
    std::vector<std::uint16_t> liveCells_;   // indexes of the cells that can change
    std::array<char, kCells> fixedCodes_{};  // the codes of the cells that cannot
    std::array<std::uint8_t, kCells> fixedMask_{};  // 0xFF on those cells
    std::size_t underSlots_ = 0;             // cells that may stand in a container at once
    std::size_t cellsAt_ = 0, underAt_ = 0, keyBytes_ = 0;
};

}  // namespace sortwhirl::solver
