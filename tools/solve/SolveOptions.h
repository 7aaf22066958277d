#pragma once
// The command line of sortwhirl-solve.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sortwhirl::solve {

struct Options {
    std::string level;
    std::string out;              // "" for no recording
    std::uint64_t maxStates = 0;  // 0: the default for the level
    double timeLimit = 0;         // 0: none
    std::string keys;             // --keys: move letters played from the start before the search
    bool measure = false;         // --measure: search breadth first (what "explored:" ranks levels by)
    bool tip = false;             // --tip: search as a tip does (the fewest moves, the steps maybe not)
    bool help = false;            // --help: print the help, nothing else
    bool version = false;         // --version: print the version, nothing else
};

constexpr const char* kUsage =
    "usage: sortwhirl-solve LEVEL_FILE [--out FILE.rec] [--max-states N] [--time-limit SECONDS] [--keys KEYS] "
    "[--measure | --tip]";

// What --help prints: the usage line, then what the tool does.
void PrintHelp(std::ostream& out);

// The options, or nothing with `error` saying what is wrong. --help or
// --version anywhere on the line wins over everything else on it.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace sortwhirl::solve
