#pragma once
// Every position the solver has reached, each once: its key, the position it
// was first (or best) reached from and the letters that led there. Records
// (key, then eight bytes of arrival) lie one after the other in the order
// the positions were reached, in fixed-size chunks that never move; an
// open-addressing index of 32-bit slots (record number and a few bits of
// the hash) finds them; it grows by half when seven eighths full. Memory grows with the positions held, up to a limit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/board/Moves.h"

namespace sortwhirl::solver {

// How a position was reached from its parent: one or two move letters
// (a turn, then the move), steps counted from the start.
struct Arrival {
    std::uint32_t parent = 0;
    std::uint32_t steps = 0;
    char letters[2] = {0, 0};      // letters[0] is 0 when there was no turn
    std::uint32_t moves = 0;       // moves counted from the start (a store that keeps them)
    Facing facing = Facing::East;  // the way Carl faces on arrival
};

class StateStore {
public:
    static constexpr std::uint32_t kMaxCapacity = 1u << 30;
    // Steps an arrival can count (a path longer than this is never stored).
    static constexpr std::uint32_t kMaxSteps = (1u << 28) - 1;
    // Steps and moves a store that keeps moves can count.
    static constexpr std::uint32_t kMaxGuidedSteps = (1u << 14) - 1;

    // Keys of keyBytes (a multiple of eight); at most maxStates positions.
    // With `keepMoves` each arrival holds its moves as well as its steps
    // (both up to kMaxGuidedSteps), and each position a mark for having had
    // its moves tried.
    StateStore(std::size_t keyBytes, std::uint64_t maxStates, bool keepMoves = false);

    static std::uint64_t Hash(const std::uint8_t* key, std::size_t bytes);

    enum class Result { Added, Found, Full };
    // Finds the key or adds it (its Arrival then zeroed); `index` names it.
    Result FindOrAdd(const std::uint8_t* key, std::uint64_t hash, std::uint32_t& index);

    // Asks for the index slot of a hash to be fetched ahead of FindOrAdd.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(slots_.data() + Home(hash)); }

    std::uint32_t Size() const { return size_; }
    const std::uint8_t* Key(std::uint32_t index) const { return Record(index); }
    // The arrival of a position; Set stores one (letters "e", "w", "n", "x"
    // or none, steps up to kMaxSteps) and clears the mark for having had
    // its moves tried.
    Arrival At(std::uint32_t index) const;
    std::uint32_t StepsAt(std::uint32_t index) const { return Packed(index)[1] >> (keepMoves_ ? 18 : 4); }
    std::uint32_t MovesAt(std::uint32_t index) const { return (Packed(index)[1] >> 4) & kMaxGuidedSteps; }
    void Set(std::uint32_t index, const Arrival& arrival);
    // Whether the position's moves have been tried (a store that keeps moves).
    bool Expanded(std::uint32_t index) const { return (Packed(index)[0] & kExpandedBit) != 0; }
    void MarkExpanded(std::uint32_t index) { Packed(index)[0] |= kExpandedBit; }
    Facing FacingAt(std::uint32_t index) const {
        return (Packed(index)[0] & kWestBit) != 0 ? Facing::West : Facing::East;
    }

    // Bytes one position costs at most, index included (for choosing a limit).
    static std::size_t BytesPerState(std::size_t keyBytes);
    // Bytes held now.
    std::size_t MemoryBytes() const;

private:
    static constexpr std::uint32_t kChunkShift = 16;
    // Parents are below kMaxCapacity: the top two bits of the parent word
    // are free.
    static constexpr std::uint32_t kExpandedBit = 1u << 31;
    static constexpr std::uint32_t kWestBit = 1u << 30;
    static_assert(kMaxCapacity <= kWestBit, "a parent must leave the facing and expanded bits free");
    static constexpr std::uint32_t kChunkRecords = 1u << kChunkShift;

    std::uint8_t* Record(std::uint32_t index) const {
        return chunks_[index >> kChunkShift].get() + std::size_t(index & (kChunkRecords - 1)) * recordBytes_;
    }
    // The arrival words: expanded << 31 | west << 30 | parent, then
    // steps << 4 | turn << 2 | move (with moves kept: steps << 18 |
    // moves << 4 | turn << 2 | move).
    std::uint32_t* Packed(std::uint32_t index) const {
        return reinterpret_cast<std::uint32_t*>(Record(index) + keyBytes_);
    }
    std::uint32_t Tag(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash >> 40) & tagMask_; }
    // The slot a hash starts looking in: its low 32 bits scaled to the
    // index's size, so the index can have any size (the tag comes from
    // other bits).
    std::uint64_t Home(std::uint64_t hash) const { return ((hash & 0xFFFFFFFFu) * slots_.size()) >> 32; }
    void Grow();

    std::size_t keyBytes_, recordBytes_;
    std::uint64_t maxStates_;
    bool keepMoves_ = false;
    std::uint32_t size_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    // Slot: index + 1 in the low indexBits_, a tag from the hash above; 0 is empty.
    std::vector<std::uint32_t> slots_;
    int indexBits_ = 32;
    std::uint32_t indexMask_ = 0, tagMask_ = 0;
};

}  // namespace sortwhirl::solver
