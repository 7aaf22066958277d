#pragma once
// The level files of a game folder as the browser lists them: number, skill
// name and title, read from each file's first line, in number order.

#include <filesystem>
#include <string>
#include <vector>

namespace sortwhirl {

// The filter entry that shows every skill; 0..3 show one skill each.
constexpr int kAllSkills = 4;

struct LevelRow {
    std::string number;     // the four digits of the file name, e.g. "0007"
    int skill = 0;          // 0..3
    std::string skillName;  // "Beginner" .. "Expert"
    std::string title;
    friend bool operator==(const LevelRow&, const LevelRow&) = default;
};

// The skill digit and title of a level file (its first line from the seventh
// character); "" when the file cannot be read.
std::string ReadLevelHeading(const std::filesystem::path& file);

// The rows of the level files (named prefix + four digits + ".lev") whose
// skill passes the filter (kAllSkills passes all; anything outside 0..4
// none), sorted by number. A file with a short first line or a skill
// outside 0..3 lists as Beginner.
std::vector<LevelRow> ListLevels(const std::vector<std::filesystem::path>& files, const std::string& prefix,
                                 int filter);

// The last row whose number is at or below levelNumber, or -1 when none is.
int PreselectedRow(const std::vector<LevelRow>& rows, int levelNumber);

}  // namespace sortwhirl
