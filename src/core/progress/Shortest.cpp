#include "core/progress/Shortest.h"

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/RecordingFile.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/StartPosition.h"

namespace sortwhirl {

std::optional<int> SolutionMoves(const Board& level, const std::string& letters) {
    solver::StartPosition start = solver::StartLevelOf(level);
    if (start.play.gameState != GameState::Playing) return std::nullopt;
    Effects silent;
    MoveCycle cycle(start.board, start.play, silent);
    for (char letter : letters) {
        cycle.DispatchLetter(letter);
        if (start.play.gameState != GameState::Playing) break;
    }
    if (start.play.gameState != GameState::Completed) return std::nullopt;
    return start.play.moves;
}

std::optional<int> ShortestMoves(const GameFolders& folders, const std::string& folder, const std::string& prefix,
                                 int number) {
    const auto levelFile = folders.FindForReading(folder, LevelFileNameFor(prefix, number, kLevelExtension));
    const auto solutionFile =
        folders.FindForReading(folder, kSolutionsFolder + "/" + LevelFileNameFor(prefix, number, kRecordingExtension));
    if (!levelFile || !solutionFile) return std::nullopt;
    const auto content = ReadLevelContent(*levelFile);
    const auto solution = ReadRecordingFile(*solutionFile);
    if (!content || !solution) return std::nullopt;
    Board board;
    board.DrawLevel(content->tiles, content->under);
    return SolutionMoves(board, solution->keys);
}

}  // namespace sortwhirl
