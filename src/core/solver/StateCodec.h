#pragma once
// A play position packed into about a hundred bytes for the solver: the tile
// code of every cell, four bits each, leaving out pairs of cells that can
// never change; the cells whose occupant stands in a container; Carl's
// facing, carrying and container; and the letters left. Two positions are
// the same exactly when their keys are byte for byte equal. Carl's place is
// read back from the codes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/board/Board.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::solver {

// Bytes of the codes of all cells, two cells a byte.
constexpr std::size_t kPackedBytes = kCells / 2;

class StateCodec {
public:
    // Sized for the level starting at `start`: walls count as cells that
    // never change unless the level holds a bomb (a bomb destroys whatever
    // lies under it).
    explicit StateCodec(const Board& start);

    // Bytes of a key: a multiple of eight.
    std::size_t KeyBytes() const { return keyBytes_; }

    // Writes the key of the position into `key` (KeyBytes() bytes). False
    // when the position does not fit the layout worked out at the start (a
    // wall changed with no bomb on the level, more container occupants than
    // foreseen): the search must stop rather than mix positions up.
    bool Encode(const Board& board, const PlayState& play, std::uint8_t* key) const;
    // The position of a key, playing, with no move scratch values.
    void Decode(const std::uint8_t* key, Board& board, PlayState& play) const;

private:
    // Packed bytes, padded to whole words.
    using Packed = std::array<std::uint8_t, (kPackedBytes + 7) / 8 * 8>;

    Packed fixed_{};                       // the packed codes of the pairs that never change
    Packed fixedMask_{};                   // 0xFF on those pairs
    std::vector<std::uint8_t> liveBytes_;  // the packed bytes that can change
    std::size_t underSlots_ = 0;           // cells that may stand in a container at once
    std::size_t cellsAt_ = 0, underAt_ = 0, keyBytes_ = 0;
};

}  // namespace sortwhirl::solver
