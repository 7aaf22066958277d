#pragma once
// The game's command line: `sortwhirl [LEVEL_FILE]`, or --help / --version,
// answered as the tools answer them (on standard output, exit code 0; a bad
// command line gets one line on the error output and exit code 2).

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sortwhirl {

// The words of a command line sorted as the game and its tools read them:
// -h and --help, --version, "--" ending the options, any other word that
// starts with "-" an unknown option (the first one is kept), the rest
// operands in their order.
struct CommandWords {
    bool help = false;
    bool version = false;
    std::string unknownOption;
    std::vector<std::string> operands;
};
CommandWords SortCommandWords(const std::vector<std::string>& args);
// Help and --version answer before anything else is looked at, and an
// unknown option refuses the line: true when the words are settled so, with
// `error` naming the unknown option (empty for help and --version).
bool SettledBeforeOperands(const CommandWords& words, std::string& error);

struct GameCommandLine {
    bool help = false;
    bool version = false;
    std::string levelFile;  // empty: the start menu
};

inline const std::string kGameUsage = "usage: sortwhirl [LEVEL_FILE]";

void PrintGameHelp(std::ostream& out);

// The arguments after the program's name. --help and --version win over
// anything else on the line; otherwise an unknown option or a second file
// sets `error` and gives nothing.
std::optional<GameCommandLine> ParseGameCommandLine(const std::vector<std::string>& args, std::string& error);

}  // namespace sortwhirl
