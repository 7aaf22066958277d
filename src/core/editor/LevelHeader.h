#pragma once
// What a level file says about its level besides the board: number, skill,
// title, author, hint and secret message. Texts are Windows-1252 bytes.

#include <string>

namespace sortwhirl::editor {

struct LevelHeader {
    int LevelNumber = 0;            // 0 while a new level has no number yet, else 1..9999
    std::string LevelFileName;      // file to read next, e.g. Duze0012.lev
    int LevelSkill = 0;             // index into the skill names
    std::string LevelTitle;
    std::string LevelAuthor;
    std::string LevelHint;          // one line
    std::string SecretMessage = "n";  // "n" = none
};

}  // namespace sortwhirl::editor
