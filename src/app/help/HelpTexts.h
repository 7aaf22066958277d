#pragma once
// The texts of the help window's pages. Double blanks after some full stops
// and the blank indents of the command list are part of the texts.

#include <QString>
#include <span>

namespace sortwhirl {

QString RulesText();
QString CommandsText();
QString DisclaimerText();
QString LevelEditorText();

// The "Objects" page: which template an example cell copies its look from
// (two for the elevators) and the description beside it.
struct ObjectHelp {
    int items[2];  // template item numbers; the second is 0 when there is one cell
    const char* text;
};
std::span<const ObjectHelp> ObjectHelps();

}  // namespace sortwhirl
