#include "core/board/Tiles.h"

namespace sortwhirl {

bool IsValidItem(int n) { return (n >= 1 && n <= 10) || n == 31 || n == 32; }

bool IsTileCode(char c) { return IsValidItem(ItemFromCode(c)); }

const char* ItemTip(int n) {
    switch (n) {
    case 1: return "Open Space";
    case 2: return "Floor or Wall";
    case 3: return "False Floor; breaks first time it is crossed.";
    case 4: return "Movable, liftable Box.";
    case 5: return "Movable, liftable block that breaks when it is dropped a distance.";
    case 6: return "Empty block; can be jumped on or walked through.";
    case 7: return "Reel that rolls along through boxes and up and down elevators when pushed.";
    case 8: return "Up-Elevator; if you or reel enters, you will proceed upwards to the next up or down elevator.";
    case 9: return "Down-Elevator; if you or reel enters, you will proceed downwards to the next up or down elevator.";
    case 10: return "Bomb, whatever it falls on or is dropped on will explode.";
    case 31: return "Carl, the postal employee; he looks a bit different in the game.";
    case 32: return "Letters (to be collected)";
    default: return "";
    }
}

}  // namespace sortwhirl
