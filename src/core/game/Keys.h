#pragma once
// The keys of the game window as the game hears them, and the commands of
// the characters they type.

#include <optional>

#include "core/board/Moves.h"

namespace sortwhirl {

// A key-down: the window tells which of these keys it was.
enum class GameKey {
    Other,  // any other key
    Right,  // the arrows
    Left,
    Up,
    Down,      // the demonstration's next message
    PickDrop,  // X, or the pick-up/drop key of the settings
    Escape,    // stops the search for a tip
    K,         // K and the space bar never ask to leave a playback
    Space,
};

// The move of a key; nothing for a key that is no move.
std::optional<Move> MoveOfKey(GameKey key);
// The key that plays the move.
GameKey KeyOfMove(Move move);
// The key a playback plays for a recorded letter: the four move letters
// and "s", the down arrow; nothing for any other letter.
std::optional<GameKey> KeyOfLetter(char letter);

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
