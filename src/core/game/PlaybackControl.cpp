#include "core/game/PlaybackControl.h"

#include "core/game/LevelTexts.h"
#include "core/game/RecordingControl.h"
#include "core/levels/LevelFile.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/Replay.h"

namespace sortwhirl {

const char* const kPlaybackNotFound = "Playback file not found for this level.";
const char* const kWatchSolutionQuestion =
    "You have no recording of this level. Watch the solution that comes with the game?";
const char* const kWatchFoundSolutionQuestion =
    "You have no recording of this level. Watch the solution your level editor found for it?";
const char* const kPlaybackUnreadable = "The playback file for this level could not be read.";
const char* const kPlaybackRestartQuestion = "Playback of keystrokes will restart your level. Do you wish to continue?";
const char* const kPlaybackTitleQuestion =
    "Title stored in playback file does not match title of current level. Do you want to continue?";
const char* const kPlaybackModeMessage =
    "You are now in playback mode. Just keep hitting\r"
    "the space bar to play the next recorded keystroke.\r"
    "Hit any other key to exit playback mode.";

std::optional<PlaybackLetters> ReadRecording(const std::filesystem::path& file, const std::string& levelTitle,
                                             bool levelModified, KeyRecording& recording, Port& port) {
    auto read = ReadRecordingFile(file);
    if (!read) {
        port.MessageBox(read.error().kind == FileError::Missing ? kPlaybackNotFound : kPlaybackUnreadable,
                        BoxStyle::OkOnly, kGameTitle);
        return std::nullopt;
    }
    PlaybackLetters letters;
    if (levelModified) {
        if (port.MessageBox(kPlaybackRestartQuestion, BoxStyle::YesNoQuestion, kGameTitle) != Answer::Yes)
            return std::nullopt;
        letters.restartFirst = true;
    }
    if (read->title != levelTitle &&
        port.MessageBox(kPlaybackTitleQuestion, BoxStyle::YesNoQuestion, kGameTitle) != Answer::Yes)
        return std::nullopt;
    ConfirmRecording(recording, false, levelModified, port);
    letters.keys = read->keys;
    // An empty recording on an unmoved level has nothing to play.
    if (!letters.restartFirst && letters.keys.empty()) return std::nullopt;
    return letters;
}

std::optional<LevelPaths::SolutionFile> SolutionThatFits(const LevelPaths& paths, int number) {
    const auto level = ReadLevelOnDisk(paths, number);
    if (!level) return std::nullopt;
    for (const LevelPaths::SolutionFile& solution : paths.Solutions(number)) {
        const auto recording = ReadRecordingFile(solution.path);
        if (recording && LettersCompleteLevel(level->board, recording->keys)) return solution;
    }
    return std::nullopt;
}

std::optional<LevelOnDisk> ReadLevelOnDisk(const LevelPaths& paths, int number) {
    const auto levelFile = paths.Find(paths.FileNameFor(number, kLevelExtension));
    if (!levelFile) return std::nullopt;
    LevelOnDisk level;
    LevelHeader header;
    const auto content = ReadLevelFile(*levelFile, header, level.board);
    if (!content) return std::nullopt;
    level.title = content->title;
    return level;
}

bool AskLeavePlayback(bool demoMode, Port& port) {
    std::string text = std::string("Do you want to exit ") + (demoMode ? "the demo?" : "playback mode?");
    return port.MessageBox(text, BoxStyle::YesNoQuestion, kGameTitle) == Answer::Yes;
}

}  // namespace sortwhirl
