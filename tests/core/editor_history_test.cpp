// The editor's undo history, its regions, its cursor and the number a new
// level is offered.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/editor/EditorTexts.h"
#include "editor_fakes.h"

namespace sortwhirl::editor::testing {
namespace {

// A field to work on: walls on row 15, Carl on (14, 2), letters on (14, 5)
// and (13, 6), a box in an empty box on (14, 8).
void DrawSample(EditorFixture& f) {
    // The wall at (15, 1) becomes the last placement. The shift press at (15, 20) then fills from
    // there, walling the whole row 15.
    f.placer().SelectItem(item::Wall);
    f.Press(15, 1);
    f.Press(15, 20, kShiftKey);
    f.Lay(item::Carl, 14, 2);
    f.Lay(item::Letter, 14, 5);
    f.Lay(item::Letter, 13, 6);
    f.Lay(item::Box, 14, 8);
    // The empty box under the box is set straight on the board, not through the history.
    f.board.SetUnder(14, 8, code::EmptyBox);
}

// name labels the failure in the trace; run performs one editor action on a fixture.
struct Command {
    const char* name;
    std::function<void(EditorFixture&)> run;
};

// Each command is one user action that changes the board or the header. It must add exactly one
// undo step, and Undo and Redo must restore the states before and after it.
TEST(EditorHistory, EveryCommandIsOneStepUndoneAndRedone) {
    const Command commands[] = {
        {"a placement", [](EditorFixture& f) { f.editor.Press(CellX(3), CellY(4), 0); }},
        {"a fill",
         [](EditorFixture& f) {
             // From the last placement, (14, 8), to (1, 1).
             f.placer().SelectItem(item::Reel);
             // The shift press fills the rectangle from the last placement, (14, 8), to (1, 1)
             // with reels: many cells, one step.
             f.editor.Press(CellX(1), CellY(1), kShiftKey);
         }},
        {"a key on the cursor",
         [](EditorFixture& f) {
             // The selected item is still the box from DrawSample, so this lays a box at (7, 7).
             f.editor.SetCursor(7, 7);
             f.editor.PlaceAtCursor(0);
         }},
        {"a shift", [](EditorFixture& f) { f.editor.Shift(ShiftDirection::Up); }},
        {"New",
         [](EditorFixture& f) {
             // New asks before dropping the sample's changes; Yes lets it go ahead.
             f.port.messageAnswers = {Answer::Yes};
             ASSERT_TRUE(f.editor.New());
         }},
        {"Load",
         [](EditorFixture& f) {
             // A level of walls with empty containers, offered to the browser by file name.
             FakeLevelStore::Level level{std::string(kCells, code::Wall), std::string(kCells, ' '),
                                         Header(0, 2, "Walls", "Bo", "None", "n")};
             f.store.files["Duze0009.lev"] = level;
             f.dialogs.browseAnswers = {"Duze0009.lev"};
             f.port.messageAnswers = {Answer::Yes};  // the changes may go
             ASSERT_TRUE(f.editor.Load());
         }},
        {"Info",
         [](EditorFixture& f) {
             f.dialogs.infoScripts = {[](LevelInfoDialog& d) {
                 d.SetTitle("Changed");
                 d.SetAuthor("Someone");
                 d.SetHint("Look up");
                 d.SetSkill(3);
                 d.Confirm();
             }};
             f.editor.Info();
         }},
        {"Save",
         [](EditorFixture& f) {
             // Level 30 is free in the fake store and the sample has letters, so Save asks nothing
             // else. Its step is the changed title and number.
             f.dialogs.infoScripts = {[](LevelInfoDialog& d) {
                 d.SetTitle("Saved");
                 d.SetLevelNumber(30);
                 d.Confirm();
             }};
             ASSERT_TRUE(f.editor.Save());
         }},
        {"a cut",
         [](EditorFixture& f) {
             // A CellRect is {top row, left column, bottom row, right column}. This region holds
             // Carl and both letters.
             f.editor.SelectRegion({13, 1, 14, 6});
             ASSERT_TRUE(f.editor.Cut());
         }},
        {"a delete",
         [](EditorFixture& f) {
             // The box, its container and part of the wall row.
             f.editor.SelectRegion({14, 8, 15, 9});
             ASSERT_TRUE(f.editor.Delete());
         }},
        {"a paste",
         [](EditorFixture& f) {
             f.editor.SelectRegion({13, 5, 14, 6});
             // Copy adds no step of its own, so the single step comes from the paste.
             ASSERT_TRUE(f.editor.Copy());
             ASSERT_TRUE(f.editor.Paste(2, 2));
         }},
        {"a region moved",
         [](EditorFixture& f) {
             // Carl, a letter and the box, all moved up one row.
             f.editor.SelectRegion({14, 2, 14, 8});
             ASSERT_TRUE(f.editor.MoveRegion(ShiftDirection::Up));
         }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        DrawSample(f);
        // Set after the drawing, so the undo is seen to restore the header too.
        f.header = Header(4, 1, "Sample", "Al", "Go right", "abc");
        const Board board0 = f.board;
        const LevelHeader header0 = f.header;
        // The drawing already made steps, so the count is taken from here.
        const std::size_t steps0 = f.editor.UndoSteps();
        c.run(f);
        ASSERT_EQ(f.editor.UndoSteps(), steps0 + 1);  // one step, however many cells
        const Board board1 = f.board;
        const LevelHeader header1 = f.header;
        const std::string caption1 = f.editor.caption();
        // Without a visible change, the equalities after Undo and Redo would prove nothing.
        ASSERT_FALSE(board1 == board0 && header1 == header0);

        ASSERT_TRUE(f.editor.Undo());
        EXPECT_EQ(f.board, board0);
        EXPECT_EQ(f.header, header0);  // the level information too
        EXPECT_TRUE(f.board.levelChanged);
        ASSERT_TRUE(f.editor.Redo());
        EXPECT_EQ(f.board, board1);
        EXPECT_EQ(f.header, header1);
        EXPECT_EQ(f.editor.caption(), caption1);
        // Everything has been redone, so Redo reports false.
        EXPECT_FALSE(f.editor.Redo());
    }
}

// Each of these actions changes nothing. It must neither add an undo step nor drop the step
// waiting to be redone.
TEST(EditorHistory, WhatChangesNothingIsNoStep) {
    const Command commands[] = {
        {"New answered No", [](EditorFixture& f) { EXPECT_FALSE(f.editor.New()); }},
        {"Info cancelled",
         [](EditorFixture& f) {
             f.dialogs.infoScripts = {PressCancel};
             f.editor.Info();
         }},
        {"the grid", [](EditorFixture& f) { f.field().ToggleGrid(); }},
        {"a copy",
         [](EditorFixture& f) {
             f.editor.SelectRegion({1, 1, 5, 5});
             f.editor.Copy();
         }},
        {"a box laid on a box", [](EditorFixture& f) { f.Lay(item::Box, 14, 8); }},
        {"the cursor", [](EditorFixture& f) { f.editor.MoveCursor(ShiftDirection::Down, true); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        DrawSample(f);
        f.header.LevelNumber = 4;
        const std::size_t steps = f.editor.UndoSteps();
        // The box selected by DrawSample is laid at (1, 20) and undone, leaving one step to redo.
        f.editor.Press(CellX(20), CellY(1), 0);  // a step that can be redone
        ASSERT_TRUE(f.editor.Undo());
        c.run(f);
        EXPECT_EQ(f.editor.UndoSteps(), steps);
        EXPECT_EQ(f.editor.RedoSteps(), 1u);  // still there
    }
}

TEST(EditorHistory, KeepsTheLatestStepsAndSavingKeepsThem) {
    EditorFixture f;
    f.placer().SelectItem(item::Box);
    // Each of the 250 presses lays a box on a different open cell, (1, 1) through (13, 10), so
    // each would be a step. The history keeps only the latest kMaxSteps.
    for (int i = 0; i < 250; ++i) f.editor.Press(CellX(1 + i % kCols), CellY(1 + i / kCols), 0);
    EXPECT_EQ(f.editor.UndoSteps(), EditorHistory::kMaxSteps);
    // Carl and a letter, so Save asks no no-letters question and the confirmed dialog is the only
    // input.
    f.Lay(item::Carl, 14, 1);
    f.Lay(item::Letter, 14, 2);
    f.dialogs.infoScripts = {PressConfirm};
    ASSERT_TRUE(f.editor.Save());
    EXPECT_GE(f.editor.UndoSteps(), 100u);
    // A new step after an undo drops what could have been redone.
    ASSERT_TRUE(f.editor.Undo());
    EXPECT_EQ(f.editor.RedoSteps(), 1u);
    f.editor.Press(CellX(20), CellY(15), 0);
    EXPECT_EQ(f.editor.RedoSteps(), 0u);
    // With nothing to undo, undo says so.
    EditorFixture fresh;
    EXPECT_FALSE(fresh.editor.Undo());
    EXPECT_FALSE(fresh.editor.Redo());
}

TEST(EditorRegions, PastedOverTheBorderLosesWhatFallsOutside) {
    EditorFixture f;
    DrawSample(f);
    f.editor.SelectRegion({13, 5, 15, 8});  // letters, box in its empty box, walls below
    ASSERT_TRUE(f.editor.Copy());
    // The copied block is rows 13–15, columns 5–8. At (2, 18), column 8 would land on 21 and is
    // dropped.
    ASSERT_TRUE(f.editor.Paste(2, 18));            // only three of its four columns fit
    EXPECT_EQ(f.board.Code(2, 19), code::Letter);  // from (13, 6)
    EXPECT_EQ(f.board.Code(3, 18), code::Letter);
    EXPECT_EQ(f.board.Code(4, 20), code::Wall);
    // (14, 7) was open in the copy, and open cells are pasted too.
    EXPECT_EQ(f.board.Code(3, 20), code::Open);  // (14, 7)
    // The selection becomes the part that landed on the field.
    EXPECT_EQ(f.editor.regions().selection(), (CellRect{2, 18, 4, 20}));
    EXPECT_TRUE(f.board.levelChanged);
    // Pasted at the bottom, the rows below the field are lost.
    ASSERT_TRUE(f.editor.Paste(15, 1));
    EXPECT_EQ(f.board.Code(15, 2), code::Letter);
    EXPECT_EQ(f.board.Code(15, 1), code::Open);
    // Nothing to paste without a copy, nor outside the field.
    EditorFixture g;
    EXPECT_FALSE(g.editor.Paste(1, 1));
    // Row 0 is off the field, so nothing is pasted even though a copy exists.
    EXPECT_FALSE(f.editor.Paste(0, 3));
}

TEST(EditorRegions, TheContainerGoesWithItsTile) {
    EditorFixture f;
    DrawSample(f);
    f.editor.SelectRegion({14, 8, 14, 8});
    ASSERT_TRUE(f.editor.MoveRegion(ShiftDirection::Left));
    EXPECT_EQ(f.board.Code(14, 7), code::Box);
    // The empty box moves with the box, and the selection follows the moved cell.
    EXPECT_EQ(f.board.Under(14, 7), code::EmptyBox);
    EXPECT_EQ(f.board.Code(14, 8), code::Open);
    EXPECT_EQ(f.board.Under(14, 8), 0);
    EXPECT_EQ(f.editor.regions().selection(), (CellRect{14, 7, 14, 7}));
}

TEST(EditorRegions, CarlStaysUnique) {
    struct Case {
        const char* name;
        std::function<void(EditorFixture&)> run;
        int carlRow, carlCol;  // where Carl is afterwards, (0, 0) for nowhere
        int carls;
    };
    const Case cases[] = {
        {"moved with his region",
         [](EditorFixture& f) {
             // Carl at (14, 2) is inside the region, so he moves to (13, 2).
             f.editor.SelectRegion({14, 1, 14, 3});
             f.editor.MoveRegion(ShiftDirection::Up);
         },
         13, 2, 1},
        {"moved over the edge",
         [](EditorFixture& f) {
             f.editor.SelectRegion({14, 2, 14, 2});
             // The first move takes him to column 1; the second pushes him off the field.
             f.editor.MoveRegion(ShiftDirection::Left);
             f.editor.MoveRegion(ShiftDirection::Left);
         },
         0, 0, 0},
        {"pasted elsewhere: he leaves his cell",
         [](EditorFixture& f) {
             f.editor.SelectRegion({14, 1, 14, 3});
             f.editor.Copy();
             // Carl is the second cell of the copy, so pasting at (5, 10) puts him on (5, 11). His
             // old cell is opened.
             f.editor.Paste(5, 10);
         },
         5, 11, 1},
        {"pasted over his own cell shifted by one",
         [](EditorFixture& f) {
             f.editor.SelectRegion({14, 1, 14, 3});
             f.editor.Copy();
             // The copy's first column lands on column 2, so Carl moves from (14, 2) to (14, 3).
             f.editor.Paste(14, 2);
         },
         14, 3, 1},
        {"covered by a paste without him",
         [](EditorFixture& f) {
             f.editor.SelectRegion({14, 5, 14, 5});
             f.editor.Copy();
             // The pasted letter covers Carl's cell, and the copy holds no Carl.
             f.editor.Paste(14, 2);
         },
         0, 0, 0},
        {"cut",
         [](EditorFixture& f) {
             f.editor.SelectRegion({1, 1, 14, 3});
             f.editor.Cut();
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        DrawSample(f);
        c.run(f);
        EXPECT_EQ(f.board.carlRow, c.carlRow);
        EXPECT_EQ(f.board.carlCol, c.carlCol);
        EXPECT_EQ(f.Count(code::Carl), c.carls);
        // His cell can only be checked when one Carl is expected.
        if (c.carls == 1) {
            EXPECT_EQ(f.board.Code(c.carlRow, c.carlCol), code::Carl);
        }
    }
}

// A drag selects the rectangle from the pressed cell to the latest pointer cell, in either order.
// Pointers beyond the right or bottom clamp to the last cell, and a pointer left of the field
// changes nothing. None of this edits the board or adds a step.
TEST(EditorRegions, AMouseDragChoosesTheCellsFromThePressToThePointer) {
    struct Point {
        double x, y;
    };
    struct Case {
        const char* name;
        Point press;
        std::vector<Point> drags;
        CellRect selection;
        int cursorRow, cursorCol;
    };
    // Points are {x, y}, that is {column, row}. In the first case the press is on row 3, column 4
    // and only the last drag, row 5, column 2, counts.
    const Case cases[] = {
        {"up and left of the press",
         {CellX(4), CellY(3)},
         {{CellX(9), CellY(9)}, {CellX(2), CellY(5)}},
         {3, 2, 5, 4},
         5,
         2},
        {"beyond the far edges", {CellX(18), CellY(14)}, {{1e6, 1e6}}, {14, 18, 15, 20}, 15, 20},
        {"left of the field: ignored", {CellX(4), CellY(3)}, {{-3, CellY(6)}}, {3, 4, 3, 4}, 3, 4},
        {"a press off the field begins nothing", {-1, CellY(3)}, {{CellX(5), CellY(5)}}, {}, 1, 1},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        const std::string before = f.board.TileString();
        f.editor.BeginRegionDrag(c.press.x, c.press.y);
        for (const Point& p : c.drags) f.editor.DragRegion(p.x, p.y);
        EXPECT_EQ(f.editor.regions().selection(), c.selection) << c.name;
        EXPECT_EQ(f.editor.cursor().row, c.cursorRow) << c.name;
        EXPECT_EQ(f.editor.cursor().col, c.cursorCol) << c.name;
        EXPECT_EQ(f.board.TileString(), before) << c.name;
        EXPECT_EQ(f.editor.UndoSteps(), 0u) << c.name;
    }
}

// The cursor starts at (1, 1), and moves past the top or left edge stop there.
TEST(EditorCursor, PlacesWithoutTheMouseAndStaysOnTheField) {
    EditorFixture f;
    EXPECT_EQ(f.editor.cursor().row, 1);
    EXPECT_EQ(f.editor.cursor().col, 1);
    f.editor.MoveCursor(ShiftDirection::Up, false);
    f.editor.MoveCursor(ShiftDirection::Left, false);
    EXPECT_EQ(f.editor.cursor().row, 1);
    EXPECT_EQ(f.editor.cursor().col, 1);
    f.placer().SelectItem(item::Letter);
    f.editor.MoveCursor(ShiftDirection::Right, false);
    f.editor.MoveCursor(ShiftDirection::Down, false);
    f.editor.PlaceAtCursor(0);
    EXPECT_EQ(f.board.Code(2, 2), code::Letter);
    // Shift fills from the last placement, as with the mouse.
    f.editor.MoveCursor(ShiftDirection::Right, true);
    f.editor.MoveCursor(ShiftDirection::Down, true);
    EXPECT_EQ(f.editor.regions().selection(), (CellRect{2, 2, 3, 3}));
    f.editor.PlaceAtCursor(kShiftKey);
    EXPECT_EQ(f.Count(code::Letter), 4);
    // A press moves the cursor to its cell.
    f.editor.Press(CellX(20), CellY(15), 0);
    EXPECT_EQ(f.editor.cursor().row, 15);
    EXPECT_EQ(f.editor.cursor().col, 20);
    EXPECT_EQ(f.editor.CountsText(), "Letters: 5   No Carl   Row 15, Col 20");
    f.Lay(item::Carl, 1, 1);
    f.placer().SelectItem(item::Open);
    // Opening the five letters while Carl stands on (1, 1) changes both parts of the counts text.
    for (auto [r, c] : {std::pair{2, 2}, {2, 3}, {3, 2}, {3, 3}, {15, 20}}) f.editor.Press(CellX(c), CellY(r), 0);
    EXPECT_EQ(f.editor.CountsText(), "No letters   Carl placed   Row 15, Col 20");
}

TEST(EditorNumber, ANewLevelIsOfferedTheNextFreeNumber) {
    struct Case {
        std::set<int> existing;
        int lastEdited;
        int offered;
    };
    // Each case gives the numbers that have files, the header's number before construction and the
    // number offered. The offer is the lowest free number from 1, whatever was edited last: {2, 3}
    // with 3 last edited offers 1.
    for (const Case& c : {Case{{}, 0, 1}, Case{{1, 2, 3, 5}, 12, 4}, Case{{1, 2, 3}, 2, 4}, Case{{2, 3}, 3, 1}}) {
        Board board;
        LevelHeader header;
        header.LevelNumber = c.lastEdited;
        PlacementAnchor anchor;
        sortwhirl::testing::FakePort port;
        FakeDialogs dialogs;
        FakeLevelStore store;
        store.existing = c.existing;
        LevelEditor editor(board, header, anchor, port, dialogs, store);
        // Building the editor puts the offered number into the header.
        EXPECT_EQ(header.LevelNumber, c.offered) << c.lastEdited;
        EXPECT_EQ(NextFreeLevelNumber(store), c.offered);
        // The save dialog offers it, so a stray Return replaces nothing.
        editor.placer().SelectItem(item::Carl);
        editor.placer().Press(CellX(1), CellY(1), 0);
        editor.placer().SelectItem(item::Letter);
        editor.placer().Press(CellX(2), CellY(1), 0);
        // The dialog is confirmed with the offered number. That number is free, so the save writes
        // under it with no overwrite question.
        dialogs.infoScripts = {PressConfirm};
        ASSERT_TRUE(editor.Save());
        EXPECT_EQ(store.writes.at(0).number, c.offered);
        EXPECT_TRUE(port.messageBoxes.empty());  // no overwrite question
    }
}

// Carl alone has no letters, so Save asks the no-letters question first. No stops before the
// information dialog and writes nothing; Yes goes on to the dialog and one write.
TEST(EditorSaveWithoutLetters, AsksFirst) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        EditorFixture f;
        f.Lay(item::Carl, 14, 1);
        f.port.messageAnswers = {answer};
        f.dialogs.infoScripts = {PressConfirm};
        EXPECT_EQ(f.editor.Save(), answer == Answer::Yes);
        ASSERT_FALSE(f.port.messageBoxes.empty());
        EXPECT_EQ(f.port.messageBoxes[0].text, kNoLettersQuestion);
        EXPECT_EQ(f.port.messageBoxes[0].style, BoxStyle::YesNoExclamation);
        EXPECT_EQ(f.dialogs.infoDialogs.size(), answer == Answer::Yes ? 1u : 0u);
        EXPECT_EQ(f.store.writes.size(), answer == Answer::Yes ? 1u : 0u);
    }
}

}  // namespace
}  // namespace sortwhirl::editor::testing
