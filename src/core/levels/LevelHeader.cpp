/*
 * Gives the display name of a skill; any skill outside 0..kSkillCount-1 reads as index 0.
 */
#include "core/levels/LevelHeader.h"

namespace sortwhirl {

const std::string& SkillName(int skill) {
    static const std::array<std::string, kSkillCount> names = {"Beginner", "Intermediate", "Advanced", "Expert"};
    return names[skill >= 0 && skill < kSkillCount ? skill : 0];
}

}  // namespace sortwhirl
