// The solver on small levels whose shortest solutions are known: each
// solution found must have the fewest moves, and must complete the level
// when played through the game's own key dispatch on the game's board.

#include <gtest/gtest.h>

#include <stop_token>

#include "core/solver/Solver.h"
#include "core/solver/StartPosition.h"
#include "rules_harness.h"

namespace sortwhirl::testing {
namespace {

solver::Result SolveRows(const Rows& rows, const solver::Limits& limits = {}) {
    Board board;
    DrawText(board, rows);
    const solver::StartPosition start = solver::StartLevelOf(board);
    return solver::Solve(start.board, start.play, limits);
}

// Plays the letters as the game (and sortwhirl-replay) would.
void ExpectReplayCompletes(const Rows& rows, const solver::Result& r) {
    Table t;
    t.Start(rows);
    t.Keys(r.letters);
    EXPECT_EQ(t.play.gameState, GameState::Completed) << r.letters;
    EXPECT_EQ(t.play.moves, r.moves) << r.letters;
    EXPECT_EQ(static_cast<int>(r.letters.size()), r.steps);
}

struct Solvable {
    std::string name;
    Rows rows;
    int moves;
    int steps;
};

std::ostream& operator<<(std::ostream& os, const Solvable& s) { return os << s.name; }

class ShortestSolution : public ::testing::TestWithParam<Solvable> {};

TEST_P(ShortestSolution, HasTheFewestMovesAndReplays) {
    const Solvable& s = GetParam();
    const solver::Result r = SolveRows(s.rows);
    ASSERT_EQ(r.outcome, solver::Outcome::Solved);
    EXPECT_EQ(r.moves, s.moves) << r.letters;
    EXPECT_EQ(r.steps, s.steps) << r.letters;
    ExpectReplayCompletes(s.rows, r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShortestSolution,
    ::testing::Values(Solvable{"Walk", {"@...$", "#####"}, 4, 4},
                      // The first "w" only turns Carl: a step, not a move.
                      Solvable{"WalkAfterTurning", {"$...@", "#####"}, 4, 5},
                      Solvable{"Climb", {"...$", "@.##", "####"}, 3, 3},
                      // Facing away from the step: turn and climb at once, not walk round to face it.
                      Solvable{"ClimbAfterTurning", {"$.....", "##@...", "######"}, 2, 3},
                      // The wall is two high: the box must be carried to its foot first.
                      Solvable{"LiftAndDropStaircase", {".....$", "....##", "@d..##", "######"}, 7, 7},
                      // The box is behind Carl: turned round, he lifts it at once.
                      Solvable{"LiftAfterTurning", {"$.....", "##....", "##..d@", "######"}, 7, 8},
                      // Lifted ahead, the box is put down behind him as the step up.
                      Solvable{"DropAfterTurning", {"$.....", "##....", "##.@d.", "######"}, 5, 6},
                      Solvable{"ElevatorRide", {"...h$", "...##", ".....", ".....", "@..h.", "#####"}, 4, 4},
                      // The reel rolls through the empty box into the deep pit, which Carl
                      // can then climb out of.
                      Solvable{"ReelThroughABox", {"@g.f.......$", "#######.####", "#######.####"}, 12, 12}),
    [](const ::testing::TestParamInfo<Solvable>& info) { return info.param.name; });

TEST(Solver, ALevelWithoutLettersIsSolvedWithoutMoves) {
    const solver::Result r = SolveRows({"@...", "####"});
    EXPECT_EQ(r.outcome, solver::Outcome::Solved);
    EXPECT_EQ(r.letters, "");
    EXPECT_EQ(r.moves, 0);
}

struct Unsolvable {
    std::string name;
    Rows rows;
};

std::ostream& operator<<(std::ostream& os, const Unsolvable& s) { return os << s.name; }

class NoSolution : public ::testing::TestWithParam<Unsolvable> {};

TEST_P(NoSolution, EveryPositionIsTried) {
    const solver::Result r = SolveRows(GetParam().rows);
    EXPECT_EQ(r.outcome, solver::Outcome::NoSolution);
    EXPECT_EQ(r.letters, "");
}

// Without their bomb the bomb levels are solvable: the bomb is what stops them.
TEST(Solver, TheBombLevelsAreSolvableWithoutTheBomb) {
    for (Rows rows : {Rows{"j###", "@..#", "c#.#", "$..#"}, Rows{"j...", "....", "$.@.", "####"}}) {
        rows[0][0] = '.';
        const solver::Result r = SolveRows(rows);
        EXPECT_EQ(r.outcome, solver::Outcome::Solved);
        ExpectReplayCompletes(rows, r);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NoSolution,
                         ::testing::Values(Unsolvable{"LetterSealedInWalls", {"..###", "@.#$#", "#####"}},
                                           // Carl's only way out breaks the false floor under him, and the bomb
                                           // on his head falls onto the letter.
                                           Unsolvable{"BombMustFallOnTheLetter", {"j###", "@..#", "c#.#", "$..#"}},
                                           // Settling at the start already drops the bomb on the letter.
                                           Unsolvable{"LostAtTheStart", {"j...", "....", "$.@.", "####"}},
                                           Unsolvable{"NoCarl", {"...$", "####"}}),
                         [](const ::testing::TestParamInfo<Unsolvable>& info) { return info.param.name; });

// A wide-open level with many boxes and elevators, and its letter out of
// reach: far too many positions for the limits, and no solution to end the
// search early. (Only a ride in the letter's column could reach its room,
// and no elevator can ever be put there, which a look at the board alone
// does not tell: the search runs.)
const Rows kBusyField = {"@d.d.d.d.d.d.d.d.d..", ".................###", "#hh..............#.$",
                         "####################"};

TEST(Solver, StopsAtTheStateLimit) {
    const solver::Result r = SolveRows(kBusyField, {200, 0});
    EXPECT_EQ(r.outcome, solver::Outcome::StateLimit);
    EXPECT_EQ(r.progress.held, 200u);
    EXPECT_EQ(r.maxStates, 200u);
}

TEST(Solver, StopsAtTheTimeLimit) {
    const solver::Result r = SolveRows(kBusyField, {0, 0.05});
    EXPECT_EQ(r.outcome, solver::Outcome::TimeLimit);
    EXPECT_LT(r.progress.seconds, 5.0);
}

// From the middle of a level: the position the game has reached, with
// Carl's facing and what he carries, not the level's start.
struct Midway {
    std::string name;
    Rows rows;
    std::string played;  // letters played before the search
    int moves;           // fewest moves from there
    int steps;
};

std::ostream& operator<<(std::ostream& os, const Midway& m) { return os << m.name; }

class FromThePositionReached : public ::testing::TestWithParam<Midway> {};

TEST_P(FromThePositionReached, FinishesTheLevelFromThere) {
    const Midway& m = GetParam();
    Table t;
    t.Start(m.rows);
    t.Keys(m.played);
    ASSERT_EQ(t.play.gameState, GameState::Playing);
    const int movesBefore = t.play.moves;
    const solver::Result r = solver::Solve(t.board, t.play, {});
    ASSERT_EQ(r.outcome, solver::Outcome::Solved);
    EXPECT_EQ(r.moves, m.moves) << r.letters;
    EXPECT_EQ(r.steps, m.steps) << r.letters;
    t.Keys(r.letters);
    EXPECT_EQ(t.play.gameState, GameState::Completed) << r.letters;
    EXPECT_EQ(t.play.moves - movesBefore, r.moves) << r.letters;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FromThePositionReached,
    ::testing::Values(Midway{"HalfWayAlong", {"@...$", "#####"}, "ee", 2, 2},
                      // Already turned west: no turn is left to make.
                      Midway{"AlreadyTurned", {"$...@", "#####"}, "w", 4, 4},
                      // Turned away from the letter: the turn back is a step, not a move.
                      Midway{"TurnedAway", {"@...$", "#####"}, "ew", 3, 4},
                      // Carrying the box: it only has to be put down at the wall's foot.
                      Midway{"CarryingTheBox", {".....$", "....##", "@d..##", "######"}, "x", 6, 6}),
    [](const ::testing::TestParamInfo<Midway>& info) { return info.param.name; });

TEST(Solver, ALostPositionHasNoSolution) {
    Table t;
    t.Start({"j###", "@..#", "c#.#", "$..#"});
    t.Keys("e");  // the false floor gives way and the bomb falls on the letter
    ASSERT_EQ(t.play.gameState, GameState::Lost);
    EXPECT_EQ(solver::Solve(t.board, t.play, {}).outcome, solver::Outcome::NoSolution);
}

TEST(Solver, StopsWhenAskedTo) {
    Board board;
    DrawText(board, kBusyField);
    const solver::StartPosition start = solver::StartLevelOf(board);
    {
        std::stop_source stop;
        stop.request_stop();
        const solver::Result r = solver::Solve(start.board, start.play, {}, {}, stop.get_token());
        EXPECT_EQ(r.outcome, solver::Outcome::Cancelled);
        EXPECT_EQ(r.progress.explored, 0u);
    }
    {
        // Asked from the progress report, as a window's Escape would be.
        std::stop_source stop;
        int reports = 0;
        const solver::Result r = solver::Solve(
            start.board, start.play, {},
            [&](const solver::Progress& p) {
                ++reports;
                EXPECT_GT(p.explored, 0u);
                stop.request_stop();
            },
            stop.get_token());
        EXPECT_EQ(r.outcome, solver::Outcome::Cancelled);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(r.letters, "");
    }
}

TEST(Solver, TheMemoryBudgetBoundsTheDefaultLimit) {
    EXPECT_EQ(solver::DefaultMaxStates(104, 0), solver::DefaultMaxStates(104));
    EXPECT_LT(solver::DefaultMaxStates(104, solver::kInteractiveLimits.memoryBudget), solver::DefaultMaxStates(104));
    EXPECT_GT(solver::DefaultMaxStates(104, solver::kInteractiveLimits.memoryBudget), 1'000'000u);
    const solver::Result r = SolveRows(kBusyField, {0, 0, 64 * 1024});
    EXPECT_EQ(r.outcome, solver::Outcome::StateLimit);
    EXPECT_GT(r.maxStates, 0u);
    // Every held position costs its key and its record, over 40 bytes here.
    EXPECT_LT(r.maxStates, 64u * 1024 / 40);
    EXPECT_EQ(r.progress.held, r.maxStates);
}

TEST(Solver, DefaultLimitFitsTheMemoryBudget) {
    for (std::size_t keyBytes : {16u, 104u, 176u}) {
        const std::uint64_t n = solver::DefaultMaxStates(keyBytes);
        EXPECT_GT(n, 1'000'000u);
        EXPECT_LT(n * (keyBytes + 8 + 11), 2ull * 1024 * 1024 * 1024);
    }
}

}  // namespace
}  // namespace sortwhirl::testing
