#pragma once
// How every command-line tool starts: a write cut short by a file-size
// limit fails like any other, the command line is read, and --help and
// --version are answered on standard output. A bad command line is one
// line on standard error and the exit code kUsageError.
//
// The tool's target defines SORTWHIRL_VERSION.

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/levels/TextFile.h"

namespace sortwhirl::tool {

// A bad command line, or a file the tool cannot read or write.
constexpr int kUsageError = 2;

// "TOOL: message" on standard error; gives kUsageError.
inline int Fail(const char* toolName, const std::string& message) {
    std::cerr << toolName << ": " << message << '\n';
    return kUsageError;
}

// The options to run with, or else the exit code to end with at once.
template <class Options>
struct Started {
    std::optional<Options> options;
    int exitCode = 0;
};

// `parse` reads the arguments after the program's name into the options
// (with help and version fields), or gives nothing and says why in its
// error; `printHelp` writes what --help shows.
template <class Options>
Started<Options> Start(const char* toolName, int argc, char** argv,
                       std::optional<Options> (*parse)(const std::vector<std::string>&, std::string&),
                       void (*printHelp)(std::ostream&)) {
    IgnoreFileSizeLimitSignal();
    std::string error;
    auto options = parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return {std::nullopt, Fail(toolName, error)};
    if (options->help) {
        printHelp(std::cout);
        return {};
    }
    if (options->version) {
        std::cout << toolName << ' ' << SORTWHIRL_VERSION << '\n';
        return {};
    }
    return {std::move(options), 0};
}

}  // namespace sortwhirl::tool
