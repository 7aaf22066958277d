#pragma once
// The character commands of the game window, the two key codes that never
// ask to leave a playback, and the keys a tip listens for.

#include "core/rules/MoveKeys.h"

namespace sortwhirl {

namespace key {
constexpr int Space = 32;
constexpr int K = 75;
constexpr int T = 84;
constexpr int Escape = 27;
}  // namespace key

// What a typed character asks the game to do.
enum class GameCommand {
    None,
    BrowseLevels,     // l
    QuitGame,         // q
    ShowHint,         // h
    RestartLevel,     // b
    SaveGame,         // s
    RestoreGame,      // r
    UndoMove,         // u
    NextLevel,        // n
    PreviousLevel,    // p
    ToggleRecording,  // c
    PlaybackKey,      // k, and the space bar while a playback runs
    ShowHelp,         // ?
    Tip,              // t
};

// The command of a typed character (either case). While a playback runs
// only the space bar counts; the space bar counts only then.
GameCommand CommandForCharacter(char ch, bool inPlayback);

}  // namespace sortwhirl
