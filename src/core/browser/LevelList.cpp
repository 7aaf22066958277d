/*
 * Lists a game folder's level files for the browser. ListLevels keeps files whose names fit the
 * prefix, reads each file's heading once for skill and title, filters by skill and sorts.
 * PreselectedRow then picks from the sorted rows.
 */
#include "core/browser/LevelList.h"

#include <algorithm>

#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace fs = std::filesystem;

std::string ReadLevelHeading(const fs::path& file) {
    auto lines = ReadTextLines(file);
    // A file that cannot be read, or one with no lines, gives "".
    return lines && !lines->empty() ? HeadingOfFirstLine(lines->front()) : std::string();
}

std::vector<LevelRow> ListLevels(const std::vector<fs::path>& files, const std::string& prefix, int filter) {
    std::vector<LevelRow> rows;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        if (!IsLevelFileName(name, prefix)) continue;
        const std::string heading = ReadLevelHeading(file);
        const int skill = SkillOfHeading(heading);
        // A filter of -1 matches no skill, so no row is kept.
        if (filter != kAllSkills && filter != skill) continue;
        rows.push_back({name.substr(prefix.size(), 4), skill, SkillName(skill), TitleOfHeading(heading)});
    }
    // Four-digit strings sort in numeric order: "0009" comes before "0010".
    std::sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) { return a.number < b.number; });
    return rows;
}

int PreselectedRow(const std::vector<LevelRow>& rows, int levelNumber) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (std::stoi(rows[i].number) <= levelNumber) chosen = i;
    return chosen;
}

}  // namespace sortwhirl
