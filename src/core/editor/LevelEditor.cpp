#include "core/editor/LevelEditor.h"

namespace sortwhirl::editor {

LevelEditor::LevelEditor(Board& board, LevelHeader& header, PlacementAnchor& anchor, Port& port, EditorDialogs& dialogs,
                         LevelStore& store)
    : board_(board),
      placer_(board, anchor),
      field_(board, header, port),
      commands_({board, header, port, dialogs, store, placer_, field_}) {
    // The editor keeps no undo history.
    board_.SetListener(nullptr);
    board_.Clear();
    commands_.NewLevel();
}

}  // namespace sortwhirl::editor
