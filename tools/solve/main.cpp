// sortwhirl-solve LEVEL_FILE [--out FILE.rec] [--max-states N] [--time-limit S]
//                 [--keys KEYS] [--measure | --tip]
// sortwhirl-solve --help | --version
//
// Finds a solution of the level with the fewest moves, playing the game's
// own rules headless from the level's start (or a saved game's position,
// then the move letters of --keys), and prints it (see
// SolveReport.h for the lines). --out writes it as a recording ("k" in the
// game plays it back). Exit codes: 0 solved; 1 no solution within the
// limits (or none at all); 2 bad command line, unreadable level or a
// recording that could not be written, with a one-line message on stderr.
// --out never replaces what is not a regular file (a device, a FIFO, a
// folder), a read-only file nor the level file itself, and its folder must
// exist and be writable; all that is found before the search starts.
// --help and --version print on standard output and exit with 0.
// On a terminal, a search longer than a second shows its progress on stderr.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "SolveOptions.h"
#include "SolveReport.h"
#include "SolveStart.h"
#include "ToolStart.h"
#include "core/levels/LevelFile.h"
#include "core/levels/RecordingFile.h"
#include "core/levels/TextFile.h"
#include "core/solver/Solver.h"
#include "core/solver/StartPosition.h"

namespace {

using namespace sortwhirl;

constexpr const char* kToolName = "sortwhirl-solve";
constexpr int kNoSolution = 1;

int Fail(const std::string& message) { return tool::Fail(kToolName, message); }

// The progress line on a terminal, from the first second on; wiped at the end.
class ProgressLine {
public:
    ProgressLine() : terminal_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() {
        if (shown_) std::cerr << "\r\033[K" << std::flush;
    }
    void Show(const solver::Progress& p) {
        if (!terminal_ || p.seconds < 1.0) return;
        shown_ = true;
        std::cerr << "\r\033[K" << solve::ProgressLine(p) << std::flush;
    }

private:
    bool terminal_;
    bool shown_ = false;
};

// Why the recording cannot be written to `out`, found before the search:
// the level file itself, something that is no regular file, a read-only
// file, or a folder that is missing or cannot be written.
std::optional<std::string> OutProblem(const std::filesystem::path& level, const std::filesystem::path& out) {
    std::error_code ec;
    if (std::filesystem::equivalent(level, out, ec)) return std::string("it is the level file itself");
    if (const auto refusal = WriteRefusal(out)) return "it " + *refusal;
    const std::filesystem::path folder = out.parent_path().empty() ? std::filesystem::path(".") : out.parent_path();
    const auto folderProblem = NotAFileReason(folder);
    if (folderProblem == FileError::Missing) return "the folder " + folder.string() + " does not exist";
    if (folderProblem != FileError::Folder) return folder.string() + " is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder.string() + " cannot be written";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = tool::Start(kToolName, argc, argv, solve::ParseOptions, solve::PrintHelp);
    if (!started.options) return started.exitCode;
    const solve::Options& options = *started.options;
    std::string error;
    if (!options.out.empty())
        if (const auto problem = OutProblem(options.level, options.out))
            return Fail("cannot write the recording " + options.out + ": " + *problem);

    Board board;
    LevelHeader header;
    const auto read = ReadLevelFile(options.level, header, board);
    if (!read) return Fail("cannot read the level " + options.level + ": " + Describe(read.error()));

    const auto start = solve::StartFrom(*read, board, options.keys, error);
    if (!start) return Fail("cannot start from " + options.level + ": " + error);
    solver::Result result;
    {
        ProgressLine progress;
        const auto search = options.measure ? solver::SolveBreadthFirst : solver::Solve;
        result = search(start->board, start->play, {options.maxStates, options.timeLimit, 0, !options.tip},
                        [&](const solver::Progress& p) { progress.Show(p); }, {});
    }
    solve::PrintResult(std::cout, result);
    std::cout.flush();
    if (result.outcome != solver::Outcome::Solved) return kNoSolution;
    // A recording plays from the level's start: the keys given come first.
    if (!options.out.empty() && !WriteRecordingFile(options.out, {header.LevelTitle, options.keys + result.letters}))
        return Fail("cannot write the recording " + options.out);
    return 0;
}
