#pragma once
// The level editor frmDevuVuvori without its window: one per opening of
// the editor. The window forwards its events here and paints the board,
// the caption and the status bar from it.
//
// Every command that changes the field or the level information is one
// step of the undo history: a placement or a fill, a shift, New, Info,
// Load, Save, and what is done to a region (cut, delete, paste, move).
// The keyboard works on a cell cursor, which a press on the field moves
// too.

#include <string>

#include "core/board/Board.h"
#include "core/editor/EditorCommands.h"
#include "core/editor/EditorDialogs.h"
#include "core/editor/EditorHistory.h"
#include "core/editor/FieldOperations.h"
#include "core/editor/FieldPlacer.h"
#include "core/editor/FieldRegions.h"
#include "core/editor/LevelStore.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"

namespace sortwhirl::editor {

// The number a level gets when nothing numbers it: the first after the
// unbroken run of level files 1, 2, 3, ... of the folder, so that saving
// never replaces a level by accident; 0 when every number is taken.
int NextFreeLevelNumber(const LevelStore& store);

// The keyboard's cell on the field.
using FieldCursor = FieldCell;

class LevelEditor {
public:
    // Opening the editor: an empty field, grid off and
    // a new level begun (caption "Sortwhirl Editor", Open Space chosen),
    // numbered with the next free number of the level folder.
    // The board, header and anchor belong to the program run.
    LevelEditor(Board& board, LevelHeader& header, PlacementAnchor& anchor, Port& port, EditorDialogs& dialogs,
                LevelStore& store);
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    FieldPlacer& placer() { return placer_; }
    FieldOperations& field() { return field_; }
    EditorCommands& commands() { return commands_; }
    const FieldRegions& regions() const { return regions_; }

    const Board& board() const { return board_; }
    const std::string& caption() const { return commands_.caption(); }
    std::string statusText() const { return placer_.statusText(); }

    // --- Commands, each one step of the history ---
    // A press on the field (FieldPlacer::Press); the cursor goes to the cell.
    void Press(double x, double y, int shiftState);
    // The keyboard's press: the current item on the cursor's cell, with the
    // same Shift rule as a press of the mouse (Shift alone fills from the anchor).
    void PlaceAtCursor(int shiftState);
    void Shift(ShiftDirection direction);
    // New: true when the field was cleared.
    bool New();
    void Info();
    bool Load();
    bool Save();
    bool Cut();
    bool Delete();
    bool Paste(int row, int col);
    bool MoveRegion(ShiftDirection direction);
    bool Undo();
    bool Redo();
    std::size_t UndoSteps() const { return history_.UndoSteps(); }
    std::size_t RedoSteps() const { return history_.RedoSteps(); }

    // --- Choosing, which changes nothing on the field ---
    bool Copy() { return regions_.Copy(); }
    void SelectRegion(const CellRect& rect) { regions_.Select(rect); }
    // A mouse drag choosing a region: the press (in points, as Press) puts
    // the cursor and the selection on its cell; each point dragged over
    // stretches the selection from there, cut to the field. A press off the
    // field begins no drag.
    void BeginRegionDrag(double x, double y);
    void DragRegion(double x, double y);
    void SelectNone() { regions_.SelectNone(); }
    // One cell towards `direction`, staying on the field; with `extend`
    // the selection grows from where the cursor was to where it is.
    void MoveCursor(ShiftDirection direction, bool extend);
    void SetCursor(int row, int col);
    const FieldCursor& cursor() const { return cursor_; }

    // --- What the status bar counts ---
    // "Letters: 3   Carl placed   Row 4, Col 7"; a field without letters or
    // without Carl says so ("No letters", "No Carl").
    std::string CountsText() const;

private:
    EditorSnapshot Snapshot() const;
    void Restore(const EditorSnapshot& snapshot);
    // Runs a command as one step of the history.
    template <typename F>
    auto Step(F&& command);

    Board& board_;
    LevelHeader& header_;
    FieldPlacer placer_;
    FieldOperations field_;
    EditorCommands commands_;
    FieldRegions regions_;
    EditorHistory history_;
    FieldCursor cursor_;
    FieldCursor selectionStart_;
    std::optional<FieldCell> dragStart_;  // where a mouse drag of a region began
};

}  // namespace sortwhirl::editor
