// Containers (empty boxes and elevators), elevator rides and rolling reels.

#include "core/rules/Rules.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

void Rules::EnterContainer(int row, int col, char code, int item) {
    Put(row, col, item);
    board_.SetUnder(row, col, code);
    if (item == item::Carl) fx_.PlacePlayerImage();
}

int Rules::FindNextElevator(int row, int col, char code) const {
    // Elevators of one column are linked however far apart; an occupied one
    // carries its occupant's code and is passed by.
    if (code == code::UpElevator) {
        for (int r = row - 1; r >= 1; --r)
            if (board_.Code(r, col) == code::UpElevator || board_.Code(r, col) == code::DownElevator) return r;
    } else {
        for (int r = row + 1; r <= kRows; ++r)
            if (board_.Code(r, col) == code::UpElevator || board_.Code(r, col) == code::DownElevator) return r;
    }
    return 0;
}

int Rules::RideElevator(Mover& mover, char code) {
    const int row = mover.row, col = mover.col;
    const int target = FindNextElevator(row, col, code);
    if (target > 0) {
        fx_.Pause(kElevatorPause);
        board_.SetUnder(row, col, 0);
        Put(row, col, ItemFromCode(code));  // the elevator stands empty again
        const char arrival = board_.Code(target, col);
        EnterContainer(target, col, arrival, mover.item);
        mover.containerItem = ItemFromCode(arrival);
        mover.row = target;
        fx_.Play(Sound::Elevator);
    }
    return target;
}

void Rules::RollReel(int row, int col, Facing dir) {
    // The reel runs as a mover that carries nothing, in the container it
    // stands in, if any.
    const char under = board_.Under(row, col);
    Mover reel{item::Reel, row, col, false, under == 0 ? 0 : ItemFromCode(under)};
    bool rolling = true;
    while (rolling) {
        const char above = LookAhead(reel.row, reel.col, dir).above;
        if (reel.containerItem > 0 || !WeighsDownReel(above)) {
            rolling = MoveSideways(reel, dir);
            fx_.Pause(kReelPause);
        } else {
            rolling = false;  // an object lies on the reel
        }
    }
}

}  // namespace sortwhirl
