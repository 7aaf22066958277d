#pragma once
// "s" saves the level in play as its ".sav" file; "r" returns to it.

#include <filesystem>
#include <string>

#include "core/levels/LevelFile.h"
#include "core/levels/SavedGameFile.h"
#include "core/port/Port.h"

namespace sortwhirl {

// Writes the saved game, replacing an older one without a question, and
// plays the save sound once written. A failed write is reported and leaves
// the old file as it was. Returns whether the file was written.
bool WriteSavedGame(const std::filesystem::path& file, const LevelContent& content, Port& port);

// A saved game read whole: the board's content and the player's state.
struct SavedGame {
    LevelContent content;
    SavedGameState state;
};

// Reads the saved game once. Refused (line 5) when its state line is no
// player state, or (line 4) when the state cannot stand on its board.
FileResult<SavedGame> ReadSavedGame(const std::filesystem::path& file);

}  // namespace sortwhirl
