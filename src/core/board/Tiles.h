#pragma once
// The tile alphabet. Every tile is one row of kTiles, and everything the
// game knows of a tile is read from that row: the byte that stands for it
// on the board and in level files and saved games, its palette template
// number, what the rules treat it as, the editor's tooltip and key, its
// place and text on the help's Objects page and the letter that writes it
// in the boards of tests and fuzz targets. How it looks is the window's
// business (app/board/TileLooks.cpp), and so is its own rule, if it has one.
//
// Codes are Windows-1252 bytes: "a" to "j", Carl 0x7F, a letter 0x80.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sortwhirl {

constexpr int kRows = 15;
constexpr int kCols = 20;
constexpr int kCells = kRows * kCols;

// Every tile, in palette order (the order of kTiles).
enum class Tile : std::uint8_t {
    Open,
    Wall,
    FalseFloor,
    Box,
    FragileBox,
    EmptyBox,
    Reel,
    UpElevator,
    DownElevator,
    Bomb,
    Carl,
    Letter,
};

// What the rules treat a tile as (TileKinds.h asks these).
namespace kind {
constexpr unsigned Falls = 1u << 0;           // gravity moves it; only open space is fallen into
constexpr unsigned Liftable = 1u << 1;        // Carl can lift it and drop it again
constexpr unsigned Container = 1u << 2;       // Carl or a reel can stand in it
constexpr unsigned WeighsDownReel = 1u << 3;  // lying on a reel it keeps the reel from rolling
}  // namespace kind

struct TileInfo {
    Tile tile;
    char code;         // the byte on the board, in level files and saved games
    int item;          // palette template number (Item01 ...): always code - 96
    unsigned kinds;    // kind:: flags
    char letter;       // writes the tile in the text boards of tests and fuzz targets
    char key;          // the editor key that picks it from the palette
    const char* tip;   // the editor's tooltip
    int helpPlace;     // its place on the help's Objects page, 0 when it is not shown
    const char* help;  // its text there; none: shown in the row of the tile placed before it
};

namespace detail {
constexpr unsigned kBoxLike = kind::Falls | kind::Liftable | kind::WeighsDownReel;
}  // namespace detail

// clang-format off
inline constexpr TileInfo kTiles[] = {
    {Tile::Open, 'a', 1, 0, '.', '1', "Open Space", 0, nullptr},
    {Tile::Wall, 'b', 2, 0, '#', '2', "Floor or Wall", 1, "Floor or wall"},
    {Tile::FalseFloor, 'c', 3, 0, 'c', '3', "False Floor; breaks first time it is crossed.",
     2, "Weak floor that breaks when crossed."},
    {Tile::Box, 'd', 4, detail::kBoxLike, 'd', '4', "Movable, liftable Box.", 3, "Movable, liftable box."},
    {Tile::FragileBox, 'e', 5, detail::kBoxLike, 'e', '5',
     "Movable, liftable block that breaks when it is dropped a distance.",
     4, "Fragile box.  Breaks when dropped a distance."},
    {Tile::EmptyBox, 'f', 6, detail::kBoxLike | kind::Container, 'f', '6',
     "Empty block; can be jumped on or walked through.", 5, "Empty box. Movable and can pass through it."},
    {Tile::Reel, 'g', 7, kind::Falls | kind::WeighsDownReel, 'g', '7',
     "Reel that rolls along through boxes and up and down elevators when pushed.",
     8, "Reels  can not be lifted, but when pushed they roll along until they hit something. Hitting a bomb "
        "causes it to explode! Hitting another reel causes the other reel to start rolling."},
    {Tile::UpElevator, 'h', 8, detail::kBoxLike | kind::Container, 'h', '8',
     "Up-Elevator; if you or reel enters, you will proceed upwards to the next up or down elevator.", 7, nullptr},
    {Tile::DownElevator, 'i', 9, detail::kBoxLike | kind::Container, 'i', '9',
     "Down-Elevator; if you or reel enters, you will proceed downwards to the next up or down elevator.",
     6, "Up (or down) Elevators that can be used by either you or a rolling reel. When entered, if there is "
        "another elevator above (or below), you (or the reel) will be transferred to that elevator. If there is "
        "not, you will remain in the elevator.  Elevators are movable and liftable like boxes."},
    {Tile::Bomb, 'j', 10, detail::kBoxLike, 'j', '0', "Bomb, whatever it falls on or is dropped on will explode.",
     9, "Liftable Bomb. When dropped (or falls) it explodes destroying whatever it lands on. Also explodes when "
        "hit by a reel."},
    {Tile::Carl, '\x7f', 31, kind::Falls, '@', 'C', "Carl, the postal employee; he looks a bit different in the game.",
     0, nullptr},
    {Tile::Letter, '\x80', 32, kind::Falls | kind::WeighsDownReel, '$', 'L', "Letters (to be collected)",
     10, "Collect all letters by walking into them from the left or right. You can also climb up on them."},
};
// clang-format on

constexpr std::size_t kTileCount = std::size(kTiles);

constexpr const TileInfo& Info(Tile t) { return kTiles[static_cast<std::size_t>(t)]; }
constexpr char CodeOf(Tile t) { return Info(t).code; }
constexpr int ItemOf(Tile t) { return Info(t).item; }

// The names the rules use for single tiles.
namespace code {
constexpr char Open = CodeOf(Tile::Open);
constexpr char Wall = CodeOf(Tile::Wall);
constexpr char FalseFloor = CodeOf(Tile::FalseFloor);
constexpr char Box = CodeOf(Tile::Box);
constexpr char FragileBox = CodeOf(Tile::FragileBox);
constexpr char EmptyBox = CodeOf(Tile::EmptyBox);
constexpr char Reel = CodeOf(Tile::Reel);
constexpr char UpElevator = CodeOf(Tile::UpElevator);
constexpr char DownElevator = CodeOf(Tile::DownElevator);
constexpr char Bomb = CodeOf(Tile::Bomb);
constexpr char Carl = CodeOf(Tile::Carl);
constexpr char Letter = CodeOf(Tile::Letter);
}  // namespace code

namespace item {
constexpr int Open = ItemOf(Tile::Open);
constexpr int Wall = ItemOf(Tile::Wall);
constexpr int FalseFloor = ItemOf(Tile::FalseFloor);
constexpr int Box = ItemOf(Tile::Box);
constexpr int FragileBox = ItemOf(Tile::FragileBox);
constexpr int EmptyBox = ItemOf(Tile::EmptyBox);
constexpr int Reel = ItemOf(Tile::Reel);
constexpr int UpElevator = ItemOf(Tile::UpElevator);
constexpr int DownElevator = ItemOf(Tile::DownElevator);
constexpr int Bomb = ItemOf(Tile::Bomb);
constexpr int Carl = ItemOf(Tile::Carl);
constexpr int Letter = ItemOf(Tile::Letter);
}  // namespace item

namespace detail {

constexpr std::size_t Byte(char c) { return static_cast<unsigned char>(c); }
constexpr int kMaxItem = 32;  // the item numbers run from 1 to 32 at most
constexpr std::uint8_t kNoTile = 0xFF;

// The table's promises: a row for every tile in enum order, each code,
// item, letter and key its own, and the item numbers of the level format.
constexpr bool TableHolds() {
    for (std::size_t i = 0; i < kTileCount; ++i) {
        const TileInfo& t = kTiles[i];
        if (static_cast<std::size_t>(t.tile) != i || t.item < 1 || t.item > kMaxItem) return false;
        if (t.item != static_cast<int>(Byte(t.code)) - 96 || t.tip == nullptr) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const TileInfo& u = kTiles[j];
            if (u.code == t.code || u.letter == t.letter || u.key == t.key) return false;
            if (u.letter == t.code || t.letter == u.code) return false;
            if (t.helpPlace != 0 && u.helpPlace == t.helpPlace) return false;
        }
    }
    return true;
}
static_assert(TableHolds(), "every tile needs a row of its own, in enum order, with its own code, letter and key");

// Byte -> row of kTiles (kNoTile for a byte that is no tile code).
inline constexpr std::array<std::uint8_t, 256> kTileOfByte = [] {
    std::array<std::uint8_t, 256> t{};
    t.fill(kNoTile);
    for (std::size_t i = 0; i < kTileCount; ++i) t[Byte(kTiles[i].code)] = static_cast<std::uint8_t>(i);
    return t;
}();
// Byte -> kind flags (none for a byte that is no tile code).
inline constexpr std::array<std::uint8_t, 256> kKindsOfByte = [] {
    std::array<std::uint8_t, 256> k{};
    for (const TileInfo& t : kTiles) k[Byte(t.code)] = static_cast<std::uint8_t>(t.kinds);
    return k;
}();
// Byte -> item number (0 for a byte that is no tile code).
inline constexpr std::array<std::uint8_t, 256> kItemOfByte = [] {
    std::array<std::uint8_t, 256> n{};
    for (const TileInfo& t : kTiles) n[Byte(t.code)] = static_cast<std::uint8_t>(t.item);
    return n;
}();
// Item number -> code (0 for a number that is no item).
inline constexpr std::array<char, kMaxItem + 1> kCodeOfItem = [] {
    std::array<char, kMaxItem + 1> c{};
    for (const TileInfo& t : kTiles) c[static_cast<std::size_t>(t.item)] = t.code;
    return c;
}();

}  // namespace detail

// The item numbers in palette order.
inline constexpr std::array<int, kTileCount> kItems = [] {
    std::array<int, kTileCount> items{};
    for (std::size_t i = 0; i < kTileCount; ++i) items[i] = kTiles[i].item;
    return items;
}();

constexpr bool IsTileCode(char c) { return detail::kTileOfByte[detail::Byte(c)] != detail::kNoTile; }
constexpr bool IsValidItem(int n) { return n >= 1 && n <= detail::kMaxItem && detail::kCodeOfItem[n] != 0; }
// Whether the tile of code `c` is of every kind in `kinds` (never for a byte that is no tile code).
constexpr bool HasKind(char c, unsigned kinds) { return (detail::kKindsOfByte[detail::Byte(c)] & kinds) == kinds; }
// The row of a tile code; only for codes IsTileCode accepts.
constexpr const TileInfo& InfoOfCode(char c) { return kTiles[detail::kTileOfByte[detail::Byte(c)]]; }

// The row of an item number; only for numbers IsValidItem accepts.
constexpr const TileInfo& InfoOfItem(int n) { return InfoOfCode(detail::kCodeOfItem[n]); }
// The palette item the editor's key chooses (1 to 9 and 0 for the first
// ten, C for Carl, L for a letter), or 0.
constexpr int ItemOfKey(int key) {
    for (const TileInfo& t : kTiles)
        if (key == t.key) return t.item;
    return 0;
}

// Item number of a tile code, 0 for a byte that is no tile code.
constexpr int ItemFromCode(char c) { return detail::kItemOfByte[detail::Byte(c)]; }
// Code of an item number, 0 for a number that is no item.
constexpr char CodeFromItem(int n) { return n >= 0 && n <= detail::kMaxItem ? detail::kCodeOfItem[n] : 0; }

// The editor's tooltip text of an item ("" for a number that is no item).
const char* ItemTip(int item);

// The text boards of tests and fuzz targets: one letter a tile ("." open
// space, "#" wall, "@" Carl, "$" letter, the code itself for the others).
// A letter that writes no tile is its own code, so that a board can also
// hold a byte outside the alphabet; the same the other way round.
char CodeFromLetter(char letter);
char LetterFromCode(char code);

// A colour (the board's background is a setting).
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBackground{255, 224, 192};

}  // namespace sortwhirl
