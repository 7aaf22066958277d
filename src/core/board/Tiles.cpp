/*
 * Looks up tile rows by item number or code, and maps test-board letters to codes and back,
 * leaving unknown bytes unchanged.
 */
#include "core/board/Tiles.h"

namespace sortwhirl {

const char* ItemTip(int n) { return IsValidItem(n) ? InfoOfItem(n).tip : ""; }

char CodeFromLetter(char letter) {
    for (const TileInfo& t : kTiles)
        if (t.letter == letter) return t.code;
    return letter;
}

char LetterFromCode(char code) { return IsTileCode(code) ? InfoOfCode(code).letter : code; }

}  // namespace sortwhirl
