#pragma once
// The per-run state every game or editor run starts from: reset and filled
// from the stored settings each time the start menu launches a run.

#include <array>
#include <string>

#include "core/board/Tiles.h"

namespace sortwhirl {

// Which window is running: the board procedures, the folder setting key and
// the help window all look at it.
enum class WindowMode : int { None = 0, Editor = 4, Game = 5 };

constexpr const char* kSettingsSection = "Zephlet";
constexpr const char* kDefaultGameFolder = "GamePack01";
constexpr const char* kDefaultPickDropChar = "x";
// The browser's filter memory when no skill has been chosen yet.
constexpr int kNoFilterRemembered = 999;

struct RunSettings {
    bool gridOn = false;
    Rgb background = kBackground;
    std::string gameFolderName;  // Windows-1252, no slashes
    std::string pickDropChar = kDefaultPickDropChar;
    std::string rememberedLevel;  // LastCompleted, trimmed
    std::array<std::string, 4> skillNames{};
    int browserFilter = kNoFilterRemembered;
};

}  // namespace sortwhirl
