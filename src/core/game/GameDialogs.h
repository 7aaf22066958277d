#pragma once
// The modal dialogs the game's commands open. The game window implements
// them; tests script them.

#include <string>

namespace sortwhirl {

class Settings;

class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    // The level browser on the settings' game folder, over the levels whose
    // files begin with `prefix`, starting at level `levelNumber`: the chosen
    // level's file name (e.g. Duze0007.lev, in the game folder, which the
    // browser may have changed in the settings), or "" when none was chosen.
    virtual std::string BrowseForLevel(Settings& settings, const std::string& prefix, int levelNumber) = 0;
};

}  // namespace sortwhirl
