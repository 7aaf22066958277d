// The guided search against the plain breadth-first one, on small boards:
// the input's first 60 bytes build the bottom six rows of the first ten
// columns (the rest of the board is open space), up to eight more bytes
// are keys played from the start. Whenever the breadth-first search
// decides the position within a few thousand positions, the guided search
// and the tip's search must give the same outcome and as many moves, and
// their ways, played, must complete the level in that many moves. A guess
// of the moves left that ever says too much shows up here as a longer way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/Solver.h"
#include "support/PlayLetters.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

constexpr int kBuiltRows = 6, kBuiltCols = 10;
constexpr std::size_t kBoardBytes = kBuiltRows * kBuiltCols;
constexpr std::size_t kMaxKeys = 8;

// One byte per cell: low nibble the item (modulo 12, in palette order),
// bits 4-5 the container a Carl or a reel stands in. Only the first Carl
// counts; without one he stands in the middle of the built rows.
void BuildBoard(std::string_view bytes, Board& board) {
    std::string tiles(kCells, code::Open), under(kCells, ' ');
    bool carl = false;
    for (std::size_t i = 0; i < kBoardBytes && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t cell = (kRows - kBuiltRows + i / kBuiltCols) * kCols + i % kBuiltCols;
        char c = CodeFromItem(kItems[(b & 0x0F) % kItems.size()]);
        if (c == code::Carl) {
            if (carl) c = code::Open;
            carl = true;
        }
        tiles[cell] = c;
        const int container = (b >> 4) & 3;
        if (container != 0 && (c == code::Carl || c == code::Reel)) under[cell] = " fhi"[container];
    }
    if (!carl) tiles[(kRows - kBuiltRows / 2) * kCols + kBuiltCols / 2] = code::Carl;
    board.DrawLevel(tiles, under);
}

void RequireSameAnswer(const Board& board, const PlayState& play, const solver::Result& plain,
                       const solver::Result& guided) {
    if (guided.outcome == solver::Outcome::StateLimit) return;  // holds positions in another order
    FUZZ_REQUIRE(guided.outcome == plain.outcome);
    if (plain.outcome != solver::Outcome::Solved) return;
    FUZZ_REQUIRE(guided.moves == plain.moves);
    // (The breadth-first search stopped by its limit in its last round has
    // as few moves, but maybe not the fewest steps: those are not compared.)
    FUZZ_REQUIRE(guided.steps == static_cast<int>(guided.letters.size()));
    Board end = board;
    PlayState endPlay = play;
    FUZZ_REQUIRE(testing::PlayLetters(end, endPlay, guided.letters) == guided.moves);
    FUZZ_REQUIRE(endPlay.gameState == GameState::Completed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Board board;
    BuildBoard(bytes, board);
    PlayState play;
    {
        Effects silent;
        MoveCycle cycle(board, play, silent);
        cycle.StartLevel();
    }
    if (bytes.size() > kBoardBytes) {
        std::string keys;
        for (const char b : bytes.substr(kBoardBytes, kMaxKeys)) keys += "ewnx"[static_cast<unsigned char>(b) % 4];
        testing::PlayLetters(board, play, keys);
    }
    if (play.gameState != GameState::Playing) return 0;
    play.moves = 0;

    const solver::Result plain = solver::SolveBreadthFirst(board, play, {4000, 0});
    if (plain.outcome != solver::Outcome::Solved && plain.outcome != solver::Outcome::NoSolution) return 0;
    RequireSameAnswer(board, play, plain, solver::Solve(board, play, {40000, 0}));
    RequireSameAnswer(board, play, plain, solver::Solve(board, play, {40000, 0, 0, false}));
    return 0;
}
