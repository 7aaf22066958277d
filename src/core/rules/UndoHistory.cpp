/*
 * Keeps the ring of undo slots. BeginMove bumps the serial so RecordCell sees every cell as new,
 * EndMove advances current_ only when a cell was recorded, and TakeNewest steps current_ back.
 */
#include "core/rules/UndoHistory.h"

namespace sortwhirl {

UndoHistory::UndoHistory() : slots_(kSlots) {}

void UndoHistory::BeginMove(const UndoState& before) {
    // A serial of 0 would match every zeroed stamp. So the stamps are cleared and the serial
    // restarts at 1.
    if (++serial_ == 0) {
        // The stamps have gone round: start them again.
        seen_.fill(0);
        serial_ = 1;
    }
    changes_ = 0;
    Slot& slot = slots_[current_];
    slot.count = 0;
    slot.before = before;
}

bool UndoHistory::EndMove() {
    const bool stepLeft = changes_ >= 1;
    if (stepLeft) {
        // Wraps from 100 to 0. When current_ catches oldest_, oldest_ moves on, so at most 100 of
        // the 101 slots hold moves.
        current_ = current_ == kLimit ? 0 : current_ + 1;
        if (current_ == oldest_) oldest_ = oldest_ == kLimit ? 0 : oldest_ + 1;  // the oldest move is forgotten
    }
    changes_ = -1;
    return stepLeft;
}

bool UndoHistory::TakeNewest(Step& step) {
    if (Empty()) return false;
    // Steps back, wrapping from 0 to 100. The step points into the slot, and the next BeginMove
    // reuses that slot.
    current_ = current_ == 0 ? kLimit : current_ - 1;
    const Slot& slot = slots_[current_];
    step = {slot.before, slot.cells.data(), slot.count};
    return true;
}

}  // namespace sortwhirl
