#pragma once
// The solver: the fewest moves that complete a level, found by playing the
// game's own move cycle headless from the level's starting position.
//
// The search may start from any position of play: a level's start (see
// StartPosition.h) or the game's board in the middle of a level, with
// Carl's facing, what he carries and the container he stands in.
//
// Moves are counted as the game counts them: a key that only turns Carl is a
// step of the solution but no move. The search goes breadth first by moves;
// each step of it is a move letter, optionally after a turn, so every
// position of one round lies exactly one move further than the round before.
// Among the solutions with the fewest moves it keeps one with the fewest
// steps (the guided search nearly always: see Solve). A lost position (a letter blown up) or one without Carl leads
// nowhere; a completed one is the goal.

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "core/board/Board.h"
#include "core/rules/PlayState.h"

namespace sortwhirl::solver {

struct Limits {
    // Positions held at most; 0 chooses a number that keeps the search within
    // about 1.5 GB (DefaultMaxStates).
    std::uint64_t maxStates = 0;
    // Seconds of searching at most; 0 for no limit.
    double timeLimit = 0;
    // Bytes the held positions may take when maxStates is 0; 0 for about
    // 1.5 GB.
    std::uint64_t memoryBudget = 0;
    // Among the ways with the fewest moves, one with the fewest steps. A
    // tip only needs the first move of some way with the fewest moves,
    // which the search can tell sooner: without this, it stops at the
    // first way it finds (the fewest moves still, the steps maybe not).
    bool fewestSteps = true;
};

// What the game and the editor allow a search that someone waits for: ten
// seconds and a few hundred megabytes.
constexpr Limits kInteractiveLimits{0, 10.0, 400ull * 1024 * 1024};
// The same for a tip, which needs no fewest steps.
constexpr Limits kTipLimits{0, 10.0, 400ull * 1024 * 1024, false};

enum class Outcome {
    Solved,       // letters holds a solution with the fewest moves
    NoSolution,   // every position reachable was tried
    StateLimit,   // maxStates positions were held before a solution was found
    TimeLimit,    // the time ran out first
    Unencodable,  // a position fell outside the layout worked out at the start
    Cancelled,    // the caller asked the search to stop
};

// The outcome as one word: "solved", "unsolvable", "state-limit",
// "time-limit", "too-complex" or "cancelled".
const char* OutcomeName(Outcome outcome);

struct Progress {
    std::uint64_t explored = 0;  // positions whose moves have been tried
    std::uint64_t held = 0;      // distinct positions reached
    int depth = 0;               // moves of the round being explored
    double seconds = 0;
};

struct Result {
    Outcome outcome = Outcome::NoSolution;
    std::string letters;          // the solution: move letters, turns included
    int moves = 0;                // the moves the game counts for it
    int steps = 0;                // its letters
    Progress progress;            // at the end of the search
    std::uint64_t maxStates = 0;  // the limit that applied
    double StatesPerSecond() const { return progress.seconds > 0 ? double(progress.explored) / progress.seconds : 0; }
};

// Positions held at most by default for keys of the level's size, within
// `memoryBudget` bytes (0 for about 1.5 GB).
std::uint64_t DefaultMaxStates(std::size_t keyBytes, std::uint64_t memoryBudget = 0);

// Called now and then while the search runs (about every 0.1 s), on the
// thread that runs it.
using ProgressFn = std::function<void(const Progress&)>;

// Searches from a position of play: a started level (after StartLevel:
// settled, letters counted) or any position reached in a game. Only the
// board, the letters left, Carl's facing, carrying and container count; the
// moves already made do not. A position that is lost or has no Carl has no
// solution; a completed one is solved without a move. A stop requested on
// `stop` ends the search soon after with Outcome::Cancelled (Solved when
// the round being explored had already found a way with the fewest moves).
//
// The search goes best first: by the moves made plus the fewest that can
// still finish the level (MovesLeft.h), so it tries far fewer positions
// than going round by round, with as many moves. It holds a position once
// whichever way Carl faces (a turn is no move), by its fewest steps, so
// now and then its solution may take more turns than the fewest.
Result Solve(const Board& start, const PlayState& startPlay, const Limits& limits, const ProgressFn& progress = {},
             std::stop_token stop = {});

// The same answer found breadth first, round by round: every position
// fewer moves from the start than the solution is tried. How many that
// is measures how hard a level is to search (Progress::explored, which
// the level list ranks the levels by).
Result SolveBreadthFirst(const Board& start, const PlayState& startPlay, const Limits& limits,
                         const ProgressFn& progress = {}, std::stop_token stop = {});

}  // namespace sortwhirl::solver
