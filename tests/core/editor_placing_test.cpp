/*
 * Drives the editor's placer through EditorFixture. SelectItem picks a palette item, and Press
 * turns a pixel point into a 1-based cell on a 20 by 15 field of 24-pixel cells. A press with
 * Shift alone fills the rectangle between the stored anchor and the pressed cell, then clears the
 * anchor. Any other press lays one cell and anchors there. Carl is only ever on one cell. The
 * anchor object lives in the fixture, so New and a second LevelEditor share it.
 */
#include <gtest/gtest.h>

#include "editor_fakes.h"

namespace sortwhirl::editor::testing {
namespace {

using Fixture = EditorFixture;

struct PressCase {
    double x, y;
    int row, col;
};

TEST(EditorPress, PointsBecomeCells) {
    // Each cell is 24 pixels. x 23.9 stays in column 1 and x 24 starts column 2. (100, 50) gives
    // column 100/24 = 4, plus 1, which is 5, and row 50/24 = 2, plus 1, which is 3.
    const PressCase cases[] = {
        {0, 0, 1, 1}, {23.9, 0, 1, 1}, {24, 0, 1, 2}, {0, 359, 15, 1}, {479.4, 359.4, 15, 20}, {100, 50, 3, 5},
    };
    for (const auto& k : cases) {
        Fixture f;
        f.placer().SelectItem(item::Wall);
        ASSERT_TRUE(f.placer().Press(k.x, k.y, 0)) << k.x << "," << k.y;
        EXPECT_EQ(f.board.Code(k.row, k.col), code::Wall) << k.x << "," << k.y;
        EXPECT_EQ(f.Count(code::Wall), 1);
    }
}

TEST(EditorPress, PointsOffTheFieldChangeNothing) {
    // These are the first points past each edge, with 480 and 360 lying one past the last pixel.
    // Press returns false, nothing changes, and the anchor stays unset.
    const std::pair<double, double> outside[] = {{-0.1, 5}, {5, -1}, {480, 5}, {5, 360}};
    for (auto [x, y] : outside) {
        Fixture f;
        f.placer().SelectItem(item::Wall);
        EXPECT_FALSE(f.placer().Press(x, y, 0));
        EXPECT_EQ(f.Count(code::Wall), 0);
        EXPECT_FALSE(f.board.levelChanged);
        EXPECT_EQ(f.anchor.row, 0);
    }
}

TEST(EditorPalette, StatusShowsTheChosenItemsTip) {
    Fixture f;
    EXPECT_EQ(f.editor.statusText(), " Current Selection:  Open Space");
    f.placer().SelectItem(item::FragileBox);
    EXPECT_EQ(f.editor.statusText(),
              " Current Selection:  Movable, liftable block that breaks when it is dropped a distance.");
    // 11 is not an item, so the earlier selection and its tip remain.
    f.placer().SelectItem(11);  // no such item
    EXPECT_EQ(f.placer().currentItem(), item::FragileBox);
}

// Records the cells in the order the board changes them, so a test can check the fill order.
struct OrderRecorder : CellChangeListener {
    std::vector<std::pair<int, int>> cells;
    void RecordCellChange(int r, int c) override { cells.emplace_back(r, c); }
};

TEST(EditorFill, ShiftPressFillsTheRectangleFromTheAnchorPressedCellFirst) {
    Fixture f;
    OrderRecorder order;
    f.Lay(item::Wall, 3, 4);
    f.board.SetListener(&order);
    // With the anchor at (3,4) and the press at (5,2), the fill covers rows 3..5 by columns 2..4,
    // which is 9 cells. It starts at the pressed cell, runs along each row, ends at the anchor,
    // and then clears the anchor to row 0.
    f.Press(5, 2, kShiftKey);
    f.board.SetListener(nullptr);

    EXPECT_EQ(f.Count(code::Wall), 9);
    for (int r = 3; r <= 5; ++r)
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(f.board.Code(r, c), code::Wall) << r << "," << c;
    ASSERT_EQ(order.cells.size(), 9u);
    EXPECT_EQ(order.cells.front(), std::make_pair(5, 2));
    EXPECT_EQ(order.cells[1], std::make_pair(5, 3));  // along the row first
    EXPECT_EQ(order.cells.back(), std::make_pair(3, 4));
    EXPECT_EQ(f.anchor.row, 0);

    // The fill used the anchor up: the next Shift-press lays one cell and anchors there.
    f.Press(10, 10, kShiftKey);
    EXPECT_EQ(f.Count(code::Wall), 10);
    EXPECT_EQ(f.anchor.row, 10);
    EXPECT_EQ(f.anchor.col, 10);
}

TEST(EditorFill, OnlyShiftAloneFills) {
    struct Case {
        int shiftState;
        bool fills;
    };
    const Case cases[] = {
        {kShiftKey, true}, {0, false}, {kShiftKey | kCtrlKey, false}, {kShiftKey | kAltKey, false}, {kCtrlKey, false}};
    for (const auto& k : cases) {
        Fixture f;
        f.Lay(item::Letter, 1, 1);
        f.Press(2, 2, k.shiftState);
        EXPECT_EQ(f.Count(code::Letter), k.fills ? 4 : 2) << k.shiftState;
        EXPECT_EQ(f.anchor.row, k.fills ? 0 : 2) << k.shiftState;
    }
}

TEST(EditorFill, FirstShiftPressWithoutAnchorPlacesOneCell) {
    Fixture f;
    // Without an anchor (row 0), a Shift-press lays only the pressed cell and anchors there.
    f.Lay(item::Box, 6, 6, kShiftKey);
    EXPECT_EQ(f.Count(code::Box), 1);
    EXPECT_EQ(f.anchor.row, 6);
    EXPECT_EQ(f.anchor.col, 6);
}

TEST(EditorFill, AFillAcrossCarlRemovesHim) {
    Fixture f;
    // The 3 by 3 fill covers Carl's cell at (2,2). He is overwritten and his position resets to
    // (0,0).
    f.Lay(item::Carl, 2, 2);
    f.Lay(item::Letter, 1, 1);
    f.Press(3, 3, kShiftKey);
    EXPECT_EQ(f.Count(code::Letter), 9);
    EXPECT_EQ(f.board.carlRow, 0);
    EXPECT_EQ(f.board.carlCol, 0);
}

TEST(EditorCarl, ShiftPressWithCarlPlacesOnlyHim) {
    Fixture f;
    f.Lay(item::Wall, 1, 1);
    // Carl is never filled. Even with an anchor at (1,1) the press lays one Carl, and the anchor
    // moves to his cell.
    f.Lay(item::Carl, 4, 4, kShiftKey);
    EXPECT_EQ(f.Count(code::Carl), 1);
    EXPECT_EQ(f.Count(code::Wall), 1);
    EXPECT_EQ(f.anchor.row, 4);
}

TEST(EditorCarl, PlacingCarlAgainMovesHim) {
    Fixture f;
    f.Lay(item::Carl, 2, 2);
    // Carl moves from his old cell, which becomes open space.
    f.Press(7, 9);
    EXPECT_EQ(f.board.Code(2, 2), code::Open);
    EXPECT_EQ(f.board.Code(7, 9), code::Carl);
    EXPECT_EQ(f.board.carlRow, 7);
    EXPECT_EQ(f.board.carlCol, 9);
    f.Press(7, 9);  // onto his own cell: he stays
    EXPECT_EQ(f.Count(code::Carl), 1);
    EXPECT_EQ(f.board.carlRow, 7);
}

TEST(EditorCarl, AnotherItemOnCarlRemovesHim) {
    Fixture f;
    f.Lay(item::Carl, 5, 5);
    f.Lay(item::Box, 5, 5);
    EXPECT_EQ(f.Count(code::Carl), 0);
    EXPECT_EQ(f.board.carlRow, 0);
    EXPECT_EQ(f.board.carlCol, 0);
    EXPECT_TRUE(f.board.levelChanged);
}

TEST(EditorPlacing, ANewTileStandsInNoContainer) {
    Fixture f;
    // A newly laid tile clears the under-layer of its cell to 0.
    f.board.SetUnder(3, 3, 'h');
    f.board.SetUnder(4, 4, 'f');
    f.Lay(item::Wall, 3, 3);
    EXPECT_EQ(f.board.Under(3, 3), 0);

    // Carl leaving the empty block he stood in leaves open space behind.
    f.Lay(item::Carl, 4, 4);
    f.board.SetUnder(4, 4, 'f');
    f.Press(6, 6);
    EXPECT_EQ(f.board.Code(4, 4), code::Open);
    EXPECT_EQ(f.board.Under(4, 4), 0);
}

TEST(EditorAnchor, SurvivesNewAndReopeningTheEditor) {
    EditorFixture f;
    f.Lay(item::Wall, 2, 2);
    // New asks first and gets Yes. The fixture still holds the anchor, so New does not reset it.
    f.port.messageAnswers = {Answer::Yes};
    f.commands().New();
    EXPECT_EQ(f.anchor.row, 2);

    // The editor opened again in the same run fills from the same anchor.
    LevelEditor again(f.board, f.header, f.anchor, f.port, f.dialogs, f.store);
    again.placer().SelectItem(item::Wall);
    again.placer().Press(CellX(3), CellY(3), kShiftKey);
    EXPECT_EQ(f.Count(code::Wall), 4);
}

}  // namespace
}  // namespace sortwhirl::editor::testing
