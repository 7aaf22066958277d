/*
 * Builds the texts the game window shows about a level (caption, skill label, hint, completion and
 * read failures) and defines the fixed messages. The level numbers are written by std::to_string
 * without padding, so level 7 reads "Level #7".
 */
#include "core/game/LevelTexts.h"

namespace sortwhirl {

const char* const kNoPreviousLevels = "There are no previous levels";
// The '\r' characters break the message into its four lines.
const char* const kAllLevelsCompleted =
    "You have completed all the levels. If you enjoyed the game,\r"
    "please write a new level using the level editor and e-mail it\r"
    "to us for inclusion in the next version of Sortwhirl.\r"
    "See the online help for details.";
const char* const kGameFolderMissing = "The game folder could not be found.";
const char* const kHintTitle = "Hint";

std::string LevelUnreadableMessage(int levelNumber) {
    return "Level " + std::to_string(levelNumber) + " could not be read.";
}

std::string SavedGameUnreadableMessage(int levelNumber) {
    return "The saved game of level " + std::to_string(levelNumber) + " could not be read.";
}

std::string LevelCaption(int levelNumber, const std::string& author, const std::string& title) {
    return "Level #" + std::to_string(levelNumber) + " by " + author + ":  " + title;
}

std::string SkillLabel(const std::string& skillName) { return "Skill: " + skillName; }

// An empty hint gives the fixed "no hints" sentence; any other hint is shown as it is.
std::string HintText(const std::string& hint) { return hint.empty() ? "There are no hints for this level." : hint; }

std::string CompletionMessage(const std::string& secretMessage) {
    // Any secret message other than "n" is appended after the congratulations line; both texts
    // begin with the '+' glyph character.
    if (secretMessage != "n") return "+Congratulations!\rThe secret message is .... \r" + secretMessage;
    return "+Congratulations. You just completed the level successfully!";
}

}  // namespace sortwhirl
