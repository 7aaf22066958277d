// Which level is on the board and what happens around it: opening a level
// by number, preparing it for play, next, previous, restart, the browser,
// the end of every move (completion and its message), the end of all
// levels, the hint and quitting.

#include "core/game/Progression.h"

#include "core/game/GameSession.h"
#include "core/game/LevelTexts.h"
#include "core/game/RecordingControl.h"
#include "core/game/StatusPanel.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace {
constexpr int kHighestLevelNumber = 9999;
}

int RememberedLevelNumber(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty() || t.size() > 4) return 0;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool GameSession::GoToLevel(int n) {
    const std::string fileName = paths_.FileNameFor(n, kLevelExtension);
    if (n < 0 || n > kHighestLevelNumber || !TextFileExists(paths_.PathOf(fileName)) || !OpenLevelFile(fileName)) {
        port_.Beep();
        return false;
    }
    PrepareLevel();
    return true;
}

bool GameSession::OpenLevelFile(const std::string& fileName) {
    auto content = ReadLevelContent(paths_.PathOf(fileName));
    if (!content) return false;
    StartLevel(fileName, *content);
    return true;
}

void GameSession::StartLevel(const std::string& fileName, const LevelContent& content) {
    DrawLevelContent(content, header_, board_);
    if (content.demo) script_ = content.demo;
    const int number = LevelNumberFromFileName(fileName);
    if (number >= 0) header_.LevelNumber = number;
    ResetPlayState();
    EndOfMoveCheck(true);
    if (!view_.closing) view_.caption = LevelCaption(header_.LevelNumber, header_.LevelAuthor, header_.LevelTitle);
}

void GameSession::ResetPlayState() {
    cycle_.ResetPlayState();
    view_.recordingIndicator = false;
    playback_.active = false;
}

void GameSession::PrepareLevel() {
    cycle_.PrepareLevel();
    view_.skillLabel = SkillLabel(SkillName(header_.LevelSkill));
    RefreshStatus();
    play_.levelModified = false;
}

void GameSession::NextLevel() {
    // A level without letters is completed as it opens; go on past it.
    do {
        bool opened = false;
        if (firstOpen_) {
            int remembered = RememberedLevelNumber(rememberedLevel_);
            if (remembered > 0) opened = GoToLevel(remembered);
        }
        if (!opened && !GoToLevel(header_.LevelNumber + 1)) NoMoreLevels();
        firstOpen_ = false;
    } while (play_.gameState == GameState::Completed && !view_.closing);
}

void GameSession::PreviousLevel() {
    if (header_.LevelNumber == 1) {
        port_.Beep();
        port_.MessageBox(kNoPreviousLevels, BoxStyle::OkOnly, kGameTitle);
    } else {
        GoToLevel(header_.LevelNumber - 1);
    }
    if (play_.gameState == GameState::Completed) NextLevel();
}

void GameSession::RestartLevel() {
    if (cycle_.recording.on) cycle_.recording.keys.clear();
    // A level file gone since it was opened leaves the board as it is, but
    // it is still prepared afresh.
    OpenLevelFile(paths_.FileNameFor(header_.LevelNumber, kLevelExtension));
    PrepareLevel();
    if (play_.gameState == GameState::Completed) NextLevel();
}

void GameSession::BrowseLevels() {
    const std::string fileName = port_.BrowseForLevel();
    if (!fileName.empty()) {
        OpenLevelFile(fileName);
        PrepareLevel();
    }
    if (play_.gameState == GameState::Completed) NextLevel();
}

void GameSession::EndOfMoveCheck(bool recount) {
    cycle_.EndOfMoveCheck(recount);
    RefreshStatus();
}

void GameSession::LevelCompleted() {
    RefreshStatus();
    port_.ShowMessageWindow(CompletionMessage(header_.SecretMessage));
    if (cycle_.recording.on)
        WriteRecording(paths_.GameFolderFile(header_.LevelNumber, kRecordingExtension), header_.LevelTitle,
                       cycle_.recording, port_);
    if (demoMode_) CloseGameWindow();
}

void GameSession::PlayEnded() {
    playback_.active = false;
    if (cycle_.recording.on) StopRecording(cycle_.recording, view_);
}

void GameSession::NoMoreLevels() {
    port_.MessageBox(kAllLevelsCompleted, BoxStyle::OkOnly, kGameTitle);
    play_.gameState = GameState::NoMoreLevels;
}

void GameSession::ShowHint() { port_.MessageBox(HintText(header_.LevelHint), BoxStyle::OkInformation, kHintTitle); }

void GameSession::QuitGame() {
    // The demonstration's level is no level of the game: quitting it leaves
    // the player's remembered level alone.
    if (!demoMode_)
        settings_.SaveSettingValue(kSettingsSection, "LastCompleted", std::to_string(header_.LevelNumber));
    CloseGameWindow();
}

void GameSession::CloseGameWindow() { view_.closing = true; }

void GameSession::RefreshStatus() { sortwhirl::RefreshStatus(view_, play_, board_); }

void GameSession::UpdateStatus() {
    cycle_.UpdateStatus();
    RefreshStatus();
}

}  // namespace sortwhirl
