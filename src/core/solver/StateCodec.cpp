#include "core/solver/StateCodec.h"

#include <algorithm>
#include <cstring>

#include "core/rules/TileKinds.h"

namespace sortwhirl::solver {

namespace {

// The twelve tile codes as four-bit numbers; 0xFF for a byte that is none.
struct CodeTable {
    std::array<std::uint8_t, 256> nibble;
    std::array<char, 16> code;
    CodeTable() {
        nibble.fill(0xFF);
        code.fill(code::Open);
        const char codes[] = {code::Open, code::Wall, code::FalseFloor, code::Box, code::FragileBox,
                              code::EmptyBox, code::Reel, code::UpElevator, code::DownElevator, code::Bomb,
                              code::Carl, code::Letter};
        for (std::uint8_t i = 0; i < sizeof codes; ++i) {
            nibble[static_cast<unsigned char>(codes[i])] = i;
            code[i] = codes[i];
        }
    }
};
const CodeTable kCodes;

// Under-layer codes as two-bit numbers, 0 for none.
std::uint8_t UnderNumber(char u) {
    switch (u) {
    case code::EmptyBox: return 1;
    case code::UpElevator: return 2;
    case code::DownElevator: return 3;
    default: return 0;
    }
}
constexpr char kUnderCodes[4] = {0, code::EmptyBox, code::UpElevator, code::DownElevator};

// ContainerItem as a two-bit number.
int ContainerNumber(int item) {
    switch (item) {
    case 0: return 0;
    case item::EmptyBox: return 1;
    case item::UpElevator: return 2;
    case item::DownElevator: return 3;
    default: return -1;
    }
}
constexpr int kContainerItems[4] = {0, item::EmptyBox, item::UpElevator, item::DownElevator};

// Header: flags (facing, carrying, container), then the letters left in two bytes.
constexpr std::size_t kHeaderBytes = 3;

}  // namespace

StateCodec::StateCodec(const Grid& start, const PlayState&) {
    const auto& codes = start.Codes();
    const auto& under = start.UnderCodes();
    const bool bombs = std::find(codes.begin(), codes.end(), code::Bomb) != codes.end();
    std::size_t reels = 0, occupied = 0;
    for (int i = 0; i < kCells; ++i) {
        if (codes[i] == code::Reel) ++reels;
        if (under[i] != 0) ++occupied;
        if (codes[i] == code::Wall && !bombs) {
            fixedCodes_[i] = code::Wall;
            fixedMask_[i] = 0xFF;
        } else {
            fixedCodes_[i] = code::Open;
            liveCells_.push_back(static_cast<std::uint16_t>(i));
        }
    }
    // Carl and every reel may stand in a container; an occupant that falls
    // or is blown up may leave its container's mark behind on its old cell,
    // which only explosions and falls from under-layers can do.
    std::size_t bombCount = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code::Bomb));
    underSlots_ = std::min<std::size_t>(kCells, 1 + reels + occupied + 2 * bombCount + 2);
    cellsAt_ = kHeaderBytes;
    underAt_ = cellsAt_ + (liveCells_.size() + 1) / 2;
    keyBytes_ = (underAt_ + 2 * underSlots_ + 7) / 8 * 8;
}

bool StateCodec::Encode(const Grid& grid, const PlayState& play, std::uint8_t* key) const {
    std::memset(key, 0, keyBytes_);
    const int container = ContainerNumber(play.containerItem);
    if (container < 0 || play.lettersLeft < 0 || play.lettersLeft > 0xFFFF) return false;
    key[0] = static_cast<std::uint8_t>((play.facing == 'w' ? 1 : 0) | (play.carrying ? 2 : 0) | (container << 2));
    key[1] = static_cast<std::uint8_t>(play.lettersLeft & 0xFF);
    key[2] = static_cast<std::uint8_t>(play.lettersLeft >> 8);

    const auto& codes = grid.Codes();
    std::uint8_t* cells = key + cellsAt_;
    const std::size_t n = liveCells_.size();
    std::uint8_t bad = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        const std::uint8_t lo = kCodes.nibble[static_cast<unsigned char>(codes[liveCells_[i]])];
        const std::uint8_t hi = kCodes.nibble[static_cast<unsigned char>(codes[liveCells_[i + 1]])];
        bad |= lo | hi;
        cells[i / 2] = static_cast<std::uint8_t>(lo | (hi << 4));
    }
    if (n % 2) {
        const std::uint8_t lo = kCodes.nibble[static_cast<unsigned char>(codes[liveCells_[n - 1]])];
        bad |= lo;
        cells[n / 2] = lo;
    }
    if (bad & 0xF0) return false;  // a code outside the tile alphabet
    // The fixed cells must still hold what they held.
    std::uint8_t changed = 0;
    for (int i = 0; i < kCells; ++i) changed |= fixedMask_[i] & static_cast<std::uint8_t>(codes[i] ^ fixedCodes_[i]);
    if (changed) return false;

    const auto& under = grid.UnderCodes();
    std::uint8_t* slot = key + underAt_;
    std::size_t used = 0;
    for (int i = 0; i < kCells; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, under.data() + i, 8);
        if (word == 0) continue;
        for (int j = i; j < i + 8; ++j) {
            const std::uint8_t u = UnderNumber(under[j]);
            if (u == 0) continue;
            if (used == underSlots_) return false;
            const std::uint16_t v = static_cast<std::uint16_t>((j + 1) | (u << 10));
            slot[2 * used] = static_cast<std::uint8_t>(v & 0xFF);
            slot[2 * used + 1] = static_cast<std::uint8_t>(v >> 8);
            ++used;
        }
    }
    return true;
}

void StateCodec::Decode(const std::uint8_t* key, Grid& grid, PlayState& play) const {
    std::array<char, kCells> codes = fixedCodes_;
    const std::uint8_t* cells = key + cellsAt_;
    for (std::size_t i = 0; i < liveCells_.size(); ++i) {
        const std::uint8_t byte = cells[i / 2];
        codes[liveCells_[i]] = kCodes.code[(i % 2) ? (byte >> 4) : (byte & 0x0F)];
    }
    std::array<char, kCells> under{};
    const std::uint8_t* slot = key + underAt_;
    for (std::size_t s = 0; s < underSlots_; ++s) {
        const std::uint16_t v = static_cast<std::uint16_t>(slot[2 * s] | (slot[2 * s + 1] << 8));
        if (v == 0) break;
        under[(v & 0x3FF) - 1] = kUnderCodes[v >> 10];
    }
    grid = Grid::FromCodes(codes, under);
    grid.currentItem = item::Open;

    play = PlayState{};
    play.facing = (key[0] & 1) ? 'w' : 'e';
    play.carrying = (key[0] & 2) != 0;
    play.containerItem = kContainerItems[(key[0] >> 2) & 3];
    play.lettersLeft = key[1] | (key[2] << 8);
}

}  // namespace sortwhirl::solver
