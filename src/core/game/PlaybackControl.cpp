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

namespace {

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
                                             bool levelModified, Recorder& recorder, Port& port) {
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
    recorder.Confirm(false, levelModified);
    letters.keys = read->keys;
    // An empty recording on an unmoved level has nothing to play.
    if (!letters.restartFirst && letters.keys.empty()) return std::nullopt;
    return letters;
}

}  // namespace

std::optional<LevelPaths::SolutionFile> SolutionThatFits(const LevelPaths& paths, int number) {
    const auto level = ReadLevelOnDisk(paths, number);
    if (!level) return std::nullopt;
    for (const LevelPaths::SolutionFile& solution : paths.Solutions(number)) {
        const auto recording = ReadRecordingFile(solution.path);
        if (recording && LettersCompleteLevel(level->board, recording->keys)) return solution;
    }
    return std::nullopt;
}

void PlaybackControl::Key(Progression& progression, Recorder& recorder, bool levelModified) {
    if (playback_.InPlayback()) {
        Step();
        return;
    }
    const LevelPaths& paths = progression.Paths();
    const LevelHeader& header = progression.Header();
    // The player's own recording is played at once; without one, the
    // solution that comes with the game (or that the editor found) only when
    // the player asks for it, so that K spoils no puzzle by accident.
    // Only a solution that completes the level as its file is now is
    // offered, and a stray Return does not take it.
    auto file = paths.Recording(header.LevelNumber);
    if (!file) {
        const auto solution = SolutionThatFits(paths, header.LevelNumber);
        if (!solution) {
            port_.MessageBox(kPlaybackNotFound, BoxStyle::OkOnly, kGameTitle);
            return;
        }
        const char* question = solution->foundByEditor ? kWatchFoundSolutionQuestion : kWatchSolutionQuestion;
        if (port_.MessageBox(question, BoxStyle::YesNoQuestionNoDefault, kGameTitle) != Answer::Yes) return;
        file = solution->path;
    }
    auto letters = ReadRecording(*file, header.LevelTitle, levelModified, recorder, port_);
    if (!letters) return;
    if (letters->restartFirst && !progression.RestartLevel()) return;
    Start(std::move(letters->keys));
    port_.MessageBox(kPlaybackModeMessage, BoxStyle::OkOnly, kGameTitle);
}

void PlaybackControl::Start(std::string letters) {
    playback_.Start(std::move(letters));
    view_.recordingIndicator = false;
    view_.playbackIndicator = true;
}

void PlaybackControl::Step() {
    auto letter = playback_.TakeLetter();
    if (!letter) {
        // Nothing (left) to play: the playback is over.
        End();
        return;
    }
    host_.PlayLetter(*letter);
    if (!playback_.Active() || playback_.LettersUsedUp()) End();
}

bool PlaybackControl::Leave() {
    if (!playback_.InPlayback()) return true;
    // The demonstration is left as a whole.
    const std::string text = std::string("Do you want to exit ") + (demoMode_ ? "the demo?" : "playback mode?");
    if (port_.MessageBox(text, BoxStyle::YesNoQuestion, kGameTitle) != Answer::Yes) return false;
    End();
    return true;
}

void PlaybackControl::End() {
    playback_.Stop();
    view_.playbackIndicator = false;
}

}  // namespace sortwhirl
