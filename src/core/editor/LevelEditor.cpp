/*
 * Turns the window's presses, drags and keys into edits of the shared board and header. Each
 * changing command runs through Step, which snapshots the board, header and caption before and
 * after and records both in the history. Undo and Redo put a snapshot back through Restore, which
 * also drops the region selection. Placement goes to FieldPlacer, shifts to FieldOperations, file
 * and dialog commands to EditorCommands, and region work to FieldRegions. A 1-based cell cursor,
 * always clamped to the field, serves the keyboard and follows presses, drags and region moves.
 */
#include "core/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "core/editor/LevelInfoDialog.h"

namespace sortwhirl::editor {

int NextFreeLevelNumber(const LevelStore& store) {
    // With levels 1 to 12 present this gives 13; when the unbroken run reaches kMaxLevel, the 0
    // means no number.
    const int next = LastLevelNumber(store) + 1;
    return next <= LevelInfoDialog::kMaxLevel ? next : 0;
}

LevelEditor::LevelEditor(Board& board, LevelHeader& header, PlacementAnchor& anchor, Port& port, EditorDialogs& dialogs,
                         LevelStore& store)
    : board_(board),
      header_(header),
      placer_(board, anchor),
      field_(board, header, port),
      commands_({board, header, port, dialogs, store, placer_, field_}),
      regions_(board) {
    // The listener is detached before the board is cleared and a new level is begun, then the
    // number is set last so that NewLevel cannot overwrite it.
    board_.SetListener(nullptr);
    board_.Clear();
    commands_.NewLevel();
    // Not the number last edited: one Return in the save dialog must not
    // replace an existing level.
    header_.LevelNumber = NextFreeLevelNumber(store);
}

EditorSnapshot LevelEditor::Snapshot() const { return {board_, header_, commands_.caption()}; }

void LevelEditor::Restore(const EditorSnapshot& snapshot) {
    // The snapshot's board and header are copied back into the run's own objects, so every
    // reference to them sees the restored state.
    board_ = snapshot.board;
    // What is on the field now is not what was last saved, as far as anyone knows.
    board_.levelChanged = true;
    header_ = snapshot.header;
    commands_.SetCaption(snapshot.caption);
    // A selection from before the restore may not match the restored field, so it is dropped.
    regions_.SelectNone();
}

template <typename F>
auto LevelEditor::Step(F&& command) {
    // Record is called whether or not the command did anything; it gets the states from both sides
    // of the command.
    const EditorSnapshot before = Snapshot();
    auto result = command();
    history_.Record(before, Snapshot());
    return result;
}

void LevelEditor::Press(double x, double y, int shiftState) {
    // The cursor follows only when the placer reports the press as done, and only then is
    // CellAtPoint's answer dereferenced.
    if (Step([&] { return placer_.Press(x, y, shiftState); })) cursor_ = *CellAtPoint(x, y);
}

void LevelEditor::BeginRegionDrag(double x, double y) {
    dragStart_ = CellAtPoint(x, y);
    if (!dragStart_) return;
    cursor_ = *dragStart_;
    regions_.Select(CellRect::Between(cursor_.row, cursor_.col, cursor_.row, cursor_.col));
}

void LevelEditor::DragRegion(double x, double y) {
    if (!dragStart_) return;
    // Beyond the right or bottom edge the selection stops at the edge.
    const FieldCell to =
        CellAtPoint(std::min(x, kCols * kCellPoints - 1), std::min(y, kRows * kCellPoints - 1)).value_or(cursor_);
    cursor_ = to;
    regions_.Select(CellRect::Between(dragStart_->row, dragStart_->col, to.row, to.col));
}

void LevelEditor::PlaceAtCursor(int shiftState) {
    // For column 7 this gives 6.5 * kCellPoints, half a cell before the column's right edge, so
    // the press lands inside the cursor's 1-based cell.
    Press((cursor_.col - 0.5) * kCellPoints, (cursor_.row - 0.5) * kCellPoints, shiftState);
}

void LevelEditor::Shift(ShiftDirection direction) {
    Step([&] {
        field_.Shift(direction);
        return true;
    });
}

bool LevelEditor::New() {
    return Step([&] { return commands_.New(); });
}

void LevelEditor::Info() {
    Step([&] {
        commands_.Info();
        return true;
    });
}

bool LevelEditor::Load() {
    return Step([&] { return commands_.Load(); });
}
bool LevelEditor::Save() {
    return Step([&] { return commands_.Save(); });
}
bool LevelEditor::Cut() {
    return Step([&] { return regions_.Cut(); });
}
bool LevelEditor::Delete() {
    return Step([&] { return regions_.Delete(); });
}
bool LevelEditor::Paste(int row, int col) {
    return Step([&] { return regions_.Paste(row, col); });
}

bool LevelEditor::MoveRegion(ShiftDirection direction) {
    const CellRect before = regions_.selection();
    if (!Step([&] { return regions_.Move(direction); })) return false;
    // The cursor and the keyboard's selection corner go along.
    const CellRect& after = regions_.selection();
    // The offset is how far the selection's top-left corner moved: a top going from 3 to 4 gives
    // dRow 1. An empty selection after the move gives 0.
    const int dRow = after.Empty() ? 0 : after.top - before.top, dCol = after.Empty() ? 0 : after.left - before.left;
    SetCursor(cursor_.row + dRow, cursor_.col + dCol);
    // The selection corner is clamped separately, because SetCursor clamps only the cursor.
    selectionStart_ = {std::clamp(selectionStart_.row + dRow, 1, kRows),
                       std::clamp(selectionStart_.col + dCol, 1, kCols)};
    return true;
}

bool LevelEditor::Undo() {
    // The present state goes in with the request. Restore runs only when a snapshot comes back, so
    // at the end of the history nothing changes.
    auto back = history_.Undo(Snapshot());
    if (back) Restore(*back);
    return back.has_value();
}

bool LevelEditor::Redo() {
    auto forward = history_.Redo(Snapshot());
    if (forward) Restore(*forward);
    return forward.has_value();
}

void LevelEditor::SetCursor(int row, int col) { cursor_ = {std::clamp(row, 1, kRows), std::clamp(col, 1, kCols)}; }

void LevelEditor::MoveCursor(ShiftDirection direction, bool extend) {
    // A Shift+arrow with nothing selected anchors the new selection at the cell the cursor leaves.
    // Later Shift+arrows keep that anchor.
    if (extend && regions_.selection().Empty()) selectionStart_ = cursor_;
    switch (direction) {
    case ShiftDirection::Up: SetCursor(cursor_.row - 1, cursor_.col); break;
    case ShiftDirection::Down: SetCursor(cursor_.row + 1, cursor_.col); break;
    case ShiftDirection::Right: SetCursor(cursor_.row, cursor_.col + 1); break;
    case ShiftDirection::Left: SetCursor(cursor_.row, cursor_.col - 1); break;
    }
    if (extend) regions_.Select(CellRect::Between(selectionStart_.row, selectionStart_.col, cursor_.row, cursor_.col));
}

std::string LevelEditor::CountsText() const {
    const int letters = commands_.LetterCount();
    const int carls = commands_.CarlCount();
    std::string text = letters == 0 ? "No letters" : "Letters: " + std::to_string(letters);
    text += "   ";
    // Two or more Carls are counted, as in "2 Carls".
    text += carls == 0 ? "No Carl" : carls == 1 ? "Carl placed" : std::to_string(carls) + " Carls";
    text += "   Row " + std::to_string(cursor_.row) + ", Col " + std::to_string(cursor_.col);
    return text;
}

}  // namespace sortwhirl::editor
