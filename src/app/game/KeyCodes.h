#pragma once
// Qt's key events as the key codes and characters of a Windows keyboard
// (arrows 37-40, letters 65-90 as upper-case codes, digits 48-57, space 32,
// F1-F12 112-123 and so on), and those codes as the GameKey the game
// session hears; key codes go no further than the window.

#include <QKeyEvent>
#include <optional>
#include <string>

#include "core/game/Keys.h"

namespace sortwhirl {

// The key code of a Qt key, 0 for a key the game has no code for. The
// modifier state plays no part: Shift+Right is still 39.
int WindowsKeyCode(int qtKey);

// The game's key of a key code; `pickDropChar` is the settings' pick-up/drop
// character ("x" unless one was configured).
GameKey GameKeyOf(int keyCode, const std::string& pickDropChar);

// The Windows-1252 character the key types, if any. Arrow keys never type
// one. A letter pressed with Ctrl, Alt or Meta still types its letter, so
// modifier keys make no difference to the commands.
std::optional<char> KeyCharacter(const QKeyEvent& event);

}  // namespace sortwhirl
