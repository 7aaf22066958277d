#include "core/solver/StateCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/rules/TileKinds.h"

namespace sortwhirl::solver {

namespace {

// A tile code's four-bit number is (code - 'a') & 15: "a" to "j" give 0 to
// 9, Carl (0x7F) 14 and the letter (0x80) 15. Eight codes at once:
// no byte is below 'a', so no borrow crosses bytes.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

constexpr std::uint8_t Nibble(char c) {
    return static_cast<std::uint8_t>((static_cast<unsigned char>(c) - 0x61) & 0x0F);
}

// What UnpackEight makes of a four-bit number: the number plus 'a', plus
// 0x10 more for 14 and 15.
constexpr char UnpackedCode(std::uint8_t n) { return static_cast<char>(0x61 + n + ((n + 0x02) & 0x10)); }

// The code of each four-bit number, from the tile table. The numbers no
// tile code has decode to no code at all (0), never to open space: a key
// can only hold them if something went wrong, and the board they give is
// refused by the next Encode.
constexpr char kNoCode = 0;
constexpr std::array<char, 16> kCodeOfNibble = [] {
    std::array<char, 16> codes{};
    for (const TileInfo& t : kTiles) codes[Nibble(t.code)] = t.code;
    return codes;
}();

// Every tile code has a number of its own that decodes back to it, both
// one at a time and eight at once: a tile added to the table that the
// packing cannot hold fails the build.
constexpr bool EveryCodeRoundTrips() {
    for (const TileInfo& t : kTiles) {
        const std::uint8_t n = Nibble(t.code);
        if (static_cast<unsigned char>(t.code) < 0x61 || t.code == kNoCode) return false;
        if (kCodeOfNibble[n] != t.code || UnpackedCode(n) != t.code) return false;
    }
    return true;
}
static_assert(kTileCount <= kCodeOfNibble.size(), "a cell's tile code is packed in four bits: 16 tiles at most");
static_assert(EveryCodeRoundTrips(),
              "the packing holds the codes \"a\" to \"n\", 0x7F and 0x80, each as (code - 'a') & 15");

// Whether every cell holds a code of the alphabet.
// Slot `s` of a list of two-byte slots; 0 when it and every slot after it
// are empty.
std::uint16_t SlotAt(const std::uint8_t* slots, std::size_t s) {
    return static_cast<std::uint16_t>(slots[2 * s] | (slots[2 * s + 1] << 8));
}

bool AllTileCodes(const std::array<char, kCells>& codes) {
    return std::all_of(codes.begin(), codes.end(),
                       [](char c) { return c != kNoCode && kCodeOfNibble[Nibble(c)] == c; });
}

// Eight codes into four packed bytes (the first code in the low nibble).
std::uint32_t PackEight(const char* codes) {
    std::uint64_t w;
    std::memcpy(&w, codes, 8);
    w = (w - 0x61 * kEveryByte) & (0x0F * kEveryByte);
    w = (w | (w >> 4)) & 0x00FF00FF00FF00FFULL;
    w = (w | (w >> 8)) & 0x0000FFFF0000FFFFULL;
    w = (w | (w >> 16)) & 0x00000000FFFFFFFFULL;
    return static_cast<std::uint32_t>(w);
}

// Four packed bytes back into eight codes (UnpackedCode of each number).
void UnpackEight(const std::uint8_t* packed, char* codes) {
    std::uint32_t four;
    std::memcpy(&four, packed, 4);
    std::uint64_t w = four;
    w = (w | (w << 16)) & 0x0000FFFF0000FFFFULL;
    w = (w | (w << 8)) & 0x00FF00FF00FF00FFULL;
    w = (w | (w << 4)) & 0x0F0F0F0F0F0F0F0FULL;
    w = w + 0x61 * kEveryByte + ((w + 0x02 * kEveryByte) & (0x10 * kEveryByte));
    std::memcpy(codes, &w, 8);
}

template <class Packed>
void PackAll(const std::array<char, kCells>& codes, Packed& packed) {
    int i = 0;
    for (; i + 8 <= kCells; i += 8) {
        const std::uint32_t four = PackEight(codes.data() + i);
        std::memcpy(packed.data() + i / 2, &four, 4);
    }
    for (; i < kCells; i += 2)
        packed[i / 2] = static_cast<std::uint8_t>(Nibble(codes[i]) | (Nibble(codes[i + 1]) << 4));
}

// Under-layer codes as two-bit numbers: 0 for none, then the containers of
// the tile table in its order.
constexpr std::array<char, 4> kUnderCodes = [] {
    std::array<char, 4> codes{};
    std::size_t n = 1;
    for (const TileInfo& t : kTiles)
        if ((t.kinds & kind::Container) != 0 && n < codes.size()) codes[n++] = t.code;
    return codes;
}();
static_assert(std::count_if(std::begin(kTiles), std::end(kTiles),
                            [](const TileInfo& t) { return (t.kinds & kind::Container) != 0; }) < 4,
              "the container an occupant stands in is packed in two bits: three containers at most");

// The two-bit number of every byte; 0 for none and for a byte that is no container.
constexpr std::array<std::uint8_t, 256> kUnderNumberOfByte = [] {
    std::array<std::uint8_t, 256> numbers{};
    for (std::uint8_t n = 1; n < kUnderCodes.size(); ++n)
        if (kUnderCodes[n] != 0) numbers[static_cast<unsigned char>(kUnderCodes[n])] = n;
    return numbers;
}();
std::uint8_t UnderNumber(char u) { return kUnderNumberOfByte[static_cast<unsigned char>(u)]; }

// ContainerItem as a two-bit number: the same numbering.
constexpr std::array<int, 4> kContainerItems = [] {
    std::array<int, 4> items{};
    for (std::size_t n = 1; n < kUnderCodes.size(); ++n) items[n] = ItemFromCode(kUnderCodes[n]);
    return items;
}();
int ContainerNumber(int item) {
    if (item == 0) return 0;
    for (std::size_t n = 1; n < kContainerItems.size(); ++n)
        if (kContainerItems[n] == item) return static_cast<int>(n);
    return -1;
}

// The bits set in a word, without a call (the build may not assume the
// processor counts them in one instruction).
std::size_t Ones(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<std::size_t>((x * kEveryByte) >> 56);
}

void Count(StateCodec::Listed& listed) {
    for (std::size_t w = 0; w < listed.cells.size(); ++w)
        listed.before[w + 1] = listed.before[w] + Ones(listed.cells[w]);
}

// Header: flags (facing, carrying, container), then the letters left in two bytes.
constexpr std::size_t kHeaderBytes = 3;

}  // namespace

StateCodec::StateCodec(const Board& start, bool withFacing) : withFacing_(withFacing) {
    const auto& codes = start.Codes();
    // The rules only ever lay codes of the alphabet: a start with any other
    // code is refused (Encode fails) rather than read as something else.
    alphabetOnly_ = AllTileCodes(codes);
    const auto& under = start.UnderCodes();
    const auto bombs = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code::Bomb));
    const auto reels = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code::Reel));
    const auto occupied = static_cast<std::size_t>(kCells - std::count(under.begin(), under.end(), 0));
    for (std::size_t b = 0; b < kPackedBytes; ++b) {
        const bool fixed = bombs == 0 && codes[2 * b] == code::Wall && codes[2 * b + 1] == code::Wall;
        if (fixed) {
            fixed_[b] = static_cast<std::uint8_t>(Nibble(code::Wall) | (Nibble(code::Wall) << 4));
            fixedMask_[b] = 0xFF;
        } else {
            liveBytes_.push_back(static_cast<std::uint8_t>(b));
        }
    }
    // Carl and every reel may stand in a container; an occupant that falls
    // from its container or is blown up in it leaves the container's mark
    // on its old cell, which takes an explosion: a few more for each bomb.
    underSlots_ = std::min<std::size_t>(kCells, 1 + reels + occupied + 2 * bombs + 2);
    cellsAt_ = kHeaderBytes;
    underAt_ = cellsAt_ + liveBytes_.size();
    keyBytes_ = (underAt_ + 2 * underSlots_ + 7) / 8 * 8;

    // The list of changes. Moving objects about keeps their number; an
    // occupant entering a container hides it, and leaving it (or falling
    // or being blown up out of it, which leaves the container's mark) never
    // makes more than there were; an explosion opens one cell under each
    // bomb and takes the bomb: a few more for good measure.
    std::size_t changed = 0;
    for (int i = 0; i < kCells; ++i) {
        const bool wall = codes[i] == code::Wall;
        if (wall) bare_.SetCell(i / kCols + 1, i % kCols + 1, code::Wall, 0);
        if ((!wall && codes[i] != code::Open) || under[i] != 0) ++changed;
    }
    changeSlots_ = std::min<std::size_t>(kCells, changed + bombs + 2);
    const std::size_t changesBytes = (kHeaderBytes + 2 * changeSlots_ + 7) / 8 * 8;
    if (changesBytes <= keyBytes_) {
        changesOnly_ = true;
        keyBytes_ = changesBytes;
    }
}

bool StateCodec::EncodeHeader(const PlayState& play, std::uint8_t* key) const {
    const int container = ContainerNumber(play.containerItem);
    if (container < 0 || play.lettersLeft < 0 || play.lettersLeft > 0xFFFF) return false;
    std::memset(key, 0, keyBytes_);
    key[0] = static_cast<std::uint8_t>((withFacing_ && play.facing == Facing::West ? 1 : 0) | (play.carrying ? 2 : 0) |
                                       (container << 2));
    key[1] = static_cast<std::uint8_t>(play.lettersLeft & 0xFF);
    key[2] = static_cast<std::uint8_t>(play.lettersLeft >> 8);
    return true;
}

bool StateCodec::Encode(const Board& board, const PlayState& play, std::uint8_t* key) const {
    if (!alphabetOnly_ || !EncodeHeader(play, key)) return false;
    return changesOnly_ ? EncodeChanges(board, key) : EncodeAllCells(board, key);
}

bool StateCodec::EncodeAllCells(const Board& board, std::uint8_t* key) const {
    Packed packed{};
    PackAll(board.Codes(), packed);
    // The fixed pairs must still hold what they held.
    std::uint64_t changed = 0;
    for (std::size_t i = 0; i < packed.size(); i += 8) {
        std::uint64_t p, f, m;
        std::memcpy(&p, packed.data() + i, 8);
        std::memcpy(&f, fixed_.data() + i, 8);
        std::memcpy(&m, fixedMask_.data() + i, 8);
        changed |= (p ^ f) & m;
    }
    if (changed) return false;
    std::uint8_t* cells = key + cellsAt_;
    if (liveBytes_.size() == kPackedBytes) {
        std::memcpy(cells, packed.data(), kPackedBytes);
    } else {
        for (std::size_t i = 0; i < liveBytes_.size(); ++i) cells[i] = packed[liveBytes_[i]];
    }

    const auto& under = board.UnderCodes();
    std::uint8_t* slot = key + underAt_;
    std::size_t used = 0;
    int i = 0;
    for (; i + 8 <= kCells; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, under.data() + i, 8);
        if (word != 0) break;
    }
    for (; i < kCells; ++i) {
        const std::uint8_t u = UnderNumber(under[i]);
        if (u == 0) continue;
        if (used == underSlots_) return false;
        const auto v = static_cast<std::uint16_t>((i + 1) | (u << 10));
        slot[2 * used] = static_cast<std::uint8_t>(v & 0xFF);
        slot[2 * used + 1] = static_cast<std::uint8_t>(v >> 8);
        ++used;
    }
    return true;
}

// One changed cell: its number + 1 (nine bits), its code's four-bit number
// and its container's two-bit number.
bool StateCodec::AddChange(const Board& board, int i, std::uint8_t* slots, std::size_t& used) const {
    const char c = board.Codes()[i];
    const char container = board.UnderCodes()[i];
    const std::uint8_t n = Nibble(c);
    const std::uint8_t u = UnderNumber(container);
    if (kCodeOfNibble[n] != c || (u == 0 && container != 0) || used == changeSlots_) return false;
    const auto v = static_cast<std::uint16_t>((i + 1) | (n << 9) | (u << 13));
    slots[2 * used] = static_cast<std::uint8_t>(v & 0xFF);
    slots[2 * used + 1] = static_cast<std::uint8_t>(v >> 8);
    ++used;
    return true;
}

bool StateCodec::EncodeChanges(const Board& board, std::uint8_t* key) const {
    const char* codes = board.Codes().data();
    const char* under = board.UnderCodes().data();
    const char* bare = bare_.Codes().data();
    std::uint8_t* slot = key + kHeaderBytes;
    std::size_t used = 0;
    auto add = [&](int i) { return AddChange(board, i, slot, used); };
    // First a bit for every cell that differs (no branches): sixteen cells
    // at once where the processor compares bytes in bulk, else eight cells
    // a word: a byte's high bit is set when any of its bits is, and the
    // eight high bits are gathered by one multiplication (no carries: every
    // product bit lands on its own place).
    std::uint64_t differs[(kCells + 63) / 64] = {};
    int i = 0;
#if defined(__SSE2__)
    const __m128i none = _mm_setzero_si128();
    auto sixteen = [&](int at) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bare + at));
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + at));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(c, b), _mm_cmpeq_epi8(u, none));
        return static_cast<std::uint64_t>(~_mm_movemask_epi8(same) & 0xFFFF);
    };
    for (; i + 64 <= kCells; i += 64)
        differs[i / 64] = sixteen(i) | sixteen(i + 16) << 16 | sixteen(i + 32) << 32 | sixteen(i + 48) << 48;
    for (; i + 16 <= kCells; i += 16) differs[i / 64] |= sixteen(i) << (i % 64);
#endif
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL, kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kGather = 0x0102040810204080ULL;
    auto mark = [&](int at, std::uint64_t x) {
        const std::uint64_t high = (((x & kLow7) + kLow7) | x) & kHigh;
        differs[at / 64] |= (((high >> 7) * kGather) >> 56) << (at % 64);
    };
    for (; i + 8 <= kCells; i += 8) {
        std::uint64_t c, b, u;
        std::memcpy(&c, codes + i, 8);
        std::memcpy(&b, bare + i, 8);
        std::memcpy(&u, under + i, 8);
        mark(i, (c ^ b) | u);
    }
    if constexpr (kCells % 8 != 0) {
        std::uint64_t c = 0, b = 0, u = 0;
        std::memcpy(&c, codes + i, kCells % 8);
        std::memcpy(&b, bare + i, kCells % 8);
        std::memcpy(&u, under + i, kCells % 8);
        mark(i, (c ^ b) | u);
    }
    for (std::size_t w = 0; w < std::size(differs); ++w)
        for (std::uint64_t bits = differs[w]; bits != 0; bits &= bits - 1)
            if (!add(static_cast<int>(64 * w) + std::countr_zero(bits))) return false;
    return true;
}

template <class F>
void StateCodec::ForEachChange(const std::uint8_t* key, F f) const {
    const std::uint8_t* slot = key + kHeaderBytes;
    for (std::size_t s = 0; s < changeSlots_; ++s) {
        const std::uint16_t v = SlotAt(slot, s);
        if (v == 0) break;
        f((v & 0x1FF) - 1, v);
    }
}

void StateCodec::List(const std::uint8_t* key, Listed& listed) const {
    listed.key = key;
    listed.cells = {};
    if (changesOnly_)
        ForEachChange(key, [&](int i, std::uint16_t) {
            listed.cells[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
        });
    Count(listed);
}

bool StateCodec::EncodeFrom(const Listed& listed, const int* changed, std::size_t count, const Board& board,
                            const PlayState& play, std::uint8_t* key) const {
    // A crowded level's key has room for every cell: made afresh.
    if (!changesOnly_) return Encode(board, play, key);
    if (!alphabetOnly_ || !EncodeHeader(play, key)) return false;
    // The listed cells and the changed ones, both in cell order, merged:
    // the entries of the changed cells give way to what those cells hold
    // now, the others are copied a run at a time (an entry's place in the
    // list is the number of listed cells before it).
    const std::uint8_t* from = listed.key + kHeaderBytes;
    std::uint8_t* slot = key + kHeaderBytes;
    const char* codes = board.Codes().data();
    const char* under = board.UnderCodes().data();
    const char* bare = bare_.Codes().data();
    std::size_t taken = 0, used = 0;
    const auto copyUpTo = [&](std::size_t end) {
        if (used + (end - taken) > changeSlots_) return false;
        std::memcpy(slot + 2 * used, from + 2 * taken, 2 * (end - taken));
        used += end - taken;
        taken = end;
        return true;
    };
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(changed[k]);
        const std::size_t word = i / 64;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (!copyUpTo(listed.before[word] + Ones(listed.cells[word] & (bit - 1)))) return false;
        if ((listed.cells[word] & bit) != 0) ++taken;
        if ((codes[i] != bare[i] || under[i] != 0) && !AddChange(board, static_cast<int>(i), slot, used)) return false;
    }
    return copyUpTo(listed.before.back());
}

void StateCodec::DecodeChanges(const std::uint8_t* key, Board& board, const std::uint8_t* held, Listed* listed) const {
    if (held) {
        // Back to the bare walls where the position held differs from them.
        ForEachChange(held,
                      [&](int i, std::uint16_t) { board.SetCell(i / kCols + 1, i % kCols + 1, bare_.Codes()[i], 0); });
        board.carlRow = board.carlCol = 0;
    } else {
        board = bare_;
    }
    std::array<std::uint64_t, (kCells + 63) / 64> cells{};
    ForEachChange(key, [&](int i, std::uint16_t v) {
        cells[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
        const char c = kCodeOfNibble[(v >> 9) & 0x0F];
        const int row = i / kCols + 1, col = i % kCols + 1;
        board.SetCell(row, col, c, kUnderCodes[v >> 13]);
        if (c == code::Carl) {
            board.carlRow = row;
            board.carlCol = col;
        }
    });
    if (listed) {
        listed->key = key;
        listed->cells = cells;
        Count(*listed);
    }
}

void StateCodec::DecodeAllCells(const std::uint8_t* key, Board& board) const {
    Packed packed = fixed_;
    const std::uint8_t* cells = key + cellsAt_;
    for (std::size_t i = 0; i < liveBytes_.size(); ++i) packed[liveBytes_[i]] = cells[i];
    std::array<char, kCells> codes;
    std::size_t b = 0;
    for (; 2 * b + 8 <= kCells; b += 4) UnpackEight(packed.data() + b, codes.data() + 2 * b);
    for (; b < kPackedBytes; ++b) {
        codes[2 * b] = kCodeOfNibble[packed[b] & 0x0F];
        codes[2 * b + 1] = kCodeOfNibble[packed[b] >> 4];
    }
    std::array<char, kCells> under{};
    const std::uint8_t* slot = key + underAt_;
    for (std::size_t s = 0; s < underSlots_; ++s) {
        const std::uint16_t v = SlotAt(slot, s);
        if (v == 0) break;
        under[(v & 0x3FF) - 1] = kUnderCodes[v >> 10];
    }
    board = Board::FromCodes(codes, under);
}

void StateCodec::Decode(const std::uint8_t* key, Board& board, PlayState& play, const std::uint8_t* held,
                        Listed* listed) const {
    if (changesOnly_) {
        DecodeChanges(key, board, held, listed);
    } else {
        DecodeAllCells(key, board);
        if (listed) List(key, *listed);
    }

    play = PlayState{};
    play.facing = (key[0] & 1) ? Facing::West : Facing::East;
    play.carrying = (key[0] & 2) != 0;
    play.containerItem = kContainerItems[(key[0] >> 2) & 3];
    play.lettersLeft = key[1] | (key[2] << 8);
}

}  // namespace sortwhirl::solver
