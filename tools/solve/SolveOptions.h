#pragma once
// The command line of sortwhirl-solve.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sortwhirl::solve {

struct Options {
    std::string level;
    std::string out;                // "" for no recording
    std::uint64_t maxStates = 0;    // 0: the default for the level
    double timeLimit = 0;           // 0: none
};

constexpr const char* kUsage =
    "usage: sortwhirl-solve LEVEL_FILE [--out FILE.rec] [--max-states N] [--time-limit SECONDS]";

// The options, or nothing with `error` saying what is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace sortwhirl::solve
