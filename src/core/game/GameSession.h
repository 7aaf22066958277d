#pragma once
// The game window's logic without the window: it takes the window's key
// events, runs moves through the move cycle and commands through the parts
// of the session, and keeps the model the window paints (View(), the board,
// Header() and Play()).
//
// The window calls Start() once when it is first activated, then for every
// key KeyDown(key), with the GameKey it read, and, when the key gives a character (never for an arrow
// key), KeyPress(character). After each call it repaints from View() and the
// board, and closes itself when Closing() is set. During a move the port's
// Redraw/RedrawAndPause ask for repaints; Carl's picture then stands over
// board.carlRow/carlCol.
//
// T searches for a tip through a search runner: at once unless the window
// hands the session one that runs on a worker thread. While it searches,
// Thinking() is set and the session hears no key but Escape, which cancels
// it; the window holds the other keys back until the answer has come.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/DemoMessages.h"
#include "core/game/GameDialogs.h"
#include "core/game/GameView.h"
#include "core/game/Keys.h"
#include "core/game/LevelPaths.h"
#include "core/game/Playback.h"
#include "core/game/PlaybackControl.h"
#include "core/game/Progression.h"
#include "core/game/RecordingControl.h"
#include "core/game/SavedGameControl.h"
#include "core/game/TestPlay.h"
#include "core/game/TipControl.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"
#include "core/progress/ProgressRecorder.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/rules/UndoHistory.h"
#include "core/settings/Settings.h"
#include "core/solver/SearchRunner.h"

namespace sortwhirl {

class GameSession : private SessionHooks,
                    private LevelHost,
                    private PlaybackHost,
                    private TipHost,
                    private TestPlayHost,
                    private SavedGameHost {
public:
    // The board is the game window's, which paints it, and so are the
    // dialogs; the settings are loaded for this run. demoMode: the run is
    // the demonstration.
    GameSession(Port& port, GameDialogs& dialogs, Settings& settings, Board& board, bool demoMode);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    // A search for a tip still running is cancelled.
    ~GameSession() override;

    // Where tips are searched from now on (it must outlive the session);
    // until this is called they are searched at once.
    void SetSearchRunner(solver::SearchRunner& runner) { tips_.SetSearchRunner(runner); }
    // The limits of a tip's search.
    void SetTipLimits(const solver::Limits& limits) { tips_.SetLimits(limits); }
    // Whether finished levels go into the game folder's progress file: on
    // but in the demonstration. Switch it off to play a level that is not
    // the game folder's as it lies on disk.
    void RecordProgress(bool on) { progress_.SetOn(on); }

    // Before Start: the session test-plays the editor's field instead of
    // the game's levels (TestPlay.h).
    void SetTestPlay(TestPlayLevel level);

    // First activation of the window: the demonstration starts, or the
    // test-played field, or the level file given to PlayLevelFile, or the
    // remembered level (else the next one) is opened.
    void Start();
    // Start opens this level file from outside the game folders, read only
    // (OpenedLevel); one that cannot be read as a level is told and the
    // window closes.
    void PlayLevelFile(std::filesystem::path file) { progression_.PlayLevelFile(std::move(file)); }
    // Key-down, the key as the window read it (GameKey).
    void KeyDown(GameKey key);
    // The typed character (a Windows-1252 byte); arrow keys give none.
    void KeyPress(char character);
    // The move cycle of one key, then the next level when the move
    // completed this one (also what playback feeds in).
    void DispatchKey(GameKey key);
    // A click on the board cell (row, col): Carl walks there, one key at a
    // time through DispatchKey, when he can without changing anything else
    // on the board; a beep when he cannot. Nothing in a playback or the
    // demonstration.
    void ClickCell(int row, int col);

    const GameView& View() const { return view_; }
    bool Closing() const { return view_.closing; }
    const LevelHeader& Header() const { return progression_.Header(); }
    // The keystrokes and messages of the demonstration level, once it is open.
    const std::optional<DemoScript>& Script() const { return progression_.Script(); }
    const PlayState& Play() const { return play_; }
    const KeyRecording& Recording() const { return recorder_.Recording(); }
    const Playback& PlaybackState() const { return playback_.State(); }
    bool LevelModified() const { return cycle_.LevelModified(); }
    int UndoSteps() const { return undo_.Size(); }

    // A tip is being searched.
    bool Thinking() const { return tips_.Thinking(); }
    // Stops the search for a tip: nothing is played, nothing is said.
    void CancelTip() { tips_.Cancel(); }
    // The rest of the last tip's way while the player follows it.
    const std::string& TipLetters() const { return tips_.Letters(); }

private:
    void RunCommand(char character);

    // The play state afresh for a level just drawn: history emptied,
    // recording off, no kept tip, a running playback halted.
    void ResetPlayState();
    void EndOfMoveCheck(bool recount);

    // --- Recording, the demonstration ---
    void SetRecording(bool on);
    void StartDemo();
    // Plays a demonstration keystroke that is not a plain move ("u", "s");
    // false for the others.
    bool PlayDemoLetter(char letter);

    // After a key went through the move cycle from `before`: a keystroke
    // kept, a level finished.
    void FollowProgress(const PlayState& before);

    // The down arrow (the demonstration shows its next message).
    void DownArrow();

    // SessionHooks
    void LevelCompleted() override;
    void PlayEnded() override;

    // LevelHost
    void LevelDrawn() override;
    // Settles the board, zeroes the counters and shows the skill; the level
    // counts as unmoved. (Also TestPlayHost's.)
    void PrepareLevel() override;

    // PlaybackHost: a demonstration letter, or a keystroke of the solution.
    void PlayLetter(char letter) override;

    // TipHost
    void PlayTipLetter(char letter) override;
    void TipAnswered() override;

    // SavedGameHost
    void StopRecording() override;
    void RestorePlay(const SavedGameState& state) override;
    // The move cycle places Carl's picture and puts his container code back
    // under him; then RefreshStatus.
    void UpdateStatus() override;

    // TestPlayHost
    void CloseGameWindow() override;
    void RefreshStatus() override;

    Port& port_;
    Board& board_;
    const bool demoMode_;
    PlayState play_;
    Effects effects_;
    UndoHistory undo_;
    MoveCycle cycle_;
    GameView view_;
    Recorder recorder_;
    PlaybackControl playback_;
    DemoMessages demoMessages_;
    TipControl tips_;
    ProgressRecorder progress_;
    // After the view and the play state it reads and writes.
    Progression progression_;
    // After the progression they both use.
    SavedGameControl savedGames_;
    // Set before Start when the editor's field is test-played.
    std::optional<TestPlay> testPlay_;
};

}  // namespace sortwhirl
