#pragma once
// The texts of the help window's pages. Double blanks after some full stops
// and the blank indents of the command list are part of the texts.

#include <QString>
#include <span>
#include <vector>

namespace sortwhirl {

QString RulesText();
QString CommandsText();
QString DisclaimerText();
QString LevelEditorText();

// The "Objects" page, from the tile table: which templates the example
// cells of a row copy their looks from (two for the elevators) and the
// description beside them.
struct ObjectHelp {
    std::vector<int> items;  // template item numbers
    const char* text;
};
std::span<const ObjectHelp> ObjectHelps();

}  // namespace sortwhirl
