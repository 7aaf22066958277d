#pragma once
// How a cell of the board looks: its glyph, colours and frame, worked out
// from the tile code and the container its occupant stands in. The game's
// board, the editor's field and palette and the help's Objects page all
// draw from this one function. No Qt here: the view turns a look into paint.

#include <cstdint>

#include "core/board/Tiles.h"

namespace sortwhirl {

constexpr Rgb kBorderColour{255, 255, 255};
constexpr Rgb kDefaultText{0, 0, 0};

// Everything a cell or a palette item shows.
struct Look {
    std::uint8_t glyph = 0;  // Wingdings code point; 0 = none
    Rgb fore = kDefaultText;
    Rgb back = kBackground;
    bool opaque = true;  // transparent grounds show the window background
    bool bump = false;   // raised-and-sunk frame
    bool bold = false;
    bool border = false;  // the palette draws a single border round the flat items
    friend bool operator==(const Look&, const Look&) = default;
};

// Where a look is shown. In the game Carl's glyph takes the colour of his
// ground, so that only his picture, laid over the cell, shows; the editor
// and the help show the glyph itself.
enum class LookPlace { Game, Editor, Help };

// The look of a cell holding tile `code` whose occupant stands in container
// `under` ('f', 'h', 'i'; 0 for none), on a board whose open space shows
// `background`. An occupant in a container is framed, and inside an
// elevator it takes the elevator's ground and glyph colour. Open space
// never shows a container: the code left behind when an occupant goes.
Look LookOf(char code, char under, LookPlace place, Rgb background = kBackground);

// The look of item n as the palette and the Objects page show it, on the
// standard background.
inline Look TemplateLook(int item) { return LookOf(CodeFromItem(item), 0, LookPlace::Help); }

// Whether the editor's grid line shows on a cell of that look while the
// grid is on: framed tiles show their frame instead.
inline bool ShowsGridLine(const Look& look, bool gridOn) { return gridOn && !look.bump; }

namespace glyph {
constexpr std::uint8_t FilledSquare = 0x6E;
constexpr std::uint8_t Reel = 0x3E;
constexpr std::uint8_t UpArrow = 0xF1;
constexpr std::uint8_t DownArrow = 0xF2;
constexpr std::uint8_t Bomb = 0x4D;
constexpr std::uint8_t Smiley = 0x4A;
constexpr std::uint8_t Envelope = 0x2B;
// The game's other symbols: the recording mark, the lost letter's figure,
// the editor's grid switch and shift arrowheads.
constexpr std::uint8_t Keyboard = 0x37;
constexpr std::uint8_t ThumbsDown = 0x44;
constexpr std::uint8_t GridSwitch = 0xB0;
constexpr std::uint8_t LeftHead = 0xD7;
constexpr std::uint8_t RightHead = 0xD8;
constexpr std::uint8_t UpHead = 0xD9;
constexpr std::uint8_t DownHead = 0xDA;
}  // namespace glyph

}  // namespace sortwhirl
