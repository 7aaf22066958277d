#pragma once
// Playing a recording back: "k" reads the level's ".rec" file (with its
// questions), each space bar then plays one letter through the ordinary key
// dispatch, and any other key asks to leave.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/LevelPaths.h"
#include "core/port/Port.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl {

// What "k" is to play.
struct PlaybackLetters {
    bool restartFirst = false;  // the modified level is restarted before the first letter
    std::string keys;
};

// The level's recording with its questions: not found, restarting a
// modified level, a title that differs from the level's. When the player
// goes on, recording is switched off (its letters discarded). Nothing when
// there is nothing to play.
std::optional<PlaybackLetters> ReadRecording(const std::filesystem::path& file, const std::string& levelTitle,
                                             bool levelModified, KeyRecording& recording, Port& port);
// The first solution of the level numbered `number` whose letters complete
// the level as its file is now, played from its start; nothing when none
// does (or the level file cannot be read). A solution kept from before the
// level was changed, or one of the shipped level the player's own level
// has replaced, is never offered.
std::optional<LevelPaths::SolutionFile> SolutionThatFits(const LevelPaths& paths, int number);

// The level numbered `number` as its file is now: its board at the start and
// its title. Nothing when the file is missing or cannot be read.
struct LevelOnDisk {
    Board board;
    std::string title;
};
std::optional<LevelOnDisk> ReadLevelOnDisk(const LevelPaths& paths, int number);

// Asks whether to leave the playback (or, in the demonstration, the demo).
bool AskLeavePlayback(bool demoMode, Port& port);

extern const char* const kPlaybackNotFound;
// Asked by "k" on a level the player has no recording of, when a solution of
// it exists: one that comes with the game, or one the player's editor found.
extern const char* const kWatchSolutionQuestion;
extern const char* const kWatchFoundSolutionQuestion;
// A recording that is there but cannot be used (no line break, too big, binary...).
extern const char* const kPlaybackUnreadable;
extern const char* const kPlaybackRestartQuestion;
extern const char* const kPlaybackTitleQuestion;
extern const char* const kPlaybackModeMessage;

}  // namespace sortwhirl
