#pragma once
// Key codes of the move keys and the move letters that recordings hold.

namespace sortwhirl {

namespace key {
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int X = 88;
constexpr int None = 0;
}  // namespace key

// KeyCodeFromLetter: "e" 39, "w" 37, "n" 38, "s" 40, "x" 88; key::None otherwise.
constexpr int KeyCodeFromLetter(char letter) {
    switch (letter) {
    case 'e': return key::Right;
    case 'w': return key::Left;
    case 'n': return key::Up;
    case 's': return key::Down;
    case 'x': return key::X;
    default: return key::None;
    }
}

}  // namespace sortwhirl
