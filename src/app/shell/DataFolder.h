#pragma once
// Where the game finds what it ships with: the levels of GamePack01, the
// demonstration level, the sounds and the pictures. In a build tree they
// lie beside the program (build/bin); installed, in the data folder that
// lies at a fixed place from the program's folder (bin/../share/sortwhirl).

#include <QIcon>
#include <QString>

namespace sortwhirl {

// True when the folder holds the game data: Demo0001.lev or GamePack01/.
bool HoldsGameData(const QString& folder);

// The installed data folder as seen from the folder of the installed program.
QString InstalledDataFolder(const QString& executableFolder);

// The program's folder for the game: the program's own folder when it holds
// the game data (a build tree), else the installed data folder when that
// does; the program's own folder when neither does, so that the game asks
// for its game folder there as it would for any missing folder.
QString FindProgramFolder(const QString& executableFolder);

// The player's own folder for game folders, saved games, recordings and
// levels: $XDG_DATA_HOME/sortwhirl (by default ~/.local/share/sortwhirl).
// It is made when the game first writes there.
QString PlayerDataFolder();

// The game's icon from the PNG pictures of the program's folder (48 and 256
// pixels); a null icon when they are missing.
QIcon GameIcon(const QString& programFolder);

}  // namespace sortwhirl
