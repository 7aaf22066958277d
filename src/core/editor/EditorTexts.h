#pragma once
// The editor's own words: window and box titles, questions and messages.
// Texts are Windows-1252 bytes; lines are joined by single CR characters.

#include <cstddef>
#include <string>

#include "core/port/Port.h"

namespace sortwhirl::editor {

// The window caption with a title: kEditorTitle (core/port/Port.h) +
// kCaptionSeparator + title.
inline constexpr const char* kCaptionSeparator = " - ";
inline constexpr const char* kSelectionPrefix = " Current Selection:  ";

inline constexpr const char* kClearQuestion = "Are you sure you want to clear the playing field?";
inline constexpr const char* kLoadQuestion =
    "Are you sure you want to load a new level\rwithout saving changes to the current level?";
inline constexpr const char* kQuitQuestion = "Are you sure you want to quit without saving changes?";
inline constexpr const char* kOneCarlMessage = "You must have 1 (and only 1) postal employee on the board.";

inline constexpr const char* kOverwriteQuestion = " already exists. Do you wish to overwrite it?";
// Saving a level whose number names a level that comes with the game: the
// player's copy is written, and the game's own file stays.
inline std::string ReplaceShippedQuestion(const std::string& shippedPath, const std::string& ownPath) {
    return shippedPath + " is a level that comes with the game.\rYour own version will be saved as " + ownPath +
           " and take its place in the game; the level that comes with the game stays as it is.\r"
           "Do you wish to save your own version?";
}
// Saving a level without a letter to collect.
inline constexpr const char* kNoLettersQuestion =
    "This level has no letters to collect: the game counts it as completed as soon as it opens.\r"
    "Do you wish to save it all the same?";

inline constexpr const char* kSecretPrompt =
    "Supply letter's secret message which will be revealed when the level is successfully completed:\r"
    "(Note: Hitting Cancel will still save the level, but without a secret message.)";
inline constexpr const char* kSecretRefused =
    "This secret message holds characters that cannot be kept in a level file.\r"
    "Please change it, or hit Cancel to save the level without a secret message.";

// A secret message longer than kMaxSecretMessageLength.
inline std::string SecretTooLongMessage(std::size_t limit) {
    return "This secret message is too long: a level file keeps at most " + std::to_string(limit) +
           " characters of it.\rPlease shorten it, or hit Cancel to save the level without a secret message.";
}

// A level file the editor could not load: its name, then these words.
inline constexpr const char* kReadFailed = " could not be read; the level in the editor is unchanged.";

}  // namespace sortwhirl::editor
