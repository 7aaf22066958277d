#pragma once
// The solver: the fewest moves that complete a level, found by playing the
// game's own move cycle headless from the level's starting position.
//
// Moves are counted as the game counts them: a key that only turns Carl is a
// step of the solution but no move. The search goes breadth first by moves;
// each step of it is a move letter, optionally after a turn, so every
// position of one round lies exactly one move further than the round before.
// Among the solutions with the fewest moves it keeps one with the fewest
// steps. A lost position (a letter blown up) or one without Carl leads
// nowhere; a completed one is the goal.

#include <cstdint>
#include <functional>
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
};

enum class Outcome {
    Solved,       // letters holds a solution with the fewest moves
    NoSolution,   // every position reachable was tried
    StateLimit,   // maxStates positions were held before a solution was found
    TimeLimit,    // the time ran out first
    Unencodable,  // a position fell outside the layout worked out at the start
};

struct Progress {
    std::uint64_t explored = 0;  // positions whose moves have been tried
    std::uint64_t held = 0;      // distinct positions reached
    int depth = 0;               // moves of the round being explored
    double seconds = 0;
};

struct Result {
    Outcome outcome = Outcome::NoSolution;
    std::string letters;  // the solution: move letters, turns included
    int moves = 0;        // the moves the game counts for it
    int steps = 0;        // its letters
    Progress progress;    // at the end of the search
    std::uint64_t maxStates = 0;  // the limit that applied
    double StatesPerSecond() const {
        return progress.seconds > 0 ? double(progress.explored) / progress.seconds : 0;
    }
};

// Positions held at most by default for keys of the level's size.
std::uint64_t DefaultMaxStates(std::size_t keyBytes);

// Called now and then while the search runs (about every 0.1 s).
using ProgressFn = std::function<void(const Progress&)>;

// Searches from a started level (after StartLevel: settled, letters counted).
Result Solve(const Board& start, const PlayState& startPlay, const Limits& limits, const ProgressFn& progress = {});

}  // namespace sortwhirl::solver
