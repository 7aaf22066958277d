#pragma once
// Texts the game window shows about the open level.

#include <string>

#include "core/port/Port.h"  // kGameTitle

namespace sortwhirl {

// "Level #12 by Ann:  Stairs" (two blanks after the colon).
std::string LevelCaption(int levelNumber, const std::string& author, const std::string& title);
// "Skill: " and the skill's name.
std::string SkillLabel(const std::string& skillName);
// The hint box's text: the hint, or "There are no hints for this level.".
std::string HintText(const std::string& hint);
// The message window's text when a level is completed, its first character
// the glyph; secretMessage "n" means the level has none.
std::string CompletionMessage(const std::string& secretMessage);

// "Level 12 could not be read.": its file is there but cannot be used.
std::string LevelUnreadableMessage(int levelNumber);
// "The saved game of level 12 could not be read.".
std::string SavedGameUnreadableMessage(int levelNumber);

extern const char* const kNoPreviousLevels;
// Said instead of the end of all levels when the game folder is not there.
extern const char* const kGameFolderMissing;
extern const char* const kAllLevelsCompleted;
extern const char* const kHintTitle;  // "Hint"

}  // namespace sortwhirl
