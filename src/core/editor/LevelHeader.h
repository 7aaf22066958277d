#pragma once
// What a level file says about its level besides the board: number, skill,
// title, author, hint and secret message. Texts are Windows-1252 bytes.

#include <string>

namespace sortwhirl::editor {

struct LevelHeader {
    int number = 0;                 // 0 while a new level has no number yet, else 1..9999
    std::string fileName;           // file to read next, e.g. Duze0012.lev
    int skill = 0;                  // index into the skill names
    std::string title;
    std::string author;
    std::string hint;               // one line
    std::string secretMessage = "n";  // "n" = none
};

}  // namespace sortwhirl::editor
