#pragma once
// A play position packed into a few dozen bytes for the solver. Most of a
// level never changes: the key lists only the cells that differ from the
// level's bare walls (everything else open), each as two bytes (the cell,
// its tile code, the container its occupant stands in), in cell order; then
// Carl's facing, carrying and container, and the letters left. A level
// crowded with objects packs instead the tile code of every cell, four bits
// each, leaving out pairs of walls that can never change, and the cells
// whose occupant stands in a container. Two positions are the same exactly
// when their keys are byte for byte equal. Carl's place is read back from
// the codes.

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
    // lies under it). Without `withFacing` the way Carl faces is left out
    // (decoded as east): a turn costs no move, so a position is as many
    // moves from the goal whichever way he faces, and a search by moves can
    // hold the two as one.
    explicit StateCodec(const Board& start, bool withFacing = true);

    // Bytes of a key: a multiple of eight.
    std::size_t KeyBytes() const { return keyBytes_; }

    // Writes the key of the position into `key` (KeyBytes() bytes). False
    // when the position does not fit the layout worked out at the start
    // (more changed cells or container occupants than foreseen, a wall
    // changed with no bomb on the level, a code outside the alphabet): the
    // search must stop rather than mix positions up.
    bool Encode(const Board& board, const PlayState& play, std::uint8_t* key) const;
    // The cells a key lists (a level of few objects), for making the keys
    // of the positions a move away from it.
    struct Listed {
        std::array<std::uint64_t, (kCells + 63) / 64> cells{};     // a bit for each listed cell
        std::array<std::size_t, (kCells + 63) / 64 + 1> before{};  // the cells listed in the words before
        const std::uint8_t* key = nullptr;
    };
    void List(const std::uint8_t* key, Listed& listed) const;
    // The same key as Encode, made from the key `listed` was made of (still
    // held there): the board differs from that key's position at most in
    // the `count` cells `changed` (0-based, each once, in increasing
    // order), and only those cells are looked at.
    bool EncodeFrom(const Listed& listed, const int* changed, std::size_t count, const Board& board,
                    const PlayState& play, std::uint8_t* key) const;
    // The position of a key, playing, with no move scratch values. When
    // `board` holds the position of key `held` (and nothing else has been
    // changed on it), only the cells the two keys list are written.
    // With `listed`, the cells the key lists go there too (its key is
    // `key`).
    void Decode(const std::uint8_t* key, Board& board, PlayState& play, const std::uint8_t* held = nullptr,
                Listed* listed = nullptr) const;

private:
    // Calls f(cell, slot) for every changed cell a key of the list layout
    // lists (cell 0-based, in cell order).
    template <class F>
    void ForEachChange(const std::uint8_t* key, F f) const;
    bool EncodeHeader(const PlayState& play, std::uint8_t* key) const;
    bool AddChange(const Board& board, int cell, std::uint8_t* slots, std::size_t& used) const;
    bool EncodeChanges(const Board& board, std::uint8_t* key) const;
    void DecodeChanges(const std::uint8_t* key, Board& board, const std::uint8_t* held, Listed* listed) const;
    bool EncodeAllCells(const Board& board, std::uint8_t* key) const;
    void DecodeAllCells(const std::uint8_t* key, Board& board) const;

    // Packed bytes, padded to whole words.
    using Packed = std::array<std::uint8_t, (kPackedBytes + 7) / 8 * 8>;

    Packed fixed_{};                       // the packed codes of the pairs that never change
    Packed fixedMask_{};                   // 0xFF on those pairs
    std::vector<std::uint8_t> liveBytes_;  // the packed bytes that can change
    std::size_t underSlots_ = 0;           // cells that may stand in a container at once
    std::size_t cellsAt_ = 0, underAt_ = 0, keyBytes_ = 0;

    bool withFacing_ = true;
    bool alphabetOnly_ = true;  // the start held only codes of the tile alphabet

    // The list of changed cells, when it is the shorter key.
    bool changesOnly_ = false;
    Board bare_;                   // the level's walls, everything else open
    std::size_t changeSlots_ = 0;  // cells that may differ from bare_ at once
};

}  // namespace sortwhirl::solver
