#include "core/game/TestPlay.h"

#include "core/game/LevelTexts.h"

namespace sortwhirl {

void TestPlay::StartLevel() {
    progression_.StartLevel(progression_.Paths().FileNameFor(level_.number, kLevelExtension), level_.level);
    host_.PrepareLevel();
}

bool TestPlay::Command(GameCommand command) {
    switch (command) {
    case GameCommand::QuitGame:
        // Back to the editor; the game's remembered level stays as it was.
        host_.CloseGameWindow();
        return true;
    case GameCommand::RestartLevel: StartLevel(); return true;
    case GameCommand::PlaybackKey:
        if (playback_.InPlayback()) return false;
        WatchSolution();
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

void TestPlay::WatchSolution() {
    if (level_.solution.empty()) {
        port_.MessageBox(kNoCheckedSolution, BoxStyle::OkInformation, kGameTitle);
        return;
    }
    StartLevel();
    playback_.Start(level_.solution);
    host_.RefreshStatus();
    port_.MessageBox(kPlaybackModeMessage, BoxStyle::OkOnly, kGameTitle);
}

}  // namespace sortwhirl
