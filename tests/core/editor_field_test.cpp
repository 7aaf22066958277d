/*
 * Tests the editor's field operations on the scripted fixture: shifting the whole field one cell,
 * the grid switch and clearing the field. Each test builds its own EditorFixture and lays items
 * through the placer as a user would. It then calls one FieldOperations method and checks tile
 * codes, containers (Under), Carl's recorded carlRow/carlCol and the board's levelChanged flag.
 * The shift tests run one loop body over a table of the four directions. ClearField's yes/no
 * question is answered from the FakePort's queued answers.
 */
#include <gtest/gtest.h>

#include "editor_fakes.h"

namespace sortwhirl::editor::testing {
namespace {

using Fixture = EditorFixture;

// One row per direction: dRow/dCol is how far every tile moves, and lostRow/lostCol is a cell on
// the edge that drops off the field. That cell is used both to put Carl there and to work out the
// opposite edge, where open space enters.
struct ShiftCase {
    ShiftDirection direction;
    int dRow, dCol;        // where a tile ends up, relative to where it was
    int lostRow, lostCol;  // a cell on the lost edge
};

// Up loses row 1 and Down row 15, Right loses column 20 and Left column 1; the 7 in each row is an
// inner line of the other axis.
const ShiftCase kShifts[] = {
    {ShiftDirection::Up, -1, 0, 1, 7},
    {ShiftDirection::Down, 1, 0, 15, 7},
    {ShiftDirection::Right, 0, 1, 7, 20},
    {ShiftDirection::Left, 0, -1, 7, 1},
};

TEST(EditorShift, TilesMoveOneCellTheEnteringEdgeIsOpenTheOppositeEdgeIsLost) {
    for (const auto& k : kShifts) {
        // A fresh fixture per direction, so one shift's result never feeds the next case.
        Fixture f;
        // Walls all round the edge, a box in the middle standing in an empty block.
        f.placer().SelectItem(item::Wall);
        // The corners are placed twice, once by each loop; the wall count below treats each corner
        // as one wall.
        for (int c = 1; c <= kCols; ++c) {
            f.placer().Place(1, c);
            f.placer().Place(kRows, c);
        }
        for (int r = 1; r <= kRows; ++r) {
            f.placer().Place(r, 1);
            f.placer().Place(r, kCols);
        }
        f.Lay(item::Box, 8, 10);
        // The container is set straight on the board. levelChanged is then cleared so that the
        // later check shows Shift itself marks the level changed.
        f.board.SetUnder(8, 10, 'f');
        f.board.levelChanged = false;

        f.field().Shift(k.direction);

        // The loop runs all four directions in one test, so the trace names the direction that
        // failed.
        SCOPED_TRACE(static_cast<int>(k.direction));
        EXPECT_EQ(f.board.Code(8 + k.dRow, 10 + k.dCol), code::Box);
        EXPECT_EQ(f.board.Under(8 + k.dRow, 10 + k.dCol), 'f');  // the container moves with its tile
        EXPECT_EQ(f.board.Code(8, 10), code::Open);
        EXPECT_EQ(f.board.Under(8, 10), 0);
        EXPECT_TRUE(f.board.levelChanged);
        // The entering edge is open space: opposite the lost one.
        int enterRow = k.dRow == 0 ? 7 : kRows + 1 - k.lostRow;
        int enterCol = k.dCol == 0 ? 7 : kCols + 1 - k.lostCol;
        EXPECT_EQ(f.board.Code(enterRow, enterCol), code::Open);
        EXPECT_EQ(f.board.Under(enterRow, enterCol), 0);
        // The whole wall line of the lost edge is gone; every other wall moved.
        const int edgeWalls = 2 * kCols + 2 * (kRows - 2);
        const int lostLine = k.dRow != 0 ? kCols : kRows;
        EXPECT_EQ(f.Count(code::Wall), edgeWalls - lostLine);
    }
}

// Right pushes column 20 off the field, so the Left shift that follows brings back everything
// except the wall laid at (9, 20).
TEST(EditorShift, RightThenLeftGivesBackTheFieldButColumnTwenty) {
    Fixture f;
    f.Lay(item::Letter, 3, 5);
    f.Lay(item::Wall, 9, 20);
    f.field().Shift(ShiftDirection::Right);
    f.field().Shift(ShiftDirection::Left);
    EXPECT_EQ(f.board.Code(3, 5), code::Letter);
    EXPECT_EQ(f.board.Code(9, 20), code::Open);
    EXPECT_EQ(f.Count(code::Letter), 1);
    EXPECT_EQ(f.Count(code::Wall), 0);
}

// Shift must update Carl's recorded carlRow/carlCol as well as move his tile code.
TEST(EditorShift, CarlMovesWithTheField) {
    Fixture f;
    f.Lay(item::Carl, 4, 7);
    f.field().Shift(ShiftDirection::Left);
    EXPECT_EQ(f.board.carlRow, 4);
    EXPECT_EQ(f.board.carlCol, 6);
    EXPECT_EQ(f.board.Code(4, 6), code::Carl);
    f.field().Shift(ShiftDirection::Right);
    EXPECT_EQ(f.board.carlCol, 7);
    f.field().Shift(ShiftDirection::Up);
    EXPECT_EQ(f.board.carlRow, 3);
    f.field().Shift(ShiftDirection::Down);
    EXPECT_EQ(f.board.carlRow, 4);
}

// Carl stands on the lost edge, so the shift clears his position to (0, 0). The second shift
// checks that this "nowhere" value is not moved onto the field.
TEST(EditorShift, CarlOnTheLostEdgeLeavesTheField) {
    for (const auto& k : kShifts) {
        Fixture f;
        f.Lay(item::Carl, k.lostRow, k.lostCol);
        f.field().Shift(k.direction);
        f.field().Shift(k.direction);  // a second shift keeps him gone
        SCOPED_TRACE(static_cast<int>(k.direction));
        EXPECT_EQ(f.board.carlRow, 0);
        EXPECT_EQ(f.board.carlCol, 0);
        EXPECT_EQ(f.Count(code::Carl), 0);

        // Placing Carl afterwards changes no other cell.
        f.Lay(item::Wall, 8, 8);
        std::string before = f.board.TileString();
        f.Lay(item::Carl, 2, 2);
        std::string after = f.board.TileString();
        // Only the one cell at (2, 2) may differ, which shows that placing Carl after he left
        // opens no other cell.
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        EXPECT_EQ(changed, 1);
    }
}

TEST(EditorShift, WithoutCarlThereIsStillNoCarl) {
    Fixture f;
    // No Carl was ever laid, so every shift must leave the (0, 0) marker as it is.
    for (const auto& k : kShifts) f.field().Shift(k.direction);
    EXPECT_EQ(f.board.carlRow, 0);
    EXPECT_EQ(f.board.carlCol, 0);
}

// The grid is a switch of the editor: the window draws the lines round the
// flat cells (the looks test and the editor window test check those).
TEST(EditorGrid, TogglesAndRedrawsAndLeavesTheBoardAlone) {
    Fixture f;
    f.Lay(item::Box, 5, 5);
    // Cleared here so the check below shows the toggle alone never marks the level changed.
    f.board.levelChanged = false;
    const std::string tiles = f.board.TileString();
    // Redraw counter before the toggle; the toggle must ask the port for at least one redraw.
    const int redraws = f.port.redraws;
    f.field().ToggleGrid();
    EXPECT_TRUE(f.field().gridOn());
    EXPECT_GT(f.port.redraws, redraws);
    EXPECT_EQ(f.board.TileString(), tiles);
    EXPECT_FALSE(f.board.levelChanged);
    f.field().ToggleGrid();
    EXPECT_FALSE(f.field().gridOn());
}

TEST(EditorGrid, StaysOnThroughAShift) {
    Fixture f;
    f.Lay(item::Box, 5, 20);
    f.field().ToggleGrid();
    f.field().Shift(ShiftDirection::Right);  // the box moves off; column 1 enters
    EXPECT_TRUE(f.field().gridOn());
    // The column entering on the left is open space, and the box from column 20 is gone.
    EXPECT_EQ(f.board.Code(5, 1), code::Open);
}

TEST(EditorGrid, EditorStartsWithTheGridOff) {
    Fixture f;
    f.field().ToggleGrid();
    // A second editor on the same board, header and port starts with the grid off. The first
    // editor's toggle therefore is not kept in those shared objects.
    LevelEditor again(f.board, f.header, f.anchor, f.port, f.dialogs, f.store);
    EXPECT_FALSE(again.field().gridOn());
}

TEST(EditorClear, NoChangesNothingYesOpensEveryCellAndUnnumbersTheLevel) {
    Fixture f;
    f.Lay(item::Wall, 1, 1);
    f.Lay(item::Carl, 2, 2);
    f.header.LevelNumber = 12;
    std::string tiles = f.board.TileString();

    // A No answer: ClearField returns false, and tiles and level number stay. The question's text,
    // style and title are checked too.
    f.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(f.field().ClearField());
    ASSERT_EQ(f.port.messageBoxes.size(), 1u);
    EXPECT_EQ(f.port.messageBoxes[0].text, "Are you sure you want to clear the playing field?");
    EXPECT_EQ(f.port.messageBoxes[0].style, BoxStyle::YesNoQuestion);
    EXPECT_EQ(f.port.messageBoxes[0].title, "Sortwhirl Editor");
    EXPECT_EQ(f.board.TileString(), tiles);
    EXPECT_EQ(f.header.LevelNumber, 12);

    // The container at (4, 4) and the grid being on check that Yes also empties every container
    // while leaving the grid switch alone.
    f.board.SetUnder(4, 4, 'h');
    f.field().ToggleGrid();
    f.port.messageAnswers = {Answer::Yes};
    EXPECT_TRUE(f.field().ClearField());
    EXPECT_EQ(f.board.TileString(), std::string(kCells, code::Open));
    EXPECT_EQ(f.board.UnderString(), std::string(kCells, ' '));
    // The level number goes back to 0, so the cleared field is no longer tied to level 12.
    EXPECT_EQ(f.header.LevelNumber, 0);
    EXPECT_TRUE(f.field().gridOn());
}

}  // namespace
}  // namespace sortwhirl::editor::testing
