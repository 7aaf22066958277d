#pragma once
// The command line of sortwhirl-replay.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sortwhirl::replay {

struct Options {
    std::string level;
    std::string keys;      // move letters, or "@" and a recording file
    bool help = false;     // --help: print the help, nothing else
    bool version = false;  // --version: print the version, nothing else
};

constexpr const char* kUsage = "usage: sortwhirl-replay LEVEL_FILE KEYS|@RECORDING_FILE";

// What --help prints: the usage line, then what the tool does.
void PrintHelp(std::ostream& out);

// The options, or nothing with `error` saying what is wrong. --help or
// --version anywhere before "--" wins over everything else on the line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace sortwhirl::replay
