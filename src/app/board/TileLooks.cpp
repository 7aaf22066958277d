/*
 * Gives every tile a fixed look from a table whose rows follow the tile table's order, and a
 * compile-time check keeps the two in step. LookOf takes the row for a code, falling back to open
 * space for a code that is no tile. It then adjusts that copy for open space, for an occupant
 * standing in a container and for Carl in the game.
 */
#include "board/TileLooks.h"

#include <iterator>

namespace sortwhirl {

namespace {

constexpr Rgb kClay{192, 64, 0};
constexpr Rgb kLiftShaft{64, 0, 0};
constexpr Rgb kYellow{255, 255, 0};

// The fixed look of every tile, a row a tile in the order of the tile table.
struct TileLookRow {
    Tile tile;
    Look look;
};
// TileLook indexes this array by the tile's value, so row i must hold tile i; the static_assert
// below enforces this.
constexpr TileLookRow kLooks[] = {
    {Tile::Open, {.border = true}},
    {Tile::Wall, {.fore = {0, 0, 0}, .back = {0, 0, 0}, .border = true}},
    {Tile::FalseFloor, {.back = {128, 128, 128}, .border = true}},
    {Tile::Box, {.back = kClay, .bump = true}},
    {Tile::FragileBox, {.glyph = glyph::FilledSquare, .fore = {255, 255, 255}, .back = kClay, .bump = true}},
    {Tile::EmptyBox, {.fore = {255, 128, 0}, .back = kClay, .opaque = false, .bump = true}},
    {Tile::Reel, {.glyph = glyph::Reel, .fore = kClay, .back = kClay, .opaque = false, .bold = true, .border = true}},
    {Tile::UpElevator, {.glyph = glyph::UpArrow, .fore = kYellow, .back = kLiftShaft, .bump = true, .bold = true}},
    {Tile::DownElevator, {.glyph = glyph::DownArrow, .fore = kYellow, .back = kLiftShaft, .bump = true, .bold = true}},
    {Tile::Bomb,
     {.glyph = glyph::Bomb, .fore = {192, 0, 0}, .back = kClay, .opaque = false, .bold = true, .border = true}},
    {Tile::Carl,
     {.glyph = glyph::Smiley,
      .fore = {192, 0, 192},
      .back = kBackground,
      .opaque = false,
      .bold = true,
      .border = true}},
    {Tile::Letter,
     {.glyph = glyph::Envelope,
      .fore = {255, 0, 0},
      .back = kBackground,
      .opaque = false,
      .bold = true,
      .border = true}},
};

// Fails when the counts differ or when any row sits out of place, for example if two rows are
// swapped.
constexpr bool EveryTileHasItsLook() {
    if (std::size(kLooks) != kTileCount) return false;
    for (std::size_t i = 0; i < kTileCount; ++i)
        if (static_cast<std::size_t>(kLooks[i].tile) != i) return false;
    return true;
}
static_assert(EveryTileHasItsLook(), "every tile of the tile table needs its look here, in table order");

// This is only valid for a tile code. LookOf passes nothing else because it maps unknown codes to
// code::Open first.
const Look& TileLook(char code) { return kLooks[static_cast<std::size_t>(InfoOfCode(code).tile)].look; }

}  // namespace

Look LookOf(char code, char under, LookPlace place, Rgb background) {
    // A code that is not a tile code is drawn as open space.
    const char c = IsTileCode(code) ? code : code::Open;
    Look l = TileLook(c);
    // Open space takes the board's background and ignores `under`, so a container left behind
    // never shows.
    if (c == code::Open) {
        l.back = background;
        return l;
    }
    // For a box in the empty-box container, only the raised frame is added. In any other
    // container, the up-elevator's ground, glyph colour and opacity replace the tile's own, while
    // the tile keeps its glyph and boldness.
    if (under != 0) {
        l.bump = true;
        if (under != code::EmptyBox) {
            const Look& lift = TileLook(code::UpElevator);
            l.back = lift.back;
            l.fore = lift.fore;
            l.opaque = lift.opaque;
        }
    }
    // With fore equal to back, Carl's glyph disappears into its ground.
    if (place == LookPlace::Game && c == code::Carl) l.fore = l.back;
    return l;
}

}  // namespace sortwhirl
