/*
 * Turns the game's argument words into a GameCommandLine and prints its help. ParseGameCommandLine
 * has SortCommandWords split the words into help, version, the first unknown option and operands.
 * SettledBeforeOperands then decides whether those options alone answer the line, and the operands
 * are checked only when they do not.
 */
#include "core/shell/CommandLine.h"

namespace sortwhirl {

void PrintGameHelp(std::ostream& out) {
    out << kGameUsage << "\n"
        << "       sortwhirl --help | --version\n"
           "\n"
           "Sortwhirl: help Carl, the postal employee, collect every letter of a level.\n"
           "Without LEVEL_FILE the game starts at its start menu (Play Game, Demo, Level\n"
           "Editor, Quit). With LEVEL_FILE (a level file such as one another player\n"
           "sent you) it opens the game on that level; the file is only read, and its\n"
           "saved games and recordings go to a folder of its own in\n"
           "$XDG_DATA_HOME/sortwhirl. Back at the start menu the game goes on as usual.\n"
           "\n"
           "  LEVEL_FILE   a Sortwhirl level (.lev) to play\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n"
           "  --           what follows is the level file\n"
           "\n"
           "Qt's own options (such as -platform offscreen) are taken as well.\n"
           "Exit status: 0; 2 for a bad command line. See sortwhirl(6).\n";
}

CommandWords SortCommandWords(const std::vector<std::string>& args) {
    CommandWords words;
    // Once set by "--", every later word is an operand, even "-h" or a second "--".
    bool optionsEnded = false;
    for (const std::string& a : args) {
        if (optionsEnded) {
            words.operands.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            words.help = true;
        } else if (a == "--version") {
            words.version = true;
        } else if (a.size() > 1 && a[0] == '-') {
            if (words.unknownOption.empty()) words.unknownOption = a;
        } else {
            words.operands.push_back(a);
        }
    }
    return words;
}

bool SettledBeforeOperands(const CommandWords& words, std::string& error) {
    error.clear();
    // Help and version settle the line even beside an unknown option, leaving error empty.
    if (words.help || words.version) return true;
    if (words.unknownOption.empty()) return false;
    error = "unknown option " + words.unknownOption;
    return true;
}

std::optional<GameCommandLine> ParseGameCommandLine(const std::vector<std::string>& args, std::string& error) {
    const CommandWords words = SortCommandWords(args);
    GameCommandLine c;
    c.help = words.help;
    c.version = words.version;
    // Help or version gives c with its flags; an unknown option gives nothing, so {"--bogus",
    // "--help"} yields c with help set.
    if (SettledBeforeOperands(words, error)) return error.empty() ? std::optional(c) : std::nullopt;
    if (words.operands.size() > 1) {
        error = "one level file at most (" + kGameUsage + ")";
        return std::nullopt;
    }
    if (words.operands.size() == 1) {
        // An empty operand is refused, since an empty levelFile would mean the start menu.
        if (words.operands[0].empty()) {
            error = "the level file name is empty";
            return std::nullopt;
        }
        c.levelFile = words.operands[0];
    }
    return c;
}

}  // namespace sortwhirl
