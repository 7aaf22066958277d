// Containers (empty boxes and elevators), elevator rides and rolling reels.

#include "core/rules/Rules.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

void Rules::EnterContainer(int row, int col, char code, int item) {
    Put(row, col, item);
    play_.containerItem = ItemFromCode(code);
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

int Rules::RideElevator(int row, int col, char code, int item) {
    const int target = FindNextElevator(row, col, code);
    if (target > 0) {
        fx_.Pause(kElevatorPause);
        board_.SetUnder(row, col, 0);
        Put(row, col, ItemFromCode(code));  // the elevator stands empty again
        EnterContainer(target, col, board_.Code(target, col), item);
        play_.landingRow = target;
        fx_.Play(Sound::Elevator);
    }
    return target;
}

void Rules::RollReel(int row, int col) {
    // The reel borrows ContainerItem and runs as a mover that carries nothing.
    const int savedContainer = play_.containerItem;
    const bool savedCarrying = play_.carrying;
    play_.carrying = false;
    play_.landingRow = row;
    play_.landingCol = col;
    const char under = board_.Under(row, col);
    play_.containerItem = under == 0 ? 0 : ItemFromCode(under);
    bool rolling = true;
    while (rolling) {
        const char above = LookAhead(play_.landingRow, play_.landingCol).above;
        if (play_.containerItem > 0 || !WeighsDownReel(above)) {
            rolling = MoveSideways(play_.landingRow, play_.landingCol, item::Reel);
            fx_.Pause(kReelPause);
        } else {
            rolling = false;  // an object lies on the reel
        }
    }
    play_.containerItem = savedContainer;
    play_.carrying = savedCarrying;
}

}  // namespace sortwhirl
