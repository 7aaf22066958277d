#include "core/rules/MoveCycle.h"

#include "core/board/Board.h"
#include "core/board/Moves.h"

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

void MoveCycle::Play(Move move) {
    if (play_.gameState != GameState::Playing) return;
    if (board_.carlRow == 0 || board_.carlCol == 0) {
        // Carl has been blown up: nothing can move until he is back on the board.
        fx_.Beep();
        return;
    }
    levelModified_ = true;
    turnOnly_ = false;
    if (recording_.on) recording_.keys += MoveLetter(move);
    BeginMove();
    RunMove(move);
    EndMove();
    EndOfMoveCheck(false);
}

void MoveCycle::PlayLetter(char letter) {
    if (const std::optional<Move> move = MoveOfLetter(letter)) Play(*move);
}

void MoveCycle::RunMove(Move move) {
    switch (move) {
    case Move::PickDrop:
        if (play_.carrying) rules_.Drop(play_.facing);
        else if (play_.containerItem == 0) rules_.PickUp(play_.facing);
        break;
    case Move::Up:
        if (play_.containerItem == 0) rules_.Jump(board_.carlRow, board_.carlCol, item::Carl, play_.facing);
        break;
    case Move::East:
    case Move::West:
        if (const Facing towards = FacingOf(move, play_.facing); towards != play_.facing) {
            rules_.SetFacing(towards);
            turnOnly_ = true;
        } else {
            rules_.Walk(towards);
        }
        break;
    }
}

int MoveCycle::MovesSoFar() const { return play_.moves + (changes_ >= 1 && !turnOnly_ ? 1 : 0); }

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
        recording_.Trim();
        return;
    }
    if (!turnOnly_) ++play_.moves;
}

void MoveCycle::UndoMove() {
    UndoHistory::Step step;
    if (!undo_ || !undo_->TakeNewest(step)) {
        fx_.Beep();
        return;
    }
    recording_.Trim();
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
        if (hooks_) hooks_->LevelCompleted();
    }
    if (play_.gameState > GameState::Playing) {
        if (hooks_) hooks_->PlayEnded();
        recording_.on = false;
        recording_.keys.clear();
    }
}

void MoveCycle::ResetPlayState() {
    if (undo_) undo_->Clear();
    play_.gameState = GameState::Playing;
    recording_.on = false;
    recording_.keys.clear();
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
    rules_.SetFacing(Facing::East);
    UpdateStatus();
}

void MoveCycle::StartLevel() {
    ResetPlayState();
    EndOfMoveCheck(true);
    PrepareLevel();
}

}  // namespace sortwhirl
