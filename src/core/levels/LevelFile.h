#pragma once
// A level file (or saved game) as a value: parsed from its lines into
// LevelContent, or refused with the reason; drawn onto a board and a header
// by a thin wrapper; built from a board and a header and written back whole.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/board/Board.h"
#include "core/levels/FileResult.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl {

// The lines after the eighth that only the demonstration level carries.
struct DemoScript {
    std::string keys;                   // line 9
    std::vector<std::string> messages;  // the count on line 10 (at most 26), then the messages
};

// Everything a level file holds, checked.
struct LevelContent {
    int skill = 0;  // 0..3
    std::string title;
    // Line 2 is read past and written as "n": nothing uses it.
    std::string under;        // 300 of " ", "f", "h", "i"
    std::string tiles;        // 300 tile codes
    std::string state = "n";  // line 5: "n" for a level, the player's state in a saved game
    std::string author;
    std::string hint;
    std::string secret = kNoSecretMessage;  // plain; "n" = none
    std::optional<DemoScript> demo;         // only Demo0001.lev
};

// The content of a file's lines; `demo` reads the demonstration's lines too.
// A truncated, malformed (wrong tile or under-layer string, empty state
// line, a secret message that cannot be decoded) file is refused with the
// line at fault.
FileResult<LevelContent> ParseLevelLines(const std::vector<std::string>& lines, bool demo);
// Reads and parses the file; the demonstration's lines are read only for
// the file named exactly "Demo0001.lev". Also refuses missing, huge and
// binary files.
FileResult<LevelContent> ReadLevelContent(const std::filesystem::path& file);

// Puts the content on the board (through DrawLevel and
// clearing levelChanged) and into the header: skill, title, author, hint and
// secret message. LevelNumber is left alone.
void DrawLevelContent(const LevelContent& content, LevelHeader& header, Board& board);
// ReadLevelContent, then DrawLevelContent when it could be read; a file that
// cannot be used changes nothing on the board or in the header.
FileResult<LevelContent> ReadLevelFile(const std::filesystem::path& file, LevelHeader& header, Board& board);

// The content that writes the board and the header, with `stateLine` as
// line 5. A secret message the file cannot hold is written as none.
LevelContent LevelContentOf(const LevelHeader& header, const Board& board, const std::string& stateLine);
// The eight lines of the content as written: texts on one line each, the
// skill 0..3, the secret message scrambled.
std::vector<std::string> LevelFileLines(const LevelContent& content);
// Writes the content as the file, replacing it atomically: false when it
// could not be written, and any old file is then as it was.
[[nodiscard]] bool WriteLevelFile(const std::filesystem::path& file, const LevelContent& content);

// What the player is told when a level or saved game could not be written:
// the shown path, " could not be saved.", and when a file was there, that it
// has been left as it was.
std::string NotSavedMessage(const std::string& shownPath, bool oldFileKept);

}  // namespace sortwhirl
