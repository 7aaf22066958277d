// The rules engine, played: the input's first 300 bytes build a board, the
// rest (up to kMaxKeys) are keys sent through the move cycle the game uses
// (no window: the effects go nowhere). After every key the board must be well formed and,
// while playing, LettersLeft must equal the letters on the board. Every undo
// must give back exactly the board and counters from before the move it
// takes back, and undoing all the moves held (up to 100) returns to the start.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "EngineChecks.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    Board board;
    DrawBytes(bytes, 0, kRows, kCols, board);
    PlayState play;
    Effects effects;
    // One history for the whole process: a fresh one would clear 120 KB on
    // every run. Starting the level below empties it.
    static UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    FUZZ_REQUIRE(undo.Empty());
    Trace("start", board, play);
    RequireInvariants(board, play);
    if (bytes.size() > kCells) PlayKeysCheckingUndo(std::string_view(bytes).substr(kCells), board, play, cycle, undo);
    return 0;
}
