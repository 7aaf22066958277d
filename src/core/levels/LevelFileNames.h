#pragma once
// Names of a level's files: prefix + number as four digits + extension,
// e.g. Duze0012.lev, Duze0012.sav, Demo0001.lev.

#include <string>

namespace sortwhirl {

inline const std::string kLevelPrefix = "Duze";
inline const std::string kDemoPrefix = "Demo";
inline const std::string kLevelExtension = ".lev";
inline const std::string kSavedGameExtension = ".sav";
inline const std::string kRecordingExtension = ".rec";
// The demonstration level, in the program's folder; only this file carries
// keystrokes and messages after its eighth line.
inline const std::string kDemoLevelFileName = "Demo0001.lev";

// "Demo" in demo mode, else "Duze".
std::string FilePrefix(bool demoMode);
// The number with at least four digits ("0000" pattern).
std::string FourDigits(int number);
// prefix + FourDigits(number) + extension.
std::string LevelFileNameFor(const std::string& prefix, int number, const std::string& extension);
// The number in the four characters after the four-letter prefix
// (Duze0012.lev gives 12), or -1 when they are not four digits.
int LevelNumberFromFileName(const std::string& fileName);
// True for exactly prefix + four digits + ".lev".
bool IsLevelFileName(const std::string& fileName, const std::string& prefix);

}  // namespace sortwhirl
