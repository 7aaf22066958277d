#pragma once
// The tile alphabet: one-character codes and item numbers. Codes are
// Windows-1252 bytes; Carl is 0x7F, a letter 0x80.

#include <array>
#include <cstdint>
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

// A colour (the board's background is a setting).
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kBackground{255, 224, 192};
// The editor's tooltip text of an item.
const char* ItemTip(int item);

}  // namespace sortwhirl
