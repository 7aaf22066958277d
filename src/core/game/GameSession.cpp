#include "core/game/GameSession.h"

#include "core/game/Demo.h"
#include "core/game/Keys.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGames.h"
#include "core/game/StatusPanel.h"

namespace sortwhirl {

GameSession::GameSession(Port& port, Settings& settings, Board& board, LevelHeader& header, bool demoMode)
    : effects_(&port, settings.ProgramFolder()),
      cycle_(board, play_, effects_, &undo_),
      ctx_(port, settings, board, header, play_, cycle_, demoMode),
      progression_(ctx_),
      playback_(ctx_, progression_, [this](int keyCode) { DispatchKey(keyCode); }) {
    ctx_.rememberedLevel = settings.run.rememberedLevel;
    // The pick-up/drop key: "x" (the code 120, F9) or the configured upper-case letter.
    const std::string& pickDrop = settings.run.pickDropChar;
    cycle_.pickDropKeyCode = pickDrop.size() == 1 ? static_cast<unsigned char>(pickDrop[0]) : 'x';
    cycle_.hooks = this;
}

void GameSession::Start() {
    ctx_.firstOpen = true;
    if (ctx_.demoMode) {
        StartDemo(ctx_, progression_);
    } else {
        ctx_.view.demo.visible = false;
        progression_.NextLevel();
    }
    RefreshStatus(ctx_);
}

void GameSession::KeyDown(int keyCode) {
    if (ctx_.view.closing) return;
    if (ctx_.playback.InPlayback() && keyCode != key::K && keyCode != key::Space) {
        if (!playback_.AskLeavePlayback()) return;
        if (ctx_.demoMode) {
            progression_.CloseGameWindow();
            return;
        }
    }
    DispatchKey(keyCode);
}

void GameSession::KeyPress(char character) {
    if (ctx_.view.closing) return;
    RunCommand(character);
    RefreshStatus(ctx_);
}

void GameSession::RunCommand(char character) {
    switch (CommandForCharacter(character, ctx_.playback.InPlayback())) {
        case GameCommand::BrowseLevels: progression_.BrowseLevels(); break;
        case GameCommand::QuitGame: progression_.QuitGame(); break;
        case GameCommand::ShowHint: progression_.ShowHint(); break;
        case GameCommand::RestartLevel: progression_.RestartLevel(); break;
        case GameCommand::SaveGame: SaveGame(ctx_); break;
        case GameCommand::RestoreGame: RestoreGame(ctx_, progression_); break;
        case GameCommand::UndoMove: cycle_.UndoMove(); break;
        case GameCommand::NextLevel: progression_.NextLevel(); break;
        case GameCommand::PreviousLevel: progression_.PreviousLevel(); break;
        case GameCommand::ToggleRecording: SetRecording(ctx_, progression_, !ctx_.recording.on); break;
        case GameCommand::PlaybackKey: playback_.PlaybackKey(); break;
        case GameCommand::ShowHelp: progression_.ShowHelp(); break;
        case GameCommand::None: break;
    }
}

void GameSession::DispatchKey(int keyCode) {
    cycle_.DispatchKey(keyCode);
    RefreshStatus(ctx_);
    if (!ctx_.view.closing && play_.gameState == game_state::Completed) progression_.NextLevel();
}

void GameSession::DownArrow() {
    if (ctx_.demoMode) ShowNextDemoMessage(ctx_);
}

void GameSession::LevelCompleted() { progression_.LevelCompleted(); }

void GameSession::PlayEnded() { progression_.PlayEnded(); }

}  // namespace sortwhirl
