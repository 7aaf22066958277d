#pragma once
// The game window's logic without the window: it takes the window's key
// events, runs moves through the move cycle and commands through the parts
// of the session, and keeps the model the window paints (View(), the board,
// the level header and Play()).
//
// The window calls Start() once when it is first activated, then for every
// key KeyDown(code) and, when the key gives a character (never for an arrow
// key), KeyPress(character). After each call it repaints from View() and the
// board, and closes itself when Closing() is set. During a move the port's
// Redraw/RedrawAndPause ask for repaints; Carl's picture then stands over
// board.carlRow/carlCol.

#include "core/game/PlaybackControl.h"
#include "core/game/Progression.h"
#include "core/game/SessionContext.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/rules/UndoHistory.h"

namespace sortwhirl {

class GameSession : private SessionHooks {
public:
    // The board and header are the game window's; the settings are loaded
    // for this run. demoMode: the run is the demonstration.
    GameSession(Port& port, Settings& settings, Board& board, LevelHeader& header, bool demoMode);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // First activation of the window: the demonstration starts, or the
    // remembered level (else the next one) is opened.
    void Start();
    // Key-down with the window's key code (arrows 37-40, letters 65-90,
    // space 32, F9 120, ...); modifier keys make no difference.
    void KeyDown(int keyCode);
    // The typed character (a Windows-1252 byte); arrow keys give none.
    void KeyPress(char character);
    // The move cycle of one key code, then the next level when the move
    // completed this one (also what playback feeds in).
    void DispatchKey(int keyCode);

    const GameView& View() const { return ctx_.view; }
    bool Closing() const { return ctx_.view.closing; }
    const PlayState& Play() const { return play_; }
    const KeyRecording& Recording() const { return ctx_.recording; }
    const Playback& PlaybackState() const { return ctx_.playback; }
    bool LevelModified() const { return play_.levelModified; }
    int UndoSteps() const { return undo_.Size(); }

private:
    void RunCommand(char character);

    // SessionHooks
    void DownArrow() override;
    void LevelCompleted() override;
    void PlayEnded() override;

    PlayState play_;
    Effects effects_;
    UndoHistory undo_;
    MoveCycle cycle_;
    SessionContext ctx_;
    Progression progression_;
    PlaybackControl playback_;
};

}  // namespace sortwhirl
