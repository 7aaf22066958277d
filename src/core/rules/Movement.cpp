// Carl's own moves: walking, climbing and leaping, lifting and dropping, and
// the sideways step that Carl and rolling reels share.

#include "core/rules/Rules.h"
#include "core/rules/TileKinds.h"

namespace sortwhirl {

Ahead Rules::LookAhead(int row, int col, Facing dir) const {
    const int dx = Dx(dir);
    if ((dx < 0 && col <= 1) || (dx > 0 && col >= kCols)) return {code::Wall, code::Wall, code::Wall};
    const char front = board_.Code(row, col + dx);
    if (row <= 1) return {front, code::Wall, code::Wall};
    return {front, board_.Code(row - 1, col + dx), board_.Code(row - 1, col)};
}

void Rules::Walk(Facing dir) {
    const Ahead ahead = LookAhead(board_.carlRow, board_.carlCol, dir);
    if (ahead.front == code::Reel) {
        // Carl pushes the reel and stays where he is.
        RollReel(board_.carlRow, board_.carlCol + Dx(dir), dir);
        return;
    }
    const int row = board_.carlRow, col = board_.carlCol;
    const int container = play_.containerItem;
    Mover carl{item::Carl, row, col, play_.carrying, container};
    const bool moved = MoveSideways(carl, dir);
    play_.containerItem = carl.containerItem;
    if (moved && ahead.above != code::Open && container == 0 && row > 1) {
        // What rested on Carl's head falls into the cell he left.
        SettleColumn(row - 1, col);
    }
}

bool Rules::MoveSideways(Mover& mover, Facing dir) {
    const int dx = Dx(dir);
    const int row = mover.row, col = mover.col, item = mover.item;
    const Ahead ahead = LookAhead(row, col, dir);
    const char f = ahead.front;
    const bool intoContainer = IsContainer(f) && !mover.carrying;
    const bool intoFree = (f == code::Open || (f == code::Letter && item == item::Carl)) &&
                          (ahead.frontAbove == code::Open || !mover.carrying);
    bool moved = false;
    if (intoContainer || intoFree) {
        moved = true;
        const Load load{ItemFromCode(ahead.above), row - 1, col};
        const bool carlCarrying = item == item::Carl && mover.carrying;
        const int newCol = col + dx;
        mover.row = Fall(row, newCol, item, carlCarrying ? &load : nullptr);
        mover.col = newCol;
        const int landedRow = mover.row;
        board_.SetTile(landedRow, newCol, item);

        // The cell left behind: a container comes back, open space may break a false floor.
        const char under = board_.Under(row, col);
        if (under != 0) {
            Put(row, col, ItemFromCode(under));
            board_.SetUnder(row, col, 0);
            mover.containerItem = 0;
        } else {
            Put(row, col, item::Open);
            CheckFalseFloor(row, col);
        }

        if (IsContainer(f)) {
            EnterContainer(landedRow, newCol, f, item);
            mover.containerItem = ItemFromCode(f);
            if (f != code::EmptyBox) {
                const int target = RideElevator(mover, f);
                if (item == item::Reel && target == 0) moved = false;  // the reel stops inside
            }
        }
        if (mover.carrying) {
            Put(landedRow - 1, newCol, load.item);
            Put(row - 1, col, item::Open);
        }
        if (f == code::Letter) --play_.lettersLeft;  // collected by walking into it
    } else if (item == item::Reel) {
        if (f == code::Bomb) {
            Explode(row, col + dx, true);
        } else if (f == code::Reel) {
            mover.col = col + dx;  // the reel in front takes over the roll
            moved = true;
        }
    }
    if (!moved) fx_.Beep();
    return moved;
}

void Rules::Jump(int row, int col, int item, Facing dir) {
    const Ahead ahead = LookAhead(row, col, dir);
    bool possible = ahead.frontAbove == code::Open && (ahead.above == code::Open || play_.carrying);
    if (possible && play_.carrying) {
        // The carried object needs two more free cells on its way.
        const Ahead higher = LookAhead(row - 1, col, dir);
        possible = higher.frontAbove == code::Open && higher.above == code::Open;
    }
    if (!possible) {
        fx_.Beep();
        return;
    }
    const Load load{ItemFromCode(ahead.above), row - 1, col};
    // A leap forward over open space, or a climb onto whatever stands in front.
    const int newRow = ahead.front == code::Open ? row : row - 1;
    const int newCol = col + Dx(dir);
    const bool carlCarrying = item == item::Carl && play_.carrying;
    const int landedRow = Fall(newRow, newCol, item, carlCarrying ? &load : nullptr);
    board_.SetTile(landedRow, newCol, item);
    if (play_.carrying) {
        Put(landedRow - 1, newCol, load.item);
        Put(row - 1, col, item::Open);
    }
    CheckFalseFloor(row, col);
}

void Rules::PickUp(Facing dir) {
    const int dx = Dx(dir);
    const Ahead ahead = LookAhead(board_.carlRow, board_.carlCol, dir);
    // The object must have nothing on it and Carl needs room above his head.
    if (ahead.frontAbove != code::Open || ahead.above != code::Open || !IsLiftable(ahead.front)) {
        fx_.Beep();
        return;
    }
    const int row = board_.carlRow, col = board_.carlCol;
    Put(row - 1, col, ItemFromCode(ahead.front));
    play_.carrying = true;
    Put(row, col + dx, item::Open);
    CheckFalseFloor(row, col + dx);
}

void Rules::Drop(Facing dir) {
    const int dx = Dx(dir);
    const int row = board_.carlRow, col = board_.carlCol;
    const Ahead ahead = LookAhead(row, col, dir);
    if (ahead.frontAbove != code::Open) {
        fx_.Beep();  // Carl keeps the object
        return;
    }
    Put(row - 1, col, item::Open);
    const int object = ItemFromCode(ahead.above);
    const int startRow = ahead.front == code::Open ? row : row - 1;
    const int dropCol = col + dx;
    const int landedRow = Fall(startRow, dropCol, object);
    if (object == item::Bomb) {
        // A dropped bomb explodes where it comes to rest, fallen or not.
        Explode(landedRow, dropCol, true);
    } else {
        // A fragile box dropped a distance breaks.
        const bool broken = object == item::FragileBox && landedRow > row;
        board_.SetTile(landedRow, dropCol, broken ? item::Open : object);
        if (landedRow > row) fx_.Play(Sound::Thunk);
    }
    play_.carrying = false;
}

void Rules::SetFacing(Facing facing) {
    play_.facing = facing;
    if (board_.carlRow > 0 && board_.carlCol > 0) Put(board_.carlRow, board_.carlCol, item::Carl);
}

}  // namespace sortwhirl
