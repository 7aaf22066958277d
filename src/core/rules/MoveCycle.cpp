#include "core/rules/MoveCycle.h"

#include "core/board/Board.h"
#include "core/rules/MoveKeys.h"

namespace sortwhirl {

MoveCycle::MoveCycle(Board& board, PlayState& play, Effects& effects, UndoHistory* undo)
    : board_(board), play_(play), fx_(effects), undo_(undo), rules_(board, play, effects) {
    board_.SetListener(this);
}

MoveCycle::~MoveCycle() { board_.SetListener(nullptr); }

void MoveCycle::RecordCellChange(int row, int col) {
    if (changes_ < 0) return;  // outside a move nothing is remembered
    ++changes_;
    if (undo_) undo_->RecordCell(row, col, board_.Code(row, col), board_.Under(row, col));
}

char MoveCycle::MoveLetterOf(int keyCode) const {
    switch (keyCode) {
    case key::Right: return 'e';
    case key::Left: return 'w';
    case key::Up: return 'n';
    case key::X: return 'x';
    default: return keyCode == pickDropKeyCode ? 'x' : 0;
    }
}

void MoveCycle::DispatchKey(int keyCode) {
    play_.moveKey = 0;
    if (play_.gameState == GameState::Playing) {
        if (keyCode == key::Down) {
            if (hooks) hooks->DownArrow();
        } else {
            play_.moveKey = MoveLetterOf(keyCode);
        }
    }
    if (play_.moveKey == 0) return;
    if (board_.carlRow == 0 || board_.carlCol == 0) {
        // Carl has been blown up: nothing can move until he is back on the board.
        play_.moveKey = 0;
        fx_.Beep();
        return;
    }
    play_.levelModified = true;
    play_.turnOnly = false;
    if (recording.on) recording.keys += play_.moveKey;
    BeginMove();
    RunMove();
    EndMove();
    EndOfMoveCheck(false);
}

void MoveCycle::DispatchLetter(char letter) {
    const int code = KeyCodeFromLetter(letter);
    if (code != key::None) DispatchKey(code);
}

void MoveCycle::RunMove() {
    switch (play_.moveKey) {
    case 'x':
        play_.moveKey = play_.facing;
        if (play_.carrying) rules_.Drop();
        else if (play_.containerItem == 0) rules_.PickUp();
        break;
    case 'n':
        if (play_.containerItem == 0) {
            play_.moveKey = play_.facing;
            rules_.Jump(board_.carlRow, board_.carlCol, item::Carl);
        }
        break;
    default:  // 'e' or 'w'
        if (play_.moveKey != play_.facing) {
            rules_.SetFacing(play_.moveKey);
            play_.turnOnly = true;
        } else {
            rules_.Walk();
        }
        break;
    }
}

int MoveCycle::MovesSoFar() const { return play_.moves + (changes_ >= 1 && !play_.turnOnly ? 1 : 0); }

void MoveCycle::BeginMove() {
    if (play_.gameState != GameState::Playing) return;
    changes_ = 0;
    if (undo_) undo_->BeginMove({play_.carrying, play_.containerItem, play_.lettersLeft, play_.facing, play_.moves});
}

void MoveCycle::EndMove() {
    // A key that changed no cell is neither counted nor kept; a turn is kept
    // but not counted.
    const bool changed = changes_ >= 1;
    changes_ = -1;
    if (undo_ && undo_->MoveOpen()) undo_->EndMove();
    if (!changed) {
        recording.Trim();
        return;
    }
    if (!play_.turnOnly) ++play_.moves;
}

void MoveCycle::UndoMove() {
    UndoHistory::Step step;
    if (!undo_ || !undo_->TakeNewest(step)) {
        fx_.Beep();
        return;
    }
    recording.Trim();
    // Newest cell first; nothing is recorded, no move being open.
    for (int i = step.count - 1; i >= 0; --i) {
        const CellRecord& c = step.cells[i];
        board_.SetTile(c.row, c.col, ItemFromCode(c.code));
        board_.SetUnder(c.row, c.col, c.under);
    }
    play_.carrying = step.before.carrying;
    play_.containerItem = step.before.containerItem;
    play_.lettersLeft = step.before.lettersLeft;
    rules_.SetFacing(step.before.facing);
    play_.gameState = GameState::Playing;
    play_.moves = step.before.moves;
    EndOfMoveCheck(false);
}

void MoveCycle::UpdateStatus() {
    fx_.PlacePlayerImage();
    if (play_.containerItem != 0 && board_.carlRow > 0 && board_.carlCol > 0)
        rules_.EnterContainer(board_.carlRow, board_.carlCol, CodeFromItem(play_.containerItem), item::Carl);
}

void MoveCycle::EndOfMoveCheck(bool recount) {
    if (recount) play_.lettersLeft = rules_.CountLetters();
    UpdateStatus();
    if (play_.lettersLeft == 0 && play_.gameState == GameState::Playing) {
        play_.gameState = GameState::Completed;
        if (hooks) hooks->LevelCompleted();
    }
    if (play_.gameState > GameState::Playing) {
        if (hooks) hooks->PlayEnded();
        recording.on = false;
        recording.keys.clear();
    }
}

void MoveCycle::ResetPlayState() {
    if (undo_) undo_->Clear();
    play_.gameState = GameState::Playing;
    recording.on = false;
    recording.keys.clear();
    play_.carrying = false;
    play_.containerItem = 0;
}

void MoveCycle::PrepareLevel() {
    play_.moves = 0;
    rules_.SettleBoard();
    // A level may start with Carl inside an empty box or an elevator: he is
    // then in it as if he had walked in, so that he leaves it only sideways
    // and the container comes back behind him instead of vanishing.
    if (board_.carlRow > 0 && board_.carlCol > 0) {
        const char under = board_.Under(board_.carlRow, board_.carlCol);
        play_.containerItem = under == 0 ? 0 : ItemFromCode(under);
    }
    rules_.SetFacing('e');
    UpdateStatus();
}

void MoveCycle::StartLevel() {
    ResetPlayState();
    EndOfMoveCheck(true);
    PrepareLevel();
}

}  // namespace sortwhirl
