#pragma once
// A level file opened from outside the game folders (`sortwhirl FILE.lev`, a
// double-click on a shared level). The file itself is only read. Its saved
// games and recordings go to a folder of its own in the player's folder,
// named ".level-" and sixteen hexadecimal digits of a hash of the file's
// bytes: the same level finds them again wherever it lies, and they never
// mix with those of a pack's level of the same number.

#include <filesystem>
#include <string>

#include "core/levels/FileResult.h"

namespace sortwhirl {

struct OpenedLevel {
    std::filesystem::path file;
    // The game folder its saved games and recordings go to.
    std::string folder;
    // Its number: from its name when that is a level's name (Mail0012.lev
    // is level 12), else 1.
    int number = 1;
};

// The folder of a level file with these bytes: ".level-" + 16 hex digits.
std::string OpenedLevelFolder(const std::string& bytes);

// The opened level for `file`, or why it cannot be played: it is read as a
// level (missing, unreadable, not a level) and hashed.
FileResult<OpenedLevel> OpenOutsideLevel(const std::filesystem::path& file);

// "FILE could not be read as a level: REASON." for the message box.
std::string OpenedLevelUnreadableMessage(const std::filesystem::path& file, const FileProblem& problem);

}  // namespace sortwhirl
