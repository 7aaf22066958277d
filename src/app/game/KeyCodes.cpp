/*
 * Translates Qt key events into Windows key codes, those codes into the GameKey values the session
 * hears, and a key event into the Windows-1252 character it types. WindowsKeyCode tries space,
 * letters and digits, function keys and then a lookup table, in that order. GameKeyOf gives the
 * arrows and X fixed meanings before it checks the configured pick-up/drop code. KeyCharacter
 * takes letters pressed with a modifier from the key itself, and anything else from the event's
 * text.
 */
#include "game/KeyCodes.h"

#include <utility>

#include "core/text/Cp1252.h"

namespace sortwhirl {

namespace {

// The Windows key codes the game tells apart.
namespace vk {
// The Windows virtual-key codes that have names here; other codes appear as bare numbers in the
// table.
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int K = 75;
constexpr int X = 88;
}  // namespace vk

// Keys whose code is not their Qt value. The punctuation keys carry the
// codes of the US keyboard's keys that type them, shifted or not.
constexpr std::pair<int, int> kKeyCodes[] = {
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // Shifted digits type on their digit keys.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// Holds because the codes for Left, Up, Right and Down are contiguous, 37 to 40.
bool IsArrow(int code) { return code >= vk::Left && code <= vk::Down; }

}  // namespace

int WindowsKeyCode(int qtKey) {
    if (qtKey == Qt::Key_Space) return vk::Space;
    // Qt's letter and digit key values equal their ASCII codes, which are also their Windows
    // codes: A is 65 and 0 is 48.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // The function keys are contiguous in both schemes: F5 gives 112 + 4 = 116, and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // A linear scan that returns the first match; several Qt keys share a code, such as Semicolon
    // and Colon, both 186.
    for (auto [qt, code] : kKeyCodes)
        if (qt == qtKey) return code;
    return 0;
}

GameKey GameKeyOf(int keyCode, const std::string& pickDropChar) {
    // The pick-up/drop key is the one whose code is the character's: an
    // upper-case letter names its letter key, while the default "x" (120)
    // is the code of F9.
    const int pickDrop = pickDropChar.size() == 1 ? static_cast<unsigned char>(pickDropChar[0]) : 'x';
    // The arrows and the X key (88) are decided first, so no pick-up/drop setting can take them
    // over.
    switch (keyCode) {
    case vk::Right: return GameKey::Right;
    case vk::Left: return GameKey::Left;
    case vk::Up: return GameKey::Up;
    case vk::Down: return GameKey::Down;
    case vk::X: return GameKey::PickDrop;
    default: break;
    }
    // The configured code is checked before Escape, K and Space, so a setting equal to one of
    // their codes turns that key into pick-up/drop.
    if (keyCode == pickDrop) return GameKey::PickDrop;
    switch (keyCode) {
    case vk::Escape: return GameKey::Escape;
    case vk::K: return GameKey::K;
    case vk::Space: return GameKey::Space;
    default: return GameKey::Other;
    }
}

std::optional<char> KeyCharacter(const QKeyEvent& event) {
    const int qtKey = event.key();
    // Arrow keys return no character whatever their event text.
    if (IsArrow(WindowsKeyCode(qtKey))) return std::nullopt;
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    const Qt::KeyboardModifiers held = event.modifiers();
    // With Ctrl, Alt or Meta held, the letter is rebuilt from the key instead of the event's text,
    // and Shift selects upper case: Ctrl+Shift+S gives 'S'.
    if (letter && (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const char lower = static_cast<char>('a' + (qtKey - Qt::Key_A));
        return (held & Qt::ShiftModifier) ? static_cast<char>(lower - 'a' + 'A') : lower;
    }
    const QString text = event.text();
    // Text that is empty, or longer than one UTF-16 unit, gives no character.
    if (text.size() != 1) return std::nullopt;
    // A negative result means the character has no Windows-1252 byte, so the key types nothing.
    const int byte = UnicodeToCp1252(text.at(0).unicode());
    if (byte < 0) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace sortwhirl
