#pragma once
// Every position the solver has reached, each once: its key, the position it
// was first (or best) reached from and the letters that led there. Keys live
// in fixed-size chunks that never move; an open-addressing index of hashes
// finds them. Memory grows with the positions held, up to a limit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sortwhirl::solver {

// How a position was reached from its parent: one or two move letters
// (a turn, then the move), steps counted from the start.
struct Arrival {
    std::uint32_t parent = 0;
    std::uint32_t steps = 0;
    char letters[2] = {0, 0};  // letters[0] is 0 when there was no turn
};

class StateStore {
public:
    static constexpr std::uint32_t kMaxCapacity = 1u << 30;

    // Keys of keyBytes (a multiple of eight); at most maxStates positions.
    StateStore(std::size_t keyBytes, std::uint64_t maxStates);

    static std::uint64_t Hash(const std::uint8_t* key, std::size_t bytes);

    enum class Result { Added, Found, Full };
    // Finds the key or adds it (its Arrival then zeroed); `index` names it.
    Result FindOrAdd(const std::uint8_t* key, std::uint64_t hash, std::uint32_t& index);

    std::uint32_t Size() const { return size_; }
    const std::uint8_t* Key(std::uint32_t index) const { return Record(index); }
    Arrival& At(std::uint32_t index) { return *reinterpret_cast<Arrival*>(Record(index) + keyBytes_); }
    const Arrival& At(std::uint32_t index) const {
        return *reinterpret_cast<const Arrival*>(Record(index) + keyBytes_);
    }

    // Bytes one position costs at most, index included (for choosing a limit).
    static std::size_t BytesPerState(std::size_t keyBytes);
    // Bytes held now.
    std::size_t MemoryBytes() const;

private:
    static constexpr std::uint32_t kChunkShift = 16;
    static constexpr std::uint32_t kChunkRecords = 1u << kChunkShift;

    std::uint8_t* Record(std::uint32_t index) const {
        return chunks_[index >> kChunkShift].get() + std::size_t(index & (kChunkRecords - 1)) * recordBytes_;
    }
    void Grow();

    std::size_t keyBytes_, recordBytes_;
    std::uint64_t maxStates_;
    std::uint32_t size_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    // Slot: hash tag (high 32 bits) and index + 1 (low 32 bits); 0 is empty.
    std::vector<std::uint64_t> slots_;
    std::uint64_t mask_ = 0;
};

}  // namespace sortwhirl::solver
