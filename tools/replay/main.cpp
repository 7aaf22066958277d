// sortwhirl-replay LEVEL_FILE KEYS
// sortwhirl-replay --help | --version
//
// Reads a level as the game does (the level-start settling included), feeds
// each move letter through the game's key dispatch ("e", "w", "n", "x"; "u"
// takes a move back) with no pauses and no sound, stops when the level is
// completed, and prints the outcome. KEYS may be @FILE: line 2 of a
// recording file. A level that cannot be read, or a letter outside the
// alphabet, gives a one-line message on stderr and exit code 2. --help and
// --version print on standard output and exit with 0.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ReplayOptions.h"
#include "ReplayReport.h"
#include "ToolStart.h"
#include "core/levels/LevelFile.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/MoveCycle.h"

namespace {

using namespace sortwhirl;

constexpr const char* kToolName = "sortwhirl-replay";

int Fail(const std::string& message) { return tool::Fail(kToolName, message); }

// The keys argument, or line 2 of the recording it names with "@".
std::optional<std::string> KeysFrom(const std::string& argument, std::string& error) {
    if (argument.empty() || argument[0] != '@') return argument;
    const std::filesystem::path file = argument.substr(1);
    const auto recording = ReadRecordingFile(file);
    if (!recording) {
        error = "cannot read the keys from line 2 of " + file.string() + ": " + Describe(recording.error());
        return std::nullopt;
    }
    return recording->keys;
}

bool IsReplayLetter(char c) { return c == 'e' || c == 'w' || c == 'n' || c == 'x' || c == 'u'; }

}  // namespace

int main(int argc, char** argv) {
    const auto started = tool::Start(kToolName, argc, argv, replay::ParseOptions, replay::PrintHelp);
    if (!started.options) return started.exitCode;
    const replay::Options& options = *started.options;

    std::string error;
    const auto keys = KeysFrom(options.keys, error);
    if (!keys) return Fail(error);
    for (char c : *keys)
        if (!IsReplayLetter(c)) return Fail(std::string("'") + c + "' is not a move letter (e, w, n, x, u)");

    const std::filesystem::path levelPath = options.level;
    Board board;
    LevelHeader header;
    if (const auto read = ReadLevelFile(levelPath, header, board); !read)
        return Fail("cannot read the level " + levelPath.string() + ": " + Describe(read.error()));

    PlayState play;
    replay::CountingPort port;
    Effects effects(&port);
    UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    for (char c : *keys) {
        if (play.gameState == GameState::Completed) break;
        if (c == 'u') cycle.UndoMove();
        else cycle.PlayLetter(c);
    }
    replay::PrintReport(std::cout, board, play, port);
    return 0;
}
