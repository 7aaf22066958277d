#pragma once
// Which level is on the board and what happens around it: opening a level
// by number, preparing it for play, next, previous, restart, the browser,
// the end of every move (completion and its message), the end of all
// levels, the hint, help and quitting.

#include <string>

namespace sortwhirl {

struct SessionContext;

class Progression {
public:
    explicit Progression(SessionContext& ctx) : ctx_(ctx) {}

    // Opens level n when its file exists and reads: 1, else a beep and 0.
    int GoToLevel(int n);
    // Reads header.LevelFileName and starts it; on failure only StateLine
    // is emptied and the level number kept.
    void OpenLevelFile();
    void ResetPlayState();
    void PrepareLevel();
    // The next level; on the first call after the window opened, the
    // remembered one. Levels without letters are passed over.
    void NextLevel();
    void PreviousLevel();
    void RestartLevel();
    void BrowseLevels();
    // Recounts the letters when asked, refreshes the status and completes
    // the level when no letter is left.
    void EndOfMoveCheck(bool recount);
    // What the end-of-move check adds when it finds no letter left: the
    // congratulation, the recording written, the demonstration closed.
    void LevelCompleted();
    // The level left play (lost, completed, no more levels): playback stops
    // and recording goes off.
    void PlayEnded();
    void NoMoreLevels();
    void ShowHint();
    void ShowHelp();
    // Remembers the level on the board as LastCompleted (not in the
    // demonstration) and closes.
    void QuitGame();
    void CloseGameWindow();
    // The message window, its first character the glyph.
    void ShowMessage(const std::string& text);

private:
    SessionContext& ctx_;
};

// The numeric value of a remembered level ("7", " 12 "); 0 for anything
// that is no level number.
int RememberedLevelNumber(const std::string& text);

}  // namespace sortwhirl
