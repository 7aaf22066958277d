// The solver's store of positions: every key added is found again under the
// number it was given, however often the index has grown in between, and a
// key never added is not found.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/solver/StateStore.h"

namespace sortwhirl::testing {
namespace {

using solver::StateStore;

constexpr std::size_t kKeyBytes = 16;

// A key of its own for every number, some keys alike in all but one byte.
std::vector<std::uint8_t> KeyOf(std::uint32_t n) {
    std::vector<std::uint8_t> key(kKeyBytes, 0);
    std::memcpy(key.data() + (n % 3) * 4, &n, sizeof n);
    key[kKeyBytes - 1] = static_cast<std::uint8_t>(n % 3);
    return key;
}

StateStore::Result FindOrAdd(StateStore& store, const std::vector<std::uint8_t>& key, std::uint32_t& index) {
    return store.FindOrAdd(key.data(), StateStore::Hash(key.data(), key.size()), index);
}

TEST(StateStore, FindsEveryKeyAgainAfterTheIndexGrew) {
    // Enough keys for the index to grow many times, through sizes that are
    // no power of two, and a look-up of each after every growth.
    constexpr std::uint32_t kKeys = 60000;
    StateStore store(kKeyBytes, kKeys);
    std::size_t lastBytes = store.MemoryBytes();
    std::uint32_t checkedUpTo = 0;
    for (std::uint32_t n = 0; n < kKeys; ++n) {
        std::uint32_t index = 0;
        ASSERT_EQ(FindOrAdd(store, KeyOf(n), index), StateStore::Result::Added) << n;
        ASSERT_EQ(index, n);
        if (store.MemoryBytes() == lastBytes && n + 1 < kKeys) continue;
        lastBytes = store.MemoryBytes();
        for (std::uint32_t m = checkedUpTo; m <= n; ++m) {
            std::uint32_t found = 0;
            ASSERT_EQ(FindOrAdd(store, KeyOf(m), found), StateStore::Result::Found) << m << " after " << n;
            ASSERT_EQ(found, m);
        }
        checkedUpTo = n / 2;
    }
    for (std::uint32_t m = 0; m < kKeys; ++m) {
        std::uint32_t found = 0;
        ASSERT_EQ(FindOrAdd(store, KeyOf(m), found), StateStore::Result::Found) << m;
        ASSERT_EQ(found, m);
    }
    EXPECT_EQ(store.Size(), kKeys);
    // Full now: a new key is refused, an old one still found.
    std::uint32_t index = 0;
    EXPECT_EQ(FindOrAdd(store, KeyOf(kKeys), index), StateStore::Result::Full);
    EXPECT_EQ(FindOrAdd(store, KeyOf(kKeys - 1), index), StateStore::Result::Found);
    EXPECT_EQ(index, kKeys - 1);
}

// What an arrival holds comes back as it was set, next to the mark for
// having been expanded and with parents up to the largest the store allows.
TEST(StateStore, ArrivalsComeBackAsSet) {
    using solver::Arrival;
    const Arrival arrivals[] = {
        {0, 0, {0, 'e'}, 0, Facing::East},
        {7, 12, {'w', 'n'}, 9, Facing::West},
        {StateStore::kMaxCapacity - 1,
         StateStore::kMaxGuidedSteps,
         {'e', 'x'},
         StateStore::kMaxGuidedSteps,
         Facing::West},
        {StateStore::kMaxCapacity - 1, 3, {0, 'w'}, 3, Facing::East},
    };
    StateStore store(kKeyBytes, 8, true);
    for (std::uint32_t n = 0; n < std::size(arrivals); ++n) {
        std::uint32_t index = 0;
        ASSERT_EQ(FindOrAdd(store, KeyOf(n), index), StateStore::Result::Added);
        store.Set(index, arrivals[n]);
        if (n % 2) store.MarkExpanded(index);
    }
    for (std::uint32_t n = 0; n < std::size(arrivals); ++n) {
        const Arrival& want = arrivals[n];
        const Arrival got = store.At(n);
        EXPECT_EQ(got.parent, want.parent) << n;
        EXPECT_EQ(got.steps, want.steps) << n;
        EXPECT_EQ(got.moves, want.moves) << n;
        EXPECT_EQ(got.letters[0], want.letters[0]) << n;
        EXPECT_EQ(got.letters[1], want.letters[1]) << n;
        EXPECT_EQ(got.facing, want.facing) << n;
        EXPECT_EQ(store.FacingAt(n), want.facing) << n;
        EXPECT_EQ(store.Expanded(n), n % 2 == 1) << n;
    }
}

}  // namespace
}  // namespace sortwhirl::testing
