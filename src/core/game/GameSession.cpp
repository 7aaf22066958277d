#include "core/game/GameSession.h"

#include "core/game/Demo.h"
#include "core/game/Keys.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGames.h"
#include "core/game/StatusPanel.h"

namespace sortwhirl {

GameSession::GameSession(Port& port, Settings& settings, Board& board, LevelHeader& header, GameRules& rules,
                         bool demoMode)
    : ctx_(port, settings, board, header, rules, demoMode),
      progression_(ctx_),
      playback_(ctx_, progression_, [this](int keyCode) { DispatchKey(keyCode); }) {
    ctx_.rememberedLevel = settings.run.rememberedLevel;
    rules.SetMoveListener(*this);
}

void GameSession::Start() {
    ctx_.firstOpen = true;
    if (ctx_.demoMode) {
        StartDemo(ctx_, progression_);
    } else {
        ctx_.view.demo.visible = false;
        progression_.NextLevel();
    }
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
}

void GameSession::RunCommand(char character) {
    switch (CommandForCharacter(character, ctx_.playback.InPlayback())) {
        case GameCommand::BrowseLevels: progression_.BrowseLevels(); break;
        case GameCommand::QuitGame: progression_.QuitGame(); break;
        case GameCommand::ShowHint: progression_.ShowHint(); break;
        case GameCommand::RestartLevel: progression_.RestartLevel(); break;
        case GameCommand::SaveGame: SaveGame(ctx_); break;
        case GameCommand::RestoreGame: RestoreGame(ctx_, progression_); break;
        case GameCommand::UndoMove: ctx_.rules.UndoMove(); break;
        case GameCommand::NextLevel: progression_.NextLevel(); break;
        case GameCommand::PreviousLevel: progression_.PreviousLevel(); break;
        case GameCommand::ToggleRecording: SetRecording(ctx_, progression_, !ctx_.recording.on); break;
        case GameCommand::PlaybackKey: playback_.PlaybackKey(); break;
        case GameCommand::ShowHelp: progression_.ShowHelp(); break;
        case GameCommand::None: break;
    }
}

void GameSession::DispatchKey(int keyCode) {
    if (ctx_.play().gameState == kPlaying) ctx_.rules.DispatchMove(keyCode);
    if (!ctx_.view.closing && ctx_.play().gameState == kCompleted) progression_.NextLevel();
}

void GameSession::OnMoveKey(char moveKey) {
    ctx_.levelModified = true;
    ctx_.recording.Append(moveKey);
}

void GameSession::TrimRecording() { ctx_.recording.TrimLast(); }

void GameSession::EndOfMoveCheck(bool recount) { progression_.EndOfMoveCheck(recount); }

void GameSession::ShowNextDemoMessage() {
    if (ctx_.demoMode) sortwhirl::ShowNextDemoMessage(ctx_);
}

void GameSession::PlacePlayerImage() { sortwhirl::PlacePlayerImage(ctx_); }

}  // namespace sortwhirl
