#pragma once
// The game window's logic without the window: it takes the window's key
// events, runs moves through the rules and commands through the parts of
// the session, and keeps the model the window paints (GameView, the board,
// the level header and the rules' numbers).
//
// The window calls Start() once when it is first activated, then for every
// key KeyDown(code) and, when the key gives a character (never for an arrow
// key), KeyPress(character). After each call it repaints from View() and the
// board, and closes itself when View().closing is set.

#include "core/game/GameRules.h"
#include "core/game/PlaybackControl.h"
#include "core/game/Progression.h"
#include "core/game/SessionContext.h"

namespace sortwhirl {

class GameSession : private MoveListener {
public:
    // The rules, board and header are the game window's; settings are
    // loaded for this run. demoMode: the run is the demonstration.
    GameSession(Port& port, Settings& settings, Board& board, LevelHeader& header, GameRules& rules,
                bool demoMode);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // First activation of the window: the demonstration starts, or the
    // remembered level (else the next one) is opened.
    void Start();
    // Key-down with the window's key code (arrows 37-40, letters 65-90,
    // space 32, F9 120, ...); modifier keys make no difference.
    void KeyDown(int keyCode);
    // The typed character (Windows-1252 byte); arrows give none.
    void KeyPress(char character);
    // The move cycle of one key code (also what playback feeds in).
    void DispatchKey(int keyCode);

    const GameView& View() const { return ctx_.view; }
    bool Closing() const { return ctx_.view.closing; }
    const PlayState& Play() const { return ctx_.rules.State(); }
    const KeyRecording& Recording() const { return ctx_.recording; }
    const Playback& PlaybackState() const { return ctx_.playback; }
    bool LevelModified() const { return ctx_.levelModified; }
    Progression& Levels() { return progression_; }

private:
    void RunCommand(char character);

    // MoveListener
    void OnMoveKey(char moveKey) override;
    void TrimRecording() override;
    void EndOfMoveCheck(bool recount) override;
    void ShowNextDemoMessage() override;
    void PlacePlayerImage() override;

    SessionContext ctx_;
    Progression progression_;
    PlaybackControl playback_;
};

}  // namespace sortwhirl
