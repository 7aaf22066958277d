// Test-play of the editor's field: which game commands it keeps, which it
// refuses, and the check's solution played back.

#include "core/game/TestPlay.h"

#include "core/game/GameSession.h"
#include "core/game/Keys.h"
#include "core/game/PlaybackControl.h"

namespace sortwhirl {

void GameSession::SetTestPlay(TestPlayLevel level) {
    testPlay_ = std::move(level);
    // A test-played field is no level of a game folder: its finish is not progress.
    progress_.SetOn(false);
}

void GameSession::StartTestLevel() {
    progression_.StartLevel(progression_.Paths().FileNameFor(testPlay_->number, kLevelExtension), testPlay_->level);
    PrepareLevel();
}

bool GameSession::TestPlayCommand(GameCommand command) {
    switch (command) {
    case GameCommand::QuitGame:
        // Back to the editor; the game's remembered level stays as it was.
        CloseGameWindow();
        return true;
    case GameCommand::RestartLevel: StartTestLevel(); return true;
    case GameCommand::PlaybackKey:
        if (playback_.InPlayback()) return false;
        WatchTestSolution();
        return true;
    // Nothing of a test-play is kept, and there is no other level to go to.
    case GameCommand::BrowseLevels:
    case GameCommand::SaveGame:
    case GameCommand::RestoreGame:
    case GameCommand::NextLevel:
    case GameCommand::PreviousLevel:
    case GameCommand::ToggleRecording: port_.Beep(); return true;
    default: return false;
    }
}

void GameSession::WatchTestSolution() {
    if (testPlay_->solution.empty()) {
        port_.MessageBox(kNoCheckedSolution, BoxStyle::OkInformation, kGameTitle);
        return;
    }
    StartTestLevel();
    playback_.Start(testPlay_->solution);
    RefreshStatus();
    port_.MessageBox(kPlaybackModeMessage, BoxStyle::OkOnly, kGameTitle);
}

}  // namespace sortwhirl
