/*
 * Splits the first line of a level file into skill and title, builds that line back, and checks
 * the board lines. The heading is the first line after the tag: its first character is the skill
 * digit and the rest is the title. FirstLine reverses this and clamps the skill the way
 * SkillOfHeading reads it, so a header written and read again keeps the same skill.
 */
#include "core/levels/LevelLayout.h"

#include <algorithm>

#include "core/board/Tiles.h"
#include "core/levels/LevelHeader.h"

namespace sortwhirl {

std::string HeadingOfFirstLine(const std::string& line1) {
    // A line no longer than the tag, such as "QUARL:" alone, gives an empty heading, which reads
    // as skill 0 with no title.
    return line1.size() > kHeadingTag.size() ? line1.substr(kHeadingTag.size()) : std::string();
}

int SkillOfHeading(const std::string& heading) {
    if (heading.empty()) return 0;
    char c = heading[0];
    // For example, "2Caves" gives 2, while "7Caves" or "xCaves" gives 0.
    return c >= '0' && c < '0' + kSkillCount ? c - '0' : 0;
}

std::string TitleOfHeading(const std::string& heading) {
    return heading.size() > 1 ? heading.substr(1) : std::string();
}

std::string FirstLine(int skill, const std::string& title) {
    int kept = skill >= 0 && skill < kSkillCount ? skill : 0;
    return kHeadingTag + std::to_string(kept) + OneLine(title);
}

bool IsTileString(const std::string& line) {
    return line.size() == static_cast<std::size_t>(kCells) && std::all_of(line.begin(), line.end(), IsTileCode);
}

bool IsUnderLayerString(const std::string& line) {
    return line.size() == static_cast<std::size_t>(kCells) &&
           std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || HasKind(c, kind::Container); });
}

std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return line;
}

}  // namespace sortwhirl
