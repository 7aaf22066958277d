// The guided search against the plain breadth-first one, on small boards:
// the input's first 60 bytes build the bottom six rows of the first ten
// columns (the rest of the board is open space), up to eight more bytes
// are keys played from the start. Whenever the breadth-first search
// decides the position within a few thousand positions, the guided search
// and the tip's search must give the same outcome and as many moves, and
// their ways, played, must complete the level in that many moves. The
// guess of the moves left is checked on its own too: never more than the
// breadth-first moves, never "never" for a level that can be completed,
// and never more than one above the guess after any move from there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EngineChecks.h"
#include "FuzzSupport.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/MovesLeft.h"
#include "core/solver/Solver.h"
#include "support/PlayLetters.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

constexpr int kBuiltRows = 6, kBuiltCols = 10;
constexpr std::size_t kBoardBytes = kBuiltRows * kBuiltCols;
constexpr std::size_t kKeysFirst = 8;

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

// The search's guess of the moves left, MovesLeftGuess::kNever for a
// position it drops.
int Guess(const solver::MovesLeftGuess& guess, const Board& board, const PlayState& play) {
    return play.gameState == GameState::Completed ? 0 : guess.Moves(guess.Columns(board), board, play);
}

void RequireSoundGuess(const Board& board, const PlayState& play, const solver::Result& plain) {
    const solver::MovesLeftGuess guess(board);
    const int here = Guess(guess, board, play);
    if (here >= solver::MovesLeftGuess::kNever) {
        FUZZ_REQUIRE(plain.outcome == solver::Outcome::NoSolution);
        return;
    }
    if (plain.outcome == solver::Outcome::Solved) FUZZ_REQUIRE(here <= plain.moves);
    // Every move from here, straight on or after a turn (a turn itself
    // changes nothing the guess reads).
    for (const std::string_view keys : {"e", "w", "n", "x", "we", "ew", "wn", "en", "wx", "ex"}) {
        Board after = board;
        PlayState afterPlay = play;
        const int moved = testing::PlayLetters(after, afterPlay, keys);
        if (keys.size() == 2) {
            Board turned = board;
            PlayState turnedPlay = play;
            testing::PlayLetters(turned, turnedPlay, keys.substr(0, 1));
            if (turnedPlay.moves == play.moves) FUZZ_REQUIRE(Guess(guess, turned, turnedPlay) == here);
        }
        if (moved != 1 || afterPlay.gameState == GameState::Lost || after.carlRow == 0) continue;
        const int next = Guess(guess, after, afterPlay);
        if (next < solver::MovesLeftGuess::kNever) FUZZ_REQUIRE(here <= next + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Board board;
    DrawBytes(bytes, kRows - kBuiltRows, kBuiltRows, kBuiltCols, board);
    PlayState play;
    {
        Effects silent;
        MoveCycle cycle(board, play, silent);
        cycle.StartLevel();
    }
    if (bytes.size() > kBoardBytes) {
        std::string keys;
        for (const char b : bytes.substr(kBoardBytes, kKeysFirst)) keys += "ewnx"[static_cast<unsigned char>(b) % 4];
        testing::PlayLetters(board, play, keys);
    }
    if (play.gameState != GameState::Playing) return 0;
    play.moves = 0;

    const solver::Result plain = solver::SolveBreadthFirst(board, play, {4000, 0});
    if (plain.outcome != solver::Outcome::Solved && plain.outcome != solver::Outcome::NoSolution) return 0;
    RequireSoundGuess(board, play, plain);
    RequireSameAnswer(board, play, plain, solver::Solve(board, play, {40000, 0}));
    RequireSameAnswer(board, play, plain, solver::Solve(board, play, {40000, 0, 0, false}));
    return 0;
}
