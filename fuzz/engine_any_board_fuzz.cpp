// The rules engine on any board the level reader lets through: every cell
// any tile code and any container code below it (under walls, letters,
// bombs, open space alike), no Carl, one or many of them (the board keeps
// the last). The rest of the input (up to kMaxKeys) are keys, played with
// the same checks as the engine target: a well-formed board and the letter
// count after every key, and every undo giving back exactly what was before.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "EngineChecks.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

// One byte per cell: low nibble the item (modulo 12, in palette order), bits
// 4-5 the container code below it (none, empty box, up or down elevator).
void BuildAnyBoard(std::string_view bytes, Board& board) {
    std::string tiles(kCells, code::Open), under(kCells, ' ');
    for (std::size_t i = 0; i < kCells && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        tiles[i] = CodeFromItem(kItems[(b & 0x0F) % kItems.size()]);
        under[i] = " fhi"[(b >> 4) & 3];
    }
    board.DrawLevel(tiles, under);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Board board;
    BuildAnyBoard(bytes, board);
    RequireWellFormed(board);
    PlayState play;
    Effects effects;
    static UndoHistory undo;  // emptied by StartLevel; see engine_fuzz.cpp
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    FUZZ_REQUIRE(undo.Empty());
    Trace("start", board, play);
    RequireInvariants(board, play);
    if (bytes.size() > kCells) PlayKeysCheckingUndo(bytes.substr(kCells), board, play, cycle, undo);
    return 0;
}
