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

namespace {

// One byte per cell: low nibble the item (modulo 12, in palette order),
// bits 4-5 the container a Carl or a reel stands in. Only the first Carl
// counts; without one he stands in the middle of the board.
void BuildBoard(const std::string& bytes, Board& board) {
    std::string tiles(kCells, code::Open), under(kCells, ' ');
    bool carl = false;
    for (std::size_t i = 0; i < kCells && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char c = CodeFromItem(kItems[(b & 0x0F) % kItems.size()]);
        if (c == code::Carl) {
            if (carl) c = code::Open;
            carl = true;
        }
        tiles[i] = c;
        const int container = (b >> 4) & 3;
        if (container != 0 && (c == code::Carl || c == code::Reel)) under[i] = " fhi"[container];
    }
    if (!carl) {
        const std::size_t middle = (kRows / 2) * kCols + kCols / 2;
        tiles[middle] = code::Carl;
        under[middle] = ' ';
    }
    board.DrawLevel(tiles, under);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    Board board;
    BuildBoard(bytes, board);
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
