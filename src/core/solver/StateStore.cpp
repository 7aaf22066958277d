#include "core/solver/StateStore.h"

#include <algorithm>
#include <cstring>

namespace sortwhirl::solver {

namespace {

constexpr std::size_t kFirstSlots = 1u << 12;

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

std::size_t RecordBytesFor(std::size_t keyBytes) { return (keyBytes + sizeof(Arrival) + 7) / 8 * 8; }

}  // namespace

StateStore::StateStore(std::size_t keyBytes, std::uint64_t maxStates)
    : keyBytes_(keyBytes), recordBytes_(RecordBytesFor(keyBytes)),
      maxStates_(std::min<std::uint64_t>(maxStates, kMaxCapacity)) {
    slots_.assign(kFirstSlots, 0);
    mask_ = kFirstSlots - 1;
}

std::uint64_t StateStore::Hash(const std::uint8_t* key, std::size_t bytes) {
    // Two lanes, so that the multiplications overlap.
    std::uint64_t h[2] = {0x243F6A8885A308D3ULL ^ bytes, 0x13198A2E03707344ULL};
    for (std::size_t i = 0; i < bytes; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, key + i, 8);
        std::uint64_t& lane = h[(i / 8) & 1];
        lane = (lane ^ w) * 0x9E3779B97F4A7C15ULL;
        lane ^= lane >> 29;
    }
    return Mix(h[0] ^ Mix(h[1]));
}

StateStore::Result StateStore::FindOrAdd(const std::uint8_t* key, std::uint64_t hash, std::uint32_t& index) {
    const std::uint64_t tag = hash >> 32;
    std::uint64_t at = tag & mask_;
    for (;;) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0) break;
        if ((slot >> 32) == tag) {
            const auto i = static_cast<std::uint32_t>(slot - 1);
            if (std::memcmp(Record(i), key, keyBytes_) == 0) {
                index = i;
                return Result::Found;
            }
        }
        at = (at + 1) & mask_;
    }
    if (size_ >= maxStates_) return Result::Full;
    if ((size_ >> kChunkShift) >= chunks_.size())
        chunks_.emplace_back(new std::uint8_t[std::size_t(kChunkRecords) * recordBytes_]);
    index = size_++;
    std::uint8_t* record = Record(index);
    std::memcpy(record, key, keyBytes_);
    new (record + keyBytes_) Arrival{};
    slots_[at] = (tag << 32) | (std::uint64_t(index) + 1);
    if (std::uint64_t(size_) * 10 > slots_.size() * 7) Grow();
    return Result::Added;
}

void StateStore::Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (std::uint64_t slot : old) {
        if (slot == 0) continue;
        std::uint64_t at = (slot >> 32) & mask_;
        while (slots_[at] != 0) at = (at + 1) & mask_;
        slots_[at] = slot;
    }
}

std::size_t StateStore::BytesPerState(std::size_t keyBytes) {
    // The record, and the index at its fullest: 8-byte slots at 35% load,
    // with the old index still held while a bigger one is filled.
    return RecordBytesFor(keyBytes) + 8 * 3 * 10 / 7 + 8;
}

std::size_t StateStore::MemoryBytes() const {
    return chunks_.size() * std::size_t(kChunkRecords) * recordBytes_ + slots_.size() * sizeof(std::uint64_t);
}

}  // namespace sortwhirl::solver
