#pragma once
// What a level file says about its level besides the board: number, skill,
// title, author, hint and secret message. Shared by the editor and its
// information dialog within one run.

#include <array>
#include <string>

namespace sortwhirl {

constexpr int kSkillCount = 4;
constexpr int kMaxDemoMessages = 26;
// The secret message of a level that has none.
inline const std::string kNoSecretMessage = "n";

struct LevelHeader {
    int LevelNumber = 0;  // 0..9999; gives the file name
    int LevelSkill = 0;   // 0..3, index into the skill names
    std::string LevelTitle;
    std::string LevelAuthor;
    std::string LevelHint;                         // one line
    std::string SecretMessage = kNoSecretMessage;  // plain text; "n" = none

    friend bool operator==(const LevelHeader&, const LevelHeader&) = default;
};

// "Beginner", "Intermediate", "Advanced", "Expert"; any other skill reads as
// "Beginner".
const std::string& SkillName(int skill);

}  // namespace sortwhirl
