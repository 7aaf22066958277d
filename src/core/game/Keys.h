#pragma once
// The keys of the game window: the key codes that key-down reports, the
// move letters recordings are written in, and the character commands.

#include <optional>

namespace sortwhirl {

namespace key {
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int K = 75;
constexpr int X = 88;
}  // namespace key

// The key code a recorded letter plays back as: "e" 39, "w" 37, "n" 38,
// "s" 40, "x" 88; any other letter is no key at all.
std::optional<int> KeyCodeFromLetter(char letter);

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
};

// The command of a typed character (either case). While a playback runs
// only the space bar counts; the space bar counts only then.
GameCommand CommandForCharacter(char ch, bool inPlayback);

}  // namespace sortwhirl
