#include "core/game/GameSession.h"

#include <filesystem>

#include "core/game/Demo.h"
#include "core/game/Keys.h"
#include "core/game/LevelTexts.h"
#include "core/game/PlaybackControl.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGameState.h"
#include "core/game/SavedGames.h"

namespace sortwhirl {

namespace {
const std::string kSaveSound = "Save.wav";
}

GameSession::GameSession(Port& port, Settings& settings, Board& board, bool demoMode)
    : port_(port),
      settings_(settings),
      board_(board),
      demoMode_(demoMode),
      paths_(settings, demoMode),
      effects_(&port, settings.ProgramFolder()),
      cycle_(board, play_, effects_, &undo_),
      rememberedLevel_(settings.run.rememberedLevel) {
    // The pick-up/drop key: "x" (the code 120, F9) or the configured upper-case letter.
    const std::string& pickDrop = settings.run.pickDropChar;
    cycle_.pickDropKeyCode = pickDrop.size() == 1 ? static_cast<unsigned char>(pickDrop[0]) : 'x';
    cycle_.hooks = this;
}

void GameSession::Start() {
    firstOpen_ = true;
    if (demoMode_) {
        StartDemo();
    } else {
        view_.demo.visible = false;
        NextLevel();
    }
    RefreshStatus();
}

void GameSession::KeyDown(int keyCode) {
    if (view_.closing) return;
    if (playback_.InPlayback() && keyCode != key::K && keyCode != key::Space) {
        if (!LeavePlayback()) return;
        if (demoMode_) {
            CloseGameWindow();
            return;
        }
    }
    DispatchKey(keyCode);
}

void GameSession::KeyPress(char character) {
    if (view_.closing) return;
    RunCommand(character);
    RefreshStatus();
}

void GameSession::RunCommand(char character) {
    switch (CommandForCharacter(character, playback_.InPlayback())) {
        case GameCommand::BrowseLevels: BrowseLevels(); break;
        case GameCommand::QuitGame: QuitGame(); break;
        case GameCommand::ShowHint: ShowHint(); break;
        case GameCommand::RestartLevel: RestartLevel(); break;
        case GameCommand::SaveGame: SaveGame(); break;
        case GameCommand::RestoreGame: RestoreGame(); break;
        case GameCommand::UndoMove: cycle_.UndoMove(); break;
        case GameCommand::NextLevel: NextLevel(); break;
        case GameCommand::PreviousLevel: PreviousLevel(); break;
        case GameCommand::ToggleRecording: SetRecording(!cycle_.recording.on); break;
        case GameCommand::PlaybackKey: PlaybackKey(); break;
        case GameCommand::ShowHelp: port_.ShowHelp(HelpPage::Rules); break;
        case GameCommand::None: break;
    }
}

void GameSession::DispatchKey(int keyCode) {
    cycle_.DispatchKey(keyCode);
    RefreshStatus();
    if (!view_.closing && play_.gameState == GameState::Completed) NextLevel();
}

void GameSession::DownArrow() {
    if (demoMode_) ShowNextDemoMessage(demoMessages_, view_.demo, port_);
}

// --- Saved games ---

void GameSession::SaveGame() {
    if (play_.gameState != GameState::Playing) {
        port_.Beep();
        return;
    }
    const SavedGameState saved{play_.carrying, play_.containerItem, play_.facing, play_.moves};
    // An explosion can leave a position no saved game can hold (Carl blown
    // up, or what he carried destroyed under him): it is not saved.
    if (!SavedGameFitsBoard(saved, board_.TileString(), board_.UnderString())) {
        port_.Beep();
        return;
    }
    WriteSavedGame(paths_.GameFolderFile(header_.LevelNumber, kSavedGameExtension),
                   LevelContentOf(header_, board_, FormatSavedGameState(saved)),
                   (std::filesystem::path(settings_.ProgramFolder()) / kSaveSound).string(), port_);
}

void GameSession::RestoreGame() {
    StopRecording(cycle_.recording, view_);
    const std::string fileName = paths_.FileNameFor(header_.LevelNumber, kSavedGameExtension);
    // An unusable saved game, or one whose state does not fit its board,
    // leaves the board and the header untouched.
    auto saved = ReadSavedGame(paths_.PathOf(fileName));
    if (!saved) {
        port_.Beep();
        UpdateStatus();
        return;
    }
    StartLevel(fileName, saved->content);
    ResetPlayState();
    play_.carrying = saved->state.carrying;
    play_.containerItem = saved->state.containerItem;
    cycle_.rules().SetFacing(saved->state.facing);
    RefreshStatus();
    play_.moves = saved->state.moves;
    play_.levelModified = true;
    UpdateStatus();
}

// --- Recording and playback ---

void GameSession::SetRecording(bool on) {
    const RecordingAnswer answer = ConfirmRecording(cycle_.recording, on, play_.levelModified, port_);
    if (answer == RecordingAnswer::Declined) return;
    // The restart switches recording off on its way; it goes on again below.
    if (answer == RecordingAnswer::RestartAndSwitch) RestartLevel();
    view_.recordingIndicator = on;
    cycle_.recording.on = on;
}

void GameSession::PlaybackKey() {
    if (playback_.InPlayback()) {
        PlaybackStep();
        return;
    }
    auto letters = ReadRecording(paths_.GameFolderFile(header_.LevelNumber, kRecordingExtension),
                                 header_.LevelTitle, play_.levelModified, cycle_.recording, port_);
    if (!letters) return;
    if (letters->restartFirst) RestartLevel();
    playback_.Start(std::move(letters->keys));
    view_.recordingIndicator = false;
    view_.playbackIndicator = true;
    port_.MessageBox(kPlaybackModeMessage, BoxStyle::OkOnly, kGameTitle);
}

void GameSession::PlaybackStep() {
    auto letter = playback_.TakeLetter();
    if (!letter) {
        // Nothing (left) to play: the playback is over.
        EndPlayback();
        return;
    }
    // A letter outside the alphabet uses its step up and does nothing.
    if (int code = KeyCodeFromLetter(*letter); code != key::None) DispatchKey(code);
    if (!playback_.active || playback_.LettersUsedUp()) EndPlayback();
}

bool GameSession::LeavePlayback() {
    if (!playback_.InPlayback()) return true;
    if (!AskLeavePlayback(demoMode_, port_)) return false;
    EndPlayback();
    return true;
}

void GameSession::EndPlayback() {
    playback_.Stop();
    view_.playbackIndicator = false;
}

// --- The demonstration ---

void GameSession::StartDemo() {
    demoMessages_.Rewind();
    playback_.pos = 1;
    rememberedLevel_ = std::to_string(1);
    view_.demo = {true, kDemoIntroduction, TextAlign::Left};
    NextLevel();
    if (script_) {
        demoMessages_.Load(script_->messages);
        playback_.keys = script_->keys;
    }
    playback_.active = true;
}

}  // namespace sortwhirl
