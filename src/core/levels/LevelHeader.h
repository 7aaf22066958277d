#pragma once
// What a level file says about its level besides the board: number, name,
// skill, title, author, hint, secret message, and the keystrokes and messages of the demonstration level. Shared by the
// game, the editor, the information dialog and the browser within one run.

#include <array>
#include <string>

namespace sortwhirl {

constexpr int kSkillCount = 4;
constexpr int kMaxDemoMessages = 26;
// The secret message of a level that has none.
inline const std::string kNoSecretMessage = "n";

struct LevelHeader {
    int LevelNumber = 0;           // 0..9999; gives the file name
    int LevelSkill = 0;            // 0..3, index into the skill names
    std::string LevelTitle;
    std::string LevelAuthor;
    std::string LevelHint;         // one line
    std::string SecretMessage = kNoSecretMessage;  // plain text; "n" = none
    std::string PlaybackKeys;      // demonstration keystrokes
    int DemoMessageCount = 0;      // 0..26
    std::array<std::string, kMaxDemoMessages> DemoMessages{};

    friend bool operator==(const LevelHeader&, const LevelHeader&) = default;
};

// "Beginner", "Intermediate", "Advanced", "Expert"; any other skill reads as
// "Beginner".
const std::string& SkillName(int skill);

}  // namespace sortwhirl
