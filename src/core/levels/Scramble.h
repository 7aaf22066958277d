#pragma once
// The secret message is kept in the level file shifted character by
// character, so that it cannot be read at a glance: the character at position
// i (from 1) moves by i div 4 - 16 when encoding and back when decoding
// ("abc" becomes "QRS", "n" becomes "^").

#include <cstddef>
#include <string>

namespace sortwhirl {

// Codes are Windows-1252 bytes and wrap around within 0..255, so decoding
// always gives back what was encoded; see ScrambleStaysInRange for texts that would
// leave the range.
std::string Scramble(const std::string& text, bool encode);

// True when every shifted code stays within 0..255 without wrapping.
bool ScrambleStaysInRange(const std::string& text, bool encode);

// The longest secret message the editor takes: up to here every printable
// ASCII character keeps within 0..255 (at position 583 '~' moves by 129 to
// 255); further on, shifted codes outgrow the range.
constexpr std::size_t kMaxSecretMessageLength = 583;

// True when the message can go into a level file as it is: its scrambled form
// stays within 0..255 and holds no CR, LF or NUL, which would break the
// file's lines.
bool SecretMessageFitsFile(const std::string& message);

}  // namespace sortwhirl
