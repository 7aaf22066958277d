#include "core/editor/LevelEditor.h"

namespace sortwhirl::editor {

LevelEditor::LevelEditor(Board& board, LevelHeader& header, PlacementAnchor& anchor, Port& port,
                         EditorDialogs& dialogs, LevelStore& store)
    : board_(board),
      placer_(board, anchor),
      field_(board, header, port),
      commands_({board, header, port, dialogs, store, placer_, field_}) {
    // The editor keeps no undo history.
    board_.SetListener(nullptr);
    // The editor's palette shows every item as it is; the game may have
    // changed some looks on the shared board.
    const Rgb background = board_.background();
    for (int n : kItems) board_.Template(n) = TemplateLook(n);
    board_.SetBackground(background);
    board_.Clear();
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) board_.At(r, c).border = false;
    commands_.NewLevel();
}

}  // namespace sortwhirl::editor
