#pragma once
// Opening the level browser for the running window: on the settings' game
// folder, with the remembered skill filter, storing a folder change under
// the running window's folder setting at once.

#include <string>

class QWidget;

namespace sortwhirl {

class Settings;

// Shows the browser modally. Returns the chosen level file's name (e.g.
// Duze0012.lev) or "" when none was chosen. Afterwards the settings hold the
// game folder the browser left (changed by a Load, restored by Cancel) and,
// after a Load, the filter to start with next time.
std::string BrowseLevels(Settings& settings, const std::string& prefix, int levelNumber, QWidget* parent);

}  // namespace sortwhirl
