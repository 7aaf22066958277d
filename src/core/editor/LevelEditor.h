#pragma once
// The level editor frmDevuVuvori without its window: one per opening of
// the editor. The window forwards its events here and paints the board,
// the caption and the status bar from it.

#include "core/board/Board.h"
#include "core/editor/EditorCommands.h"
#include "core/editor/EditorDialogs.h"
#include "core/editor/FieldOperations.h"
#include "core/editor/FieldPlacer.h"
#include "core/editor/LevelStore.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"

namespace sortwhirl::editor {

class LevelEditor {
public:
    // Opening the editor: an empty field, grid off and
    // a new level begun (caption "Sortwhirl Editor", Open Space chosen).
    // The board, header and anchor belong to the program run.
    LevelEditor(Board& board, LevelHeader& header, PlacementAnchor& anchor, Port& port, EditorDialogs& dialogs,
                LevelStore& store);
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    FieldPlacer& placer() { return placer_; }
    FieldOperations& field() { return field_; }
    EditorCommands& commands() { return commands_; }

    const Board& board() const { return board_; }
    const std::string& caption() const { return commands_.caption(); }
    std::string statusText() const { return placer_.statusText(); }

private:
    Board& board_;
    FieldPlacer placer_;
    FieldOperations field_;
    EditorCommands commands_;
};

}  // namespace sortwhirl::editor
