/*
 * Looks up the level file and its recording under the solutions folder, reads both, and counts the
 * recording's moves by replaying it on the level's board; a missing or unreadable file gives
 * nothing.
 */
#include "core/progress/Shortest.h"

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/RecordingFile.h"

namespace sortwhirl {

std::optional<int> ShortestMoves(const GameFolders& folders, const std::string& folder, const std::string& prefix,
                                 int number) {
    const auto levelFile = folders.FindForReading(folder, LevelFileNameFor(prefix, number, kLevelExtension));
    const auto solutionFile =
        folders.FindForReading(folder, kSolutionsFolder + "/" + LevelFileNameFor(prefix, number, kRecordingExtension));
    if (!levelFile || !solutionFile) return std::nullopt;
    LevelHeader header;
    Board board;
    const auto solution = ReadRecordingFile(*solutionFile);
    if (!solution || !ReadLevelFile(*levelFile, header, board)) return std::nullopt;
    return SolutionMoves(board, solution->keys);
}

}  // namespace sortwhirl
