#include "core/game/Progression.h"

#include "core/game/LevelTexts.h"
#include "core/game/RecordingControl.h"
#include "core/game/SessionContext.h"
#include "core/game/StatusPanel.h"
#include "core/levels/LevelFile.h"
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

int Progression::GoToLevel(int n) {
    if (n < 0 || n > kHighestLevelNumber) {
        ctx_.port.Beep();
        return 0;
    }
    ctx_.header.LevelFileName = LevelFileNameFor(ctx_.Prefix(), n, kLevelExtension);
    if (!TextFileExists(ctx_.LevelFolder() + ctx_.header.LevelFileName)) {
        ctx_.port.Beep();
        return 0;
    }
    OpenLevelFile();
    if (ctx_.header.StateLine.empty()) {
        ctx_.port.Beep();
        return 0;
    }
    PrepareLevel();
    ctx_.play.levelModified = false;
    return 1;
}

void Progression::OpenLevelFile() {
    int kept = ctx_.header.LevelNumber;
    if (!ReadLevelFile(ctx_.FolderFor(ctx_.header.LevelFileName), ctx_.header, ctx_.board)) {
        ctx_.header.LevelNumber = kept;
        return;
    }
    int number = LevelNumberFromFileName(ctx_.header.LevelFileName);
    ctx_.header.LevelNumber = number < 0 ? kept : number;
    ResetPlayState();
    EndOfMoveCheck(true);
    if (!ctx_.view.closing)
        ctx_.view.caption = LevelCaption(ctx_.header.LevelNumber, ctx_.header.LevelAuthor, ctx_.header.LevelTitle);
}

void Progression::ResetPlayState() {
    ctx_.cycle.ResetPlayState();
    ctx_.view.recordingIndicator = false;
    ctx_.playback.active = false;
}

void Progression::PrepareLevel() {
    ctx_.cycle.PrepareLevel();
    ctx_.view.skillLabel = SkillLabel(SkillName(ctx_.header.LevelSkill));
    RefreshStatus(ctx_);
}

void Progression::NextLevel() {
    // A level without letters is completed as it opens; go on past it.
    do {
        bool opened = false;
        if (ctx_.firstOpen) {
            int remembered = RememberedLevelNumber(ctx_.rememberedLevel);
            if (remembered > 0) opened = GoToLevel(remembered) == 1;
        }
        if (!opened && GoToLevel(ctx_.header.LevelNumber + 1) == 0) NoMoreLevels();
        ctx_.firstOpen = false;
    } while (ctx_.play.gameState == game_state::Completed && !ctx_.view.closing);
}

void Progression::PreviousLevel() {
    if (ctx_.header.LevelNumber == 1) {
        ctx_.port.Beep();
        ctx_.port.MessageBox(kNoPreviousLevels, kOkOnly, kGameTitle);
    } else {
        GoToLevel(ctx_.header.LevelNumber - 1);
    }
    if (ctx_.play.gameState == game_state::Completed) NextLevel();
}

void Progression::RestartLevel() {
    if (ctx_.recording.on) ctx_.recording.keys.clear();
    ctx_.header.LevelFileName = ctx_.FileNameFor(kLevelExtension);
    OpenLevelFile();
    PrepareLevel();
    ctx_.play.levelModified = false;
    if (ctx_.play.gameState == game_state::Completed) NextLevel();
}

void Progression::BrowseLevels() {
    ctx_.header.LevelFileName = ctx_.port.BrowseForLevel();
    if (!ctx_.header.LevelFileName.empty()) {
        OpenLevelFile();
        PrepareLevel();
        ctx_.play.levelModified = false;
    }
    if (ctx_.play.gameState == game_state::Completed) NextLevel();
}

void Progression::EndOfMoveCheck(bool recount) {
    ctx_.cycle.EndOfMoveCheck(recount);
    RefreshStatus(ctx_);
}

void Progression::LevelCompleted() {
    RefreshStatus(ctx_);
    ShowMessage(CompletionMessage(ctx_.header.SecretMessage));
    if (ctx_.recording.on) WriteRecording(ctx_);
    if (ctx_.demoMode) CloseGameWindow();
}

void Progression::PlayEnded() {
    ctx_.playback.active = false;
    if (ctx_.recording.on) StopRecording(ctx_);
}

void Progression::NoMoreLevels() {
    ctx_.port.MessageBox(kAllLevelsCompleted, kOkOnly, kGameTitle);
    ctx_.play.gameState = game_state::NoMoreLevels;
}

void Progression::ShowHint() {
    ctx_.port.MessageBox(HintText(ctx_.header.LevelHint), kOkInformation, kHintTitle);
}

void Progression::ShowHelp() { ctx_.port.ShowHelp(HelpPage::Rules); }

void Progression::QuitGame() {
    // The demonstration's level is no level of the game: quitting it leaves
    // the player's remembered level alone.
    if (!ctx_.demoMode)
        ctx_.settings.SaveSettingValue(kSettingsSection, "LastCompleted", std::to_string(ctx_.header.LevelNumber));
    CloseGameWindow();
}

void Progression::CloseGameWindow() { ctx_.view.closing = true; }

void Progression::ShowMessage(const std::string& text) { ctx_.port.ShowMessageWindow(text); }

}  // namespace sortwhirl
