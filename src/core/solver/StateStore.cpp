#include "core/solver/StateStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sortwhirl::solver {

namespace {

constexpr std::size_t kFirstSlots = 1u << 12;

// The record: the key, then the arrival in two 32-bit words.
constexpr std::size_t kArrivalBytes = 8;

// Move letters as two-bit numbers; a turn is one more (0 for none).
std::uint32_t LetterNumber(char letter) {
    switch (letter) {
    case 'w': return 1;
    case 'n': return 2;
    case 'x': return 3;
    default: return 0;
    }
}
constexpr char kLetters[4] = {'e', 'w', 'n', 'x'};

// Keys are a few words long: compared word by word, with no call.
bool SameKey(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes) {
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < bytes; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        differ |= x ^ y;
    }
    return differ == 0;
}

}  // namespace

StateStore::StateStore(std::size_t keyBytes, std::uint64_t maxStates, bool keepMoves)
    : keyBytes_(keyBytes),
      recordBytes_(keyBytes + kArrivalBytes),
      maxStates_(std::min<std::uint64_t>(maxStates, kMaxCapacity)),
      keepMoves_(keepMoves) {
    // Slots name records 1 to maxStates; the bits left over hold a tag
    // that spares most comparisons of keys that only share a slot's run.
    indexBits_ = std::max(1, static_cast<int>(std::bit_width(maxStates_)));
    indexMask_ = indexBits_ >= 32 ? 0xFFFFFFFFu : (1u << indexBits_) - 1;
    tagMask_ = indexBits_ >= 32 ? 0 : (0xFFFFFFFFu >> indexBits_);
    slots_.assign(kFirstSlots, 0);
}

std::uint64_t StateStore::Hash(const std::uint8_t* key, std::size_t bytes) {
    // Two words at a time through one wide multiplication, folded.
    auto fold = [](std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
        const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
        return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
#else
        std::uint64_t p = (a ^ (b >> 31)) * (b | 1);
        p ^= p >> 29;
        p *= 0xbf58476d1ce4e5b9ULL;
        return p ^ (p >> 32);
#endif
    };
    constexpr std::uint64_t k0 = 0xa0761d6478bd642fULL, k1 = 0xe7037ed1a0b428dbULL, k2 = 0x8ebc6af09c88c6e3ULL;
    std::uint64_t h = k2 ^ bytes;
    std::size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
        std::uint64_t a, b;
        std::memcpy(&a, key + i, 8);
        std::memcpy(&b, key + i + 8, 8);
        h = fold(a ^ k0 ^ h, b ^ k1);
    }
    if (i < bytes) {
        std::uint64_t a;
        std::memcpy(&a, key + i, 8);
        h = fold(a ^ k0 ^ h, k1);
    }
    return fold(h ^ k0, k2);
}

StateStore::Result StateStore::FindOrAdd(const std::uint8_t* key, std::uint64_t hash, std::uint32_t& index) {
    const std::uint32_t tag = Tag(hash) << (indexBits_ & 31);
    const std::uint32_t tagBits = ~indexMask_;
    const std::uint64_t slots = slots_.size();
    std::uint64_t at = Home(hash);
    for (;;) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) break;
        if ((slot & tagBits) == tag) {
            const std::uint32_t i = (slot & indexMask_) - 1;
            if (SameKey(Record(i), key, keyBytes_)) {
                index = i;
                return Result::Found;
            }
        }
        if (++at == slots) at = 0;
    }
    if (size_ >= maxStates_) return Result::Full;
    if ((size_ >> kChunkShift) >= chunks_.size())
        chunks_.emplace_back(new std::uint8_t[std::size_t(kChunkRecords) * recordBytes_]);
    index = size_++;
    std::uint8_t* record = Record(index);
    std::memcpy(record, key, keyBytes_);
    std::memset(record + keyBytes_, 0, kArrivalBytes);
    slots_[at] = tag | (index + 1);
    // Grown past seven eighths full, by half: the tags keep long runs cheap,
    // and the index costs 4.6 to 6.9 bytes a position (doubling: up to 9.1).
    if (std::uint64_t(size_) * 8 > slots * 7) Grow();
    return Result::Added;
}

Arrival StateStore::At(std::uint32_t index) const {
    const std::uint32_t* p = Packed(index);
    Arrival a;
    a.parent = p[0] & ~(kExpandedBit | kWestBit);
    a.facing = FacingAt(index);
    if (keepMoves_) {
        a.steps = p[1] >> 18;
        a.moves = (p[1] >> 4) & kMaxGuidedSteps;
    } else {
        a.steps = p[1] >> 4;
    }
    const std::uint32_t turn = (p[1] >> 2) & 3;
    a.letters[0] = turn == 0 ? 0 : kLetters[turn - 1];
    a.letters[1] = kLetters[p[1] & 3];
    return a;
}

void StateStore::Set(std::uint32_t index, const Arrival& arrival) {
    std::uint32_t* p = Packed(index);
    p[0] = arrival.parent | (arrival.facing == Facing::West ? kWestBit : 0);
    const std::uint32_t turn = arrival.letters[0] == 0 ? 0 : LetterNumber(arrival.letters[0]) + 1;
    const std::uint32_t letters = (turn << 2) | LetterNumber(arrival.letters[1]);
    if (keepMoves_)
        p[1] = (std::min(arrival.steps, kMaxGuidedSteps) << 18) | (std::min(arrival.moves, kMaxGuidedSteps) << 4) |
               letters;
    else p[1] = (std::min(arrival.steps, kMaxSteps) << 4) | letters;
}

void StateStore::Grow() {
    // The index is built afresh from the records (read in order), so the
    // old one can go first: only the new one is held while it fills. Each
    // record's slot is asked for a few records ahead of its insertion, so
    // the processor fetches several slots at once.
    const std::size_t slots = slots_.size() + slots_.size() / 2;
    std::vector<std::uint32_t>().swap(slots_);
    slots_.assign(slots, 0);
    constexpr std::uint32_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    const auto insert = [&](std::uint32_t i) {
        const std::uint64_t hash = hashes[i % kAhead];
        std::uint64_t at = Home(hash);
        while (slots_[at] != 0)
            if (++at == slots) at = 0;
        slots_[at] = (Tag(hash) << (indexBits_ & 31)) | (i + 1);
    };
    for (std::uint32_t i = 0; i < size_; ++i) {
        if (i >= kAhead) insert(i - kAhead);
        hashes[i % kAhead] = Hash(Record(i), keyBytes_);
        Prefetch(hashes[i % kAhead]);
    }
    for (std::uint32_t i = size_ > kAhead ? size_ - kAhead : 0; i < size_; ++i) insert(i);
}

std::size_t StateStore::BytesPerState(std::size_t keyBytes) {
    // The record, and the index at its emptiest: 4-byte slots at 58% load
    // (seven eighths of two thirds).
    return keyBytes + kArrivalBytes + 4 * 8 * 3 / (7 * 2) + 1;
}

std::size_t StateStore::MemoryBytes() const {
    return chunks_.size() * std::size_t(kChunkRecords) * recordBytes_ + slots_.size() * sizeof(std::uint32_t);
}

}  // namespace sortwhirl::solver
