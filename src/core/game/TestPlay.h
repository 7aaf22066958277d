#pragma once
// Test-play: the editor's field played in the game window as it is, without
// being saved. The session plays it instead of the game's levels and keeps
// no trace of it: no saved game, no recording, no remembered level.

#include <string>

#include "core/levels/LevelFile.h"

namespace sortwhirl {

struct TestPlayLevel {
    LevelContent level;  // the field and the level information as they are in the editor
    int number = 0;      // the editor's level number, for the caption
    // The move letters of the solution the editor's check found for exactly
    // this field; empty when there is none. K plays it, a keystroke per Space.
    std::string solution;
    // Start with the solution's playback at once.
    bool watchSolution = false;
};

// K in test-play when the check found no solution for the field as it is.
inline constexpr const char* kNoCheckedSolution =
    "The check has no solution for the field as it is now.\r"
    "Save the level in the editor to have it checked.";

}  // namespace sortwhirl
