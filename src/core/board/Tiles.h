#pragma once
// The tile alphabet: one-character codes, item numbers and the look of each
// item template. Codes are Windows-1252 bytes; Carl is 0x7F, a letter 0x80.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sortwhirl {

constexpr int kRows = 15;
constexpr int kCols = 20;
constexpr int kCells = kRows * kCols;

namespace code {
constexpr char Open = 'a';
constexpr char Wall = 'b';
constexpr char FalseFloor = 'c';
constexpr char Box = 'd';
constexpr char FragileBox = 'e';
constexpr char EmptyBox = 'f';
constexpr char Reel = 'g';
constexpr char UpElevator = 'h';
constexpr char DownElevator = 'i';
constexpr char Bomb = 'j';
constexpr char Carl = '\x7f';
constexpr char Letter = '\x80';
}  // namespace code

namespace item {
constexpr int Open = 1;
constexpr int Wall = 2;
constexpr int FalseFloor = 3;
constexpr int Box = 4;
constexpr int FragileBox = 5;
constexpr int EmptyBox = 6;
constexpr int Reel = 7;
constexpr int UpElevator = 8;
constexpr int DownElevator = 9;
constexpr int Bomb = 10;
constexpr int Carl = 31;
constexpr int Letter = 32;
}  // namespace item

// The twelve item numbers in palette order.
constexpr std::array<int, 12> kItems = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32};

// Item number of a code: its byte value minus 96 (the letter 0x80 gives 32).
inline int ItemFromCode(char c) { return static_cast<int>(static_cast<unsigned char>(c)) - 96; }
// Code of an item number: the byte 96 + n.
inline char CodeFromItem(int n) { return static_cast<char>(static_cast<unsigned char>(96 + n)); }

bool IsValidItem(int n);
bool IsTileCode(char c);
// Index 0..11 of an item in kItems, or -1.
int PaletteIndex(int item);

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBackground{255, 224, 192};
constexpr Rgb kBorderColour{255, 255, 255};
constexpr Rgb kDefaultText{0, 0, 0};

// Everything a cell or a palette template shows.
struct Look {
    std::uint8_t glyph = 0;   // Wingdings code point; 0 = none
    Rgb fore = kDefaultText;
    Rgb back = kBackground;
    bool opaque = true;       // transparent grounds show the window background
    bool bump = false;        // raised-and-sunk frame
    bool bold = false;
    bool border = false;      // the editor's grid line; templates say whether they take it
    char code = code::Open;   // the tile code
    friend bool operator==(const Look&, const Look&) = default;
};

// The fixed look of template `item` (Item01..Item10, Item31, Item32).
Look TemplateLook(int item);
// The editor's tooltip text of an item.
const char* ItemTip(int item);

namespace glyph {
constexpr std::uint8_t FilledSquare = 0x6E;
constexpr std::uint8_t Reel = 0x3E;
constexpr std::uint8_t UpArrow = 0xF1;
constexpr std::uint8_t DownArrow = 0xF2;
constexpr std::uint8_t Bomb = 0x4D;
constexpr std::uint8_t Smiley = 0x4A;
constexpr std::uint8_t Envelope = 0x2B;
}  // namespace glyph

}  // namespace sortwhirl
