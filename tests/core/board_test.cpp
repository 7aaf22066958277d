/*
 * Checks the Board's cell rules through small, separate boards. The checks cover the padded cell
 * names, and that Carl stays on at most one cell, tracked in carlRow and carlCol. A
 * CellChangeListener must hear of each cell before it changes, in both the tile and under layers.
 * The rest covers filling both layers from strings with DrawLevel and reading them back, and
 * Cp1252 conversion both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/Board.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {
namespace {

// A whole board of one character, kCells long, used as a tile or under string for DrawLevel.
std::string Blank(char c) { return std::string(kCells, c); }

TEST(CellNames, PadToTwoDigits) {
    // Rows and columns each take two digits, so row 9, column 10 reads "r09c10".
    EXPECT_EQ(CellName(1, 1), "r01c01");
    EXPECT_EQ(CellName(9, 10), "r09c10");
    EXPECT_EQ(CellName(15, 20), "r15c20");
    EXPECT_EQ(PadThree(7), "007");
    EXPECT_EQ(PadThree(42), "042");
    EXPECT_EQ(PadThree(300), "300");
}

// Laying Carl again moves him: his old cell (3,4) turns to open space. Covering him with a box
// puts carlRow and carlCol back to 0.
TEST(SetTile, CarlIsOnTheBoardAtMostOnce) {
    Board b;
    b.SetTile(3, 4, item::Carl);
    b.SetTile(5, 6, item::Carl);
    EXPECT_EQ(b.Code(3, 4), code::Open);
    EXPECT_EQ(b.Code(5, 6), code::Carl);
    EXPECT_EQ(b.carlRow, 5);
    EXPECT_EQ(b.carlCol, 6);
    b.SetTile(5, 6, item::Box);
    EXPECT_EQ(b.carlRow, 0);
    EXPECT_EQ(b.carlCol, 0);
    EXPECT_TRUE(b.levelChanged);
}

// A wall lays itself, while values such as 11 and 0 lay open space; the EmptyBox under layer at
// (1,1) survives both.
TEST(SetTile, AnythingButAnItemLaysOpenSpaceAndKeepsTheUnderLayer) {
    Board b;
    b.SetUnder(1, 1, code::EmptyBox);
    EXPECT_EQ(b.SetTile(1, 1, item::Wall), code::Wall);
    EXPECT_EQ(b.SetTile(1, 1, 11), code::Open);
    EXPECT_EQ(b.SetTile(1, 2, 0), code::Open);
    EXPECT_EQ(b.Under(1, 1), code::EmptyBox);
}

struct Recorder : CellChangeListener {
    std::vector<std::pair<int, int>> cells;
    void RecordCellChange(int r, int c) override { cells.emplace_back(r, c); }
};

// The cell Carl moves to is told first, then the cell he leaves.
TEST(SetTile, TellsTheListenerAboutBothCellsWhenCarlMoves) {
    Board b;
    b.SetTile(2, 2, item::Carl);
    Recorder rec;
    b.SetListener(&rec);
    b.SetTile(2, 3, item::Carl);
    ASSERT_EQ(rec.cells.size(), 2u);
    EXPECT_EQ(rec.cells[0], std::make_pair(2, 3));
    EXPECT_EQ(rec.cells[1], std::make_pair(2, 2));
}

// The undo history keeps a cell as the listener finds it when it is told:
// every change must be told before it is made, the under layer's too.
struct StateRecorder : CellChangeListener {
    // Must be set before the listener is attached, since RecordCellChange reads the board.
    const Board* board = nullptr;
    std::vector<std::string> seen;  // "row,col code under" before each change
    void RecordCellChange(int r, int c) override {
        seen.push_back(std::to_string(r) + "," + std::to_string(c) + " " + board->Code(r, c) +
                       (board->Under(r, c) == 0 ? '.' : board->Under(r, c)));
    }
};

// Each case starts from a fresh board with a box at (2,3) and an EmptyBox under layer at (4,5).
// The listener is attached only after that, so setup goes unrecorded. Setting an under layer to
// what it already is tells nothing. In the last case the second report "4,5 df" shows the box
// already laid before the under layer goes.
TEST(CellChanges, TheListenerSeesEveryCellBeforeItChanges) {
    struct Case {
        const char* what;
        void (*change)(Board&);
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"a tile", [](Board& b) { b.SetTile(2, 3, item::Wall); }, {"2,3 d."}},
        {"an under layer", [](Board& b) { b.SetUnder(2, 3, code::UpElevator); }, {"2,3 d."}},
        {"an under layer taken away", [](Board& b) { b.SetUnder(4, 5, 0); }, {"4,5 af"}},
        {"the same under layer again", [](Board& b) { b.SetUnder(4, 5, code::EmptyBox); }, {}},
        {"a tile, then its under layer",
         [](Board& b) {
             b.SetTile(4, 5, item::Box);
             b.SetUnder(4, 5, 0);
         },
         {"4,5 af", "4,5 df"}},
    };
    for (const Case& c : cases) {
        Board b;
        b.SetTile(2, 3, item::Box);
        b.SetUnder(4, 5, code::EmptyBox);
        StateRecorder rec;
        rec.board = &b;
        b.SetListener(&rec);
        c.change(b);
        EXPECT_EQ(rec.seen, c.seen) << c.what;
    }
}

// Index 5 is row 1, column 6; with 20 columns index 40 is row 3, column 1, and that later Carl
// wins while the earlier one is left open.
TEST(DrawLevel, TwoCarlsLeaveTheLaterOne) {
    std::string tiles = Blank('a');
    tiles[5] = code::Carl;
    tiles[40] = code::Carl;
    Board b;
    b.DrawLevel(tiles, Blank(' '));
    EXPECT_EQ(b.Code(1, 6), code::Open);
    EXPECT_EQ(b.carlRow, 3);
    EXPECT_EQ(b.carlCol, 1);
}

TEST(DrawLevel, KeepsTheUnderLayers) {
    std::string tiles = Blank('a'), under = Blank(' ');
    tiles[0] = code::Carl;
    under[0] = 'h';
    tiles[1] = 'd';
    under[1] = 'f';
    Board b;
    b.DrawLevel(tiles, under);
    EXPECT_EQ(b.Under(1, 1), 'h');
    EXPECT_EQ(b.Under(1, 2), 'f');
    EXPECT_EQ(b.UnderString().substr(0, 3), "hf ");
    EXPECT_EQ(b.TileString(), tiles);
}

// Byte 0x80 becomes three UTF-8 bytes and 0xE9 two, while 'A' and 0x7F pass unchanged; converting
// back restores the bytes.
TEST(Cp1252, RoundTripsTheLetterAndCarlBytes) {
    std::string bytes = {'A', '\x80', '\x7f', '\xe9'};
    std::string utf8 = Cp1252ToUtf8(bytes);
    EXPECT_EQ(utf8, "A\xE2\x82\xAC\x7F\xC3\xA9");
    EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // not in the code page
}

}  // namespace
}  // namespace sortwhirl
