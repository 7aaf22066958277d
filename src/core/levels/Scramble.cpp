/*
 * Shifts each byte by an amount that depends on its position and wraps within 0..255. It also
 * checks whether that shift would leave the range and whether the result can sit on one file line.
 */
#include "core/levels/Scramble.h"

namespace sortwhirl {

namespace {

int Shift(std::size_t position, bool encode) {
    // Positions 1 to 3 give k = 0, so encoding shifts them by -16; positions 4 to 7 shift by -15.
    int k = static_cast<int>(position / 4);
    return encode ? k - 16 : 16 - k;
}

}  // namespace

std::string Scramble(const std::string& text, bool encode) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 1; i <= text.size(); ++i) {
        int c = static_cast<unsigned char>(text[i - 1]);
        // The mask wraps the result: code 10 at position 1 becomes -6 when encoding, and -6 wraps
        // to 250.
        result += static_cast<char>(static_cast<unsigned char>((c + Shift(i, encode)) & 0xFF));
    }
    return result;
}

bool ScrambleStaysInRange(const std::string& text, bool encode) {
    for (std::size_t i = 1; i <= text.size(); ++i) {
        int shifted = static_cast<unsigned char>(text[i - 1]) + Shift(i, encode);
        if (shifted < 0 || shifted > 255) return false;
    }
    return true;
}

bool SecretMessageFitsFile(const std::string& message) {
    if (!ScrambleStaysInRange(message, true)) return false;
    // A scrambled CR or LF would split the line when the file is read back, and a NUL would make
    // the whole file read as binary.
    return Scramble(message, true).find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

}  // namespace sortwhirl
