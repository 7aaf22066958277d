#include "core/browser/LevelList.h"

#include <algorithm>
#include <system_error>

#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace fs = std::filesystem;

namespace {

// The four digits of prefix + dddd + ".lev", or "" for any other name.
std::string LevelDigits(const std::string& fileName, const std::string& prefix) {
    const std::size_t digits = 4;
    if (fileName.size() != prefix.size() + digits + kLevelExtension.size()) return {};
    if (fileName.compare(0, prefix.size(), prefix) != 0) return {};
    if (fileName.compare(prefix.size() + digits, std::string::npos, kLevelExtension) != 0) return {};
    std::string number = fileName.substr(prefix.size(), digits);
    return number.find_first_not_of("0123456789") == std::string::npos ? number : std::string();
}

}  // namespace

std::string ReadLevelHeading(const fs::path& file) {
    auto lines = ReadTextLines(file);
    return lines && !lines->empty() ? HeadingOfFirstLine(lines->front()) : std::string();
}

std::vector<LevelRow> ListLevels(const fs::path& folder, const std::string& prefix, int filter) {
    std::vector<LevelRow> rows;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string number = LevelDigits(it->path().filename().string(), prefix);
        if (number.empty()) continue;
        const std::string heading = ReadLevelHeading(it->path());
        const int skill = SkillOfHeading(heading);
        if (filter != kAllSkills && filter != skill) continue;
        rows.push_back({number, skill, SkillName(skill), TitleOfHeading(heading)});
    }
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
