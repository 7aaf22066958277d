#pragma once
// The game's settings: what is stored per user (the game and editor folders,
// the pick-up/drop key, the last level), the per-run state LoadSettings
// prepares and the game folder prompt.

#include <string>

#include "core/port/Port.h"
#include "core/settings/GameFolders.h"
#include "core/settings/RunSettings.h"
#include "core/settings/SettingsStore.h"

namespace sortwhirl {

// Shown when a setting could not be stored.
inline const std::string kSettingsNotSaved = "Your settings could not be saved. They hold for this run only.";

class Settings {
public:
    // folders.shipped: the program's folder, with the game's data (UTF-8
    // path); folders.player: where the player's files are written.
    Settings(SettingsStore& store, Port& port, GameFolders folders);

    WindowMode windowMode = WindowMode::None;
    RunSettings run;

    // Resets the per-run state and reads the stored settings for the
    // current window mode; asks for the game folder when it is missing.
    void LoadSettings();

    std::string GetSettingValue(const std::string& section, const std::string& key) const;
    // Tells the user in a message box when the value could not be stored,
    // the first time in a run only.
    bool SaveSettingValue(const std::string& section, const std::string& key, const std::string& value);
    // A setting of the game's section, trimmed and upper-cased.
    std::string GetSettingUpper(const std::string& key) const;

    // "EditFolder" while the editor runs, "GameFolder" otherwise.
    std::string FolderSettingKey() const;
    void SaveFolderSetting();
    // Fills in the default folder name; tells whether the folder exists.
    bool CheckLevelFolder();
    // Asks for the game folder until an existing one is named or the user
    // gives up with an empty answer.
    void AskForGameFolder();
    void InitSkillNames();

    // Both homes of the game folders.
    const GameFolders& Folders() const { return folders_; }
    // The name of the game folder in use, as file-system text.
    std::string GameFolder() const;

private:
    // True when the folder name names an existing game folder, shipped or
    // the player's.
    bool SubFolderExists(const std::string& name) const;
    std::string FolderPrompt() const;

    SettingsStore& store_;
    Port& port_;
    GameFolders folders_;
    bool notSavedTold_ = false;
};

// Text without leading and trailing blanks.
std::string Trim(const std::string& text);
std::string UpperCase(const std::string& text);

}  // namespace sortwhirl
