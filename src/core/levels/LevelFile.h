#pragma once
// Reading a level or saved game onto the board, and writing the board back.
// The file named by the header (LevelFileName when reading, FilePrefix +
// LevelNumber + extension when writing) lives in the folder the caller
// passes: the game folder, or the program's folder for the demonstration.

#include <filesystem>
#include <string>

#include "core/board/Board.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl {

class Port;

// Reads header.LevelFileName from `folder` onto the board (through DrawLevel,
// clearing levelChanged) and into the header; the
// demonstration level (exactly "Demo0001.lev") also gives its keystrokes and
// up to 26 messages. LevelNumber is left alone.
// A missing, truncated, malformed, huge or binary file fails: StateLine
// becomes "" and nothing else, on the board or in the header, changes.
// Returns whether the file was read (StateLine is then not empty).
bool ReadLevelFile(const std::filesystem::path& folder, LevelHeader& header, Board& board);

// Where WriteLevelFile writes, and what it needs around it.
struct LevelFileTarget {
    std::filesystem::path folder;         // the game folder
    std::string prefix;                   // FilePrefix(demoMode)
    std::filesystem::path programFolder;  // where Save.wav lies
};

enum class WriteResult {
    Written,   // the file now holds the board and the header
    Declined,  // the user did not want an existing level replaced; nothing written
    Failed,    // the file could not be written; the user was told, any old file is intact
};

// Writes the board and the header as prefix + LevelNumber + extension
// (".lev" or ".sav") into the folder, with `stateLine` as line 5.
// A level (".lev") asks before replacing an existing file and asks for the
// letter's secret message, which becomes header.SecretMessage ("n" for none);
// a message the file cannot hold is refused and asked for again. A saved game
// (".sav") replaces without a question and plays "Save.wav" once written.
// The file is replaced atomically: a failure leaves the old file as it was.
WriteResult WriteLevelFile(const LevelFileTarget& where, const std::string& extension,
                           const std::string& stateLine, LevelHeader& header, const Board& board, Port& port);

}  // namespace sortwhirl
