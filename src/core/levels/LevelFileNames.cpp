/*
 * Builds and checks level file names from a prefix, a four-digit number and an extension.
 */
#include "core/levels/LevelFileNames.h"

namespace sortwhirl {

std::string FilePrefix(bool demoMode) { return demoMode ? kDemoPrefix : kLevelPrefix; }

std::string FourDigits(int number) {
    // Digits are padded to four and a sign is put in front: -7 gives "-0007", while 12345 stays
    // "12345".
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

std::string LevelFileNameFor(const std::string& prefix, int number, const std::string& extension) {
    return prefix + FourDigits(number) + extension;
}

int LevelNumberFromFileName(const std::string& fileName) {
    // Names shorter than eight characters have no number.
    if (fileName.size() < 8) return -1;
    int number = 0;
    // Characters 4 to 7 are read whatever the prefix is: "Duze0012.lev" gives 0, 0, 1, 2, that is
    // 12.
    for (std::size_t i = 4; i < 8; ++i) {
        char c = fileName[i];
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool IsLevelFileName(const std::string& fileName, const std::string& prefix) {
    const std::size_t digits = 4;
    // For "Duze" this requires exactly 4 + 4 + 4 = 12 characters.
    if (fileName.size() != prefix.size() + digits + kLevelExtension.size()) return false;
    if (fileName.compare(0, prefix.size(), prefix) != 0) return false;
    if (fileName.compare(prefix.size() + digits, std::string::npos, kLevelExtension) != 0) return false;
    // The first non-digit after the prefix must be the extension's first character, so all four
    // characters in between are digits.
    return fileName.find_first_not_of("0123456789", prefix.size()) == prefix.size() + digits;
}

}  // namespace sortwhirl
