#include "core/game/PlaybackControl.h"

#include "core/game/Keys.h"
#include "core/game/LevelTexts.h"
#include "core/game/Progression.h"
#include "core/game/RecordingControl.h"
#include "core/game/RecordingFile.h"
#include "core/game/SessionContext.h"

namespace sortwhirl {

const char* const kPlaybackNotFound = "Playback file not found for this level.";
const char* const kPlaybackRestartQuestion =
    "Playback of keystrokes will restart your level. Do you wish to continue?";
const char* const kPlaybackTitleQuestion =
    "Title stored in playback file does not match title of current level. Do you want to continue?";
const char* const kPlaybackModeMessage =
    "You are now in playback mode. Just keep hitting\r"
    "the space bar to play the next recorded keystroke.\r"
    "Hit any other key to exit playback mode.";

std::string PlaybackControl::ReadRecording() {
    bool restart = false;
    auto file = ReadRecordingFile(ctx_.settings.GameFolderPath() + ctx_.FileNameFor(kRecordingExtension));
    if (!file) {
        ctx_.port.MessageBox(kPlaybackNotFound, kOkOnly, kGameTitle);
        return "";
    }
    int answer = kAnswerYes;
    if (ctx_.play.levelModified) {
        answer = ctx_.port.MessageBox(kPlaybackRestartQuestion, kYesNoQuestion, kGameTitle);
        restart = answer == kAnswerYes;
    }
    if (answer != kAnswerYes) return "";
    if (file->title != ctx_.header.LevelTitle)
        answer = ctx_.port.MessageBox(kPlaybackTitleQuestion, kYesNoQuestion, kGameTitle);
    if (answer != kAnswerYes) return "";
    ConfirmRecording(ctx_, false);
    return (restart ? std::string(1, 'R') : std::string()) + file->keys;
}

void PlaybackControl::PlaybackKey() {
    if (ctx_.playback.InPlayback()) {
        PlaybackStep();
        return;
    }
    std::string keys = ReadRecording();
    if (keys.empty()) return;
    if (keys[0] == 'R') {
        progression_.RestartLevel();
        keys.erase(0, 1);
    }
    ctx_.playback.Start(std::move(keys));
    ctx_.view.recordingIndicator = false;
    ctx_.view.playbackIndicator = true;
    ctx_.port.MessageBox(kPlaybackModeMessage, kOkOnly, kGameTitle);
}

void PlaybackControl::PlaybackStep() {
    auto letter = ctx_.playback.TakeLetter();
    if (!letter) {
        // Nothing (left) to play: the playback is over.
        EndPlayback();
        return;
    }
    // A letter outside the alphabet uses its step up and does nothing.
    if (int code = KeyCodeFromLetter(*letter); code != key::None) dispatch_(code);
    if (!ctx_.playback.active || ctx_.playback.LettersUsedUp()) EndPlayback();
}

bool PlaybackControl::AskLeavePlayback() {
    if (!ctx_.playback.InPlayback()) return true;
    std::string text = std::string("Do you want to exit ") + (ctx_.demoMode ? "the demo?" : "playback mode?");
    if (ctx_.port.MessageBox(text, kYesNoQuestion, kGameTitle) != kAnswerYes) return false;
    EndPlayback();
    return true;
}

void PlaybackControl::EndPlayback() {
    ctx_.playback.Stop();
    ctx_.view.playbackIndicator = false;
}

}  // namespace sortwhirl
