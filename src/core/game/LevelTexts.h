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

extern const char* const kNoPreviousLevels;
extern const char* const kAllLevelsCompleted;
extern const char* const kHintTitle;   // "Hint"

}  // namespace sortwhirl
