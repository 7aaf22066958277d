#pragma once
// What the player has finished in one game folder, and how well: for each
// level, whether it was finished by the player's own keys, with tips (T) or
// only by watching a solution (K), and the fewest moves and keystrokes of
// the best way of finishing it. Kept in the player's game folder as a small
// text file a person can read:
//
//   ; Sortwhirl: the levels of this game folder you have finished.
//   ; level  how      moves  keystrokes
//   0001     own      18     20
//   0002     tips     25     31
//   0003     watched  -      -
//
// A line the game cannot read is kept as it is when the file is written again.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/FileResult.h"

namespace sortwhirl {

// The file, in the player's game folder.
inline const std::string kProgressFileName = "progress.txt";

// How a level was finished, from the least to the most the player did.
// Watching a solution does not count as solving the level.
enum class Finish { Watched = 0, Tips = 1, Own = 2 };

struct LevelProgress {
    Finish how = Finish::Watched;
    // Of the best way of finishing so far; none for a watched level, and
    // none for keystrokes when they were not known (a restored saved game).
    std::optional<int> moves;
    std::optional<int> keys;

    bool Solved() const { return how != Finish::Watched; }
    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

struct ProgressBook {
    std::map<int, LevelProgress> levels;  // by level number
    // Lines that are no record the game can read, kept word for word.
    std::vector<std::string> keptLines;

    // The level's record, or nothing when it has never been finished.
    const LevelProgress* Find(int level) const {
        const auto it = levels.find(level);
        return it == levels.end() ? nullptr : &it->second;
    }
    // Adds one finish of the level; the record only ever gets better: a
    // better way of finishing replaces it, the same way keeps the fewest
    // moves and the fewest keystrokes, a lesser way changes nothing.
    // True when the record changed.
    bool Add(int level, const LevelProgress& finish);
};

// The book of the file's lines; lines the game cannot read are kept.
ProgressBook ParseProgressLines(const std::vector<std::string>& lines);
// The lines of the file: the two heading lines, a line per level by number,
// then the kept lines.
std::vector<std::string> ProgressFileLines(const ProgressBook& book);

// Reads the file; fails when it is missing or cannot be read at all.
FileResult<ProgressBook> ReadProgressFile(const std::filesystem::path& file);
// Replaces the file atomically; false (the old file as it was) on failure.
[[nodiscard]] bool WriteProgressFile(const std::filesystem::path& file, const ProgressBook& book);

// "own", "tips" or "watched".
const char* FinishWord(Finish how);

// The level browser's column for a level's record: empty for a level not
// solved (never finished, or only watched), "tips" for one solved with
// tips, else the fewest moves, with " / " and the shortest solution's moves
// when that is known ("23 / 18"). atShortest: the player's own way is as
// short as the shortest solution (or shorter).
struct ProgressColumn {
    std::string text;
    bool atShortest = false;
};
ProgressColumn ProgressColumnOf(const LevelProgress& record, std::optional<int> shortest);

}  // namespace sortwhirl
