#include "core/game/GameSession.h"

#include "core/game/Demo.h"
#include "core/game/Keys.h"
#include "core/game/LevelTexts.h"
#include "core/game/PlaybackControl.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGameState.h"
#include "core/game/StatusPanel.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/Route.h"

namespace sortwhirl {

namespace {
// Between the steps of a walk to a clicked cell, so that it is seen.
constexpr double kWalkStepPause = 0.05;
}  // namespace

GameSession::GameSession(Port& port, GameDialogs& dialogs, Settings& settings, Board& board, bool demoMode)
    : port_(port),
      board_(board),
      demoMode_(demoMode),
      effects_(&port),
      cycle_(board, play_, effects_, &undo_),
      recorder_(cycle_.Recording(), view_, port),
      playback_(port, view_, *this, demoMode),
      tips_(port, view_, board, play_, *this),
      progress_(settings, port, !demoMode),
      progression_(port, dialogs, settings, board, play_, view_, *this, demoMode),
      savedGames_(port, board, play_, progression_, *this) {
    cycle_.SetHooks(this);
    // Under a message in the middle of a move ("You lose!"), the side panel
    // shows the letters and moves as the board now stands.
    effects_.SetBeforeMessage([this] {
        RefreshStatus();
        view_.movesLabel = std::to_string(cycle_.MovesSoFar());
    });
}

GameSession::~GameSession() { CancelTip(); }

void GameSession::SetTestPlay(TestPlayLevel level) {
    testPlay_.emplace(std::move(level), port_, progression_, playback_, static_cast<TestPlayHost&>(*this));
    // A test-played field is no level of a game folder: its finish is not progress.
    progress_.SetOn(false);
}

void GameSession::Start() {
    progression_.BeginFirstOpen();
    if (testPlay_) {
        view_.demo.visible = false;
        testPlay_->StartLevel();
        if (testPlay_->WatchAtStart() && !view_.closing) testPlay_->WatchSolution();
    } else if (demoMode_) {
        StartDemo();
    } else {
        view_.demo.visible = false;
        progression_.OpenFirstLevel();
    }
    RefreshStatus();
}

void GameSession::KeyDown(GameKey key) {
    if (view_.closing) return;
    if (tips_.Thinking()) {
        if (key == GameKey::Escape) CancelTip();
        return;
    }
    if (playback_.InPlayback() && key != GameKey::K && key != GameKey::Space) {
        if (!playback_.Leave()) return;
        if (demoMode_) {
            CloseGameWindow();
            return;
        }
    }
    DispatchKey(key);
}

void GameSession::KeyPress(char character) {
    if (view_.closing || tips_.Thinking()) return;
    RunCommand(character);
    RefreshStatus();
}

void GameSession::RunCommand(char character) {
    const GameCommand command = CommandForCharacter(character, playback_.InPlayback());
    if (testPlay_ && testPlay_->Command(command)) return;
    switch (command) {
    case GameCommand::BrowseLevels: progression_.BrowseLevels(); break;
    case GameCommand::QuitGame: progression_.QuitGame(); break;
    case GameCommand::ShowHint: progression_.ShowHint(); break;
    case GameCommand::RestartLevel: progression_.RestartLevel(); break;
    case GameCommand::SaveGame: savedGames_.Save(); break;
    case GameCommand::RestoreGame: savedGames_.Restore(); break;
    case GameCommand::UndoMove: {
        const int held = undo_.Size();
        cycle_.UndoMove();
        if (undo_.Size() < held) progress_.KeyTakenBack();
        tips_.Drop();
        break;
    }
    case GameCommand::NextLevel: progression_.NextLevel(); break;
    case GameCommand::PreviousLevel: progression_.PreviousLevel(); break;
    case GameCommand::ToggleRecording: SetRecording(!recorder_.On()); break;
    case GameCommand::PlaybackKey: playback_.Key(progression_, recorder_, cycle_.LevelModified()); break;
    case GameCommand::ShowHelp: port_.ShowHelp(HelpPage::Rules); break;
    case GameCommand::Tip:
        // No tip in the demonstration nor during a playback.
        if (!demoMode_ && !playback_.InPlayback()) tips_.Tip(progression_.Paths(), progression_.Header().LevelNumber);
        break;
    case GameCommand::None: break;
    }
}

void GameSession::DispatchKey(GameKey key) {
    const PlayState playBefore = play_;
    if (key == GameKey::Down && play_.gameState == GameState::Playing) DownArrow();
    const std::optional<Move> move = MoveOfKey(key);
    if (!tips_.Following()) {
        if (move) cycle_.Play(*move);
    } else {
        // Following the kept way keeps the rest of it; any other move drops it.
        const std::string before = tips_.Position();
        if (move) cycle_.Play(*move);
        tips_.Played(move ? MoveLetter(*move) : 0, before);
    }
    FollowProgress(playBefore);
    RefreshStatus();
    if (!view_.closing && play_.gameState == GameState::Completed) progression_.NextLevel();
}

void GameSession::FollowProgress(const PlayState& before) {
    if (play_.moves != before.moves || play_.facing != before.facing) progress_.KeyKept();
    // A level file opened from outside is no level of a game folder: its
    // finish is not recorded.
    if (before.gameState == GameState::Playing && play_.gameState == GameState::Completed &&
        !progression_.Paths().PlayingOpenedLevel()) {
        std::string line =
            progress_.LevelFinished(progression_.Paths().Folder(), progression_.Header().LevelNumber, play_.moves);
        if (!line.empty()) view_.progressLabel = std::move(line);
    }
}

void GameSession::ClickCell(int row, int col) {
    if (view_.closing || tips_.Thinking() || demoMode_ || playback_.InPlayback()) return;
    // As with the arrow keys, nothing moves while the level is not being played.
    if (play_.gameState != GameState::Playing) return;
    if (board_.carlRow == row && board_.carlCol == col) return;
    const std::optional<Route> route = FindRoute(board_, play_, row, col);
    if (!route) {
        port_.Beep();
        return;
    }
    // Each step goes the way a typed key goes: animated, counted, undoable,
    // recorded while recording. A step that does not land where the route
    // said ends the walk.
    for (std::size_t i = 0; i < route->moves.size(); ++i) {
        if (i > 0) port_.RedrawAndPause(kWalkStepPause);
        DispatchKey(KeyOfMove(route->moves[i]));
        if (view_.closing || play_.gameState != GameState::Playing) break;
        if (!(Route::Cell{board_.carlRow, board_.carlCol} == route->cells[i])) break;
    }
}

void GameSession::DownArrow() {
    if (demoMode_) ShowNextDemoMessage(demoMessages_, view_.demo, port_);
}

// --- Tips ---

// The keystroke goes the way a typed one goes: animated, counted, undoable,
// recorded while recording, and on to the next level when it completes this one.
void GameSession::PlayTipLetter(char letter) {
    progress_.TipPlayed();
    DispatchKey(KeyOfLetter(letter).value_or(GameKey::Other));
}

void GameSession::TipAnswered() { RefreshStatus(); }

// --- Saved games ---

void GameSession::StopRecording() { recorder_.Stop(); }

void GameSession::RestorePlay(const SavedGameState& state) {
    ResetPlayState();
    RestorePlayer(state, play_, cycle_);
    RefreshStatus();
    play_.moves = state.moves;
    cycle_.SetLevelModified(true);
    progress_.KeysUnknown();
    UpdateStatus();
}

// --- Recording ---

void GameSession::SetRecording(bool on) {
    const RecordingAnswer answer = recorder_.Confirm(on, cycle_.LevelModified());
    if (answer == RecordingAnswer::Declined) return;
    // The restart switches recording off on its way; it goes on again below.
    if (answer == RecordingAnswer::RestartAndSwitch && !progression_.RestartLevel()) {
        // A recording starts from the level's start, which could not be read.
        recorder_.Stop();
        return;
    }
    recorder_.Switch(on);
}

void GameSession::PlayLetter(char letter) {
    // A letter outside the alphabet uses its step up and does nothing.
    if (!demoMode_ || !PlayDemoLetter(letter)) {
        progress_.SolutionPlayed();
        if (const std::optional<GameKey> key = KeyOfLetter(letter)) DispatchKey(*key);
    }
}

// --- The demonstration ---

bool GameSession::PlayDemoLetter(char letter) {
    // The demonstration shows a letter being lost and won back: "u" takes the
    // last move back as the U key does, and "s" shows the next message even
    // while the level stands lost, when the down arrow would do nothing.
    switch (letter) {
    case 'u':
        cycle_.UndoMove();
        RefreshStatus();
        return true;
    case 's': DownArrow(); return true;
    default: return false;
    }
}

void GameSession::StartDemo() {
    demoMessages_.Rewind();
    playback_.Enter();
    view_.demo = {true, kDemoIntroduction, TextAlign::Left};
    progression_.OpenDemoLevel();
    const std::optional<DemoScript>& script = progression_.Script();
    if (script) demoMessages_.Load(script->messages);
    playback_.Run(script ? std::optional<std::string>(script->keys) : std::nullopt);
}

// --- What opening a level does to the play state ---

void GameSession::LevelDrawn() {
    ResetPlayState();
    EndOfMoveCheck(true);
}

void GameSession::ResetPlayState() {
    cycle_.ResetPlayState();
    tips_.Drop();
    view_.recordingIndicator = false;
    playback_.Halt();
}

void GameSession::PrepareLevel() {
    cycle_.PrepareLevel();
    progress_.NewAttempt(progression_.Paths().Folder());
    view_.skillLabel = SkillLabel(SkillName(progression_.Header().LevelSkill));
    RefreshStatus();
    cycle_.SetLevelModified(false);
}

void GameSession::EndOfMoveCheck(bool recount) {
    cycle_.EndOfMoveCheck(recount);
    RefreshStatus();
}

void GameSession::LevelCompleted() {
    RefreshStatus();
    const LevelHeader& header = progression_.Header();
    port_.ShowMessageWindow(CompletionMessage(header.SecretMessage));
    if (recorder_.On()) recorder_.WriteCompleted(progression_.Paths(), header);
    // The demonstration and a test-play end with their level.
    if (demoMode_ || testPlay_) CloseGameWindow();
}

void GameSession::PlayEnded() {
    // The demonstration plays on through a lost letter: its next keystrokes
    // explain the loss and take the move back.
    if (!demoMode_ || play_.gameState != GameState::Lost) playback_.Halt();
    if (recorder_.On()) recorder_.Stop();
}

void GameSession::CloseGameWindow() { view_.closing = true; }

void GameSession::RefreshStatus() { sortwhirl::RefreshStatus(view_, play_, board_); }

void GameSession::UpdateStatus() {
    cycle_.UpdateStatus();
    RefreshStatus();
}

}  // namespace sortwhirl
