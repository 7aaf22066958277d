// The guided search gives the breadth-first answer: the same fewest moves
// and steps, and its first letter (the game's tip) starts a shortest way.
// A letter walled in for good is told at once, before any search.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/rules/TileKinds.h"
#include "core/solver/MovesLeft.h"
#include "core/solver/Reach.h"
#include "core/solver/Solver.h"
#include "core/solver/StartPosition.h"
#include "rules_harness.h"
#include "support/PlayLetters.h"

namespace sortwhirl::testing {
namespace {

const std::filesystem::path kPackDir = std::filesystem::path(SORTWHIRL_DATA_DIR) / "GamePack01";

Board PackLevel(int n) {
    Board board;
    LevelHeader header;
    EXPECT_TRUE(ReadLevelFile(kPackDir / LevelFileNameFor(kLevelPrefix, n, kLevelExtension), header, board));
    return board;
}

// The first letter of `guided` (with the move after it when it only turns)
// leaves a way exactly one move shorter than `plain`.
void ExpectFirstMoveOfAShortestWay(const Board& board, const PlayState& play, const solver::Result& guided,
                                   const solver::Result& plain, const std::string& where);

// The guided answer against the breadth-first one from the same position,
// and the tip leaves a way exactly that much shorter; the same for the
// search a tip makes, which need not find the fewest steps.
void ExpectShortestTip(const Board& board, const PlayState& play, const std::string& where) {
    const solver::Result guided = solver::Solve(board, play, {});
    const solver::Result plain = solver::SolveBreadthFirst(board, play, {});
    ASSERT_EQ(guided.outcome, plain.outcome) << where;
    if (plain.outcome != solver::Outcome::Solved) return;
    EXPECT_EQ(guided.moves, plain.moves) << where;
    EXPECT_EQ(guided.steps, plain.steps) << where;
    EXPECT_LE(guided.progress.explored, plain.progress.explored) << where;
    ExpectFirstMoveOfAShortestWay(board, play, guided, plain, where);

    const solver::Result tip = solver::Solve(board, play, {0, 0, 0, false});
    ASSERT_EQ(tip.outcome, solver::Outcome::Solved) << where << " (tip)";
    EXPECT_EQ(tip.moves, plain.moves) << where << " (tip)";
    EXPECT_GE(tip.steps, plain.steps) << where << " (tip)";
    ExpectFirstMoveOfAShortestWay(board, play, tip, plain, where + " (tip)");
}

void ExpectFirstMoveOfAShortestWay(const Board& board, const PlayState& play, const solver::Result& guided,
                                   const solver::Result& plain, const std::string& where) {
    if (guided.letters.empty()) return;
    {
        // The whole way, played, completes the level in its moves.
        Board end = board;
        PlayState endPlay = play;
        EXPECT_EQ(PlayLetters(end, endPlay, guided.letters), guided.moves) << where;
        EXPECT_EQ(endPlay.gameState, GameState::Completed) << where;
    }
    Board after = board;
    PlayState afterPlay = play;
    std::string tip = guided.letters.substr(0, 1);
    if (PlayLetters(after, afterPlay, tip) == 0 && guided.letters.size() > 1) tip += guided.letters[1];
    after = board;
    afterPlay = play;
    const int moved = PlayLetters(after, afterPlay, tip);
    EXPECT_EQ(moved, 1) << where << " tip " << tip;
    if (afterPlay.gameState == GameState::Completed) {
        EXPECT_EQ(plain.moves, 1) << where;
        return;
    }
    afterPlay.moves = 0;
    const solver::Result rest = solver::SolveBreadthFirst(after, afterPlay, {});
    ASSERT_EQ(rest.outcome, solver::Outcome::Solved) << where << " tip " << tip;
    EXPECT_EQ(rest.moves, plain.moves - 1) << where << " tip " << tip;
}

// Shipped levels the breadth-first search answers quickly, from their start
// and from positions some random keys away (a fixed seed); levels 25 to 44
// set off bombs on the way.
TEST(GuidedSearch, TipsAreFirstMovesOfShortestWaysOnShippedLevels) {
    std::mt19937 random(24);
    const char letters[4] = {'e', 'w', 'n', 'x'};
    for (const int n : {1, 4, 9, 12, 15, 17, 20, 22, 25, 26, 28, 30, 32, 33, 35, 38, 44}) {
        const solver::StartPosition start = solver::StartLevelOf(PackLevel(n));
        ExpectShortestTip(start.board, start.play, "level " + std::to_string(n));
        for (int k = 0; k < 4; ++k) {
            Board board = start.board;
            PlayState play = start.play;
            std::string keys;
            for (int i = 0; i < 12; ++i) keys += letters[random() % 4];
            PlayLetters(board, play, keys);
            if (play.gameState != GameState::Playing) continue;
            play.moves = 0;
            ExpectShortestTip(board, play, "level " + std::to_string(n) + " after " + keys);
        }
    }
}

TEST(GuidedSearch, TheColumnWalkCountsEveryColumnStillToWalkInto) {
    struct Case {
        int carl, first, last;
        bool onLetter;
        int steps;
    };
    for (const Case& c : {Case{5, 0, -1, false, 0},  // no letter
                          Case{2, 6, 9, false, 7}, Case{12, 6, 9, false, 6},
                          // Between the ends: to the nearer end first.
                          Case{7, 6, 9, false, 4}, Case{8, 6, 9, false, 4},
                          // Standing in the only letter column: out and back in.
                          Case{4, 4, 4, true, 2},
                          // At one end on a letter: out and back then along, or along and back.
                          Case{4, 4, 5, true, 2}, Case{4, 4, 9, true, 7}})
        EXPECT_EQ(solver::ColumnWalk(c.carl, c.first, c.last, c.onLetter), c.steps)
            << c.carl << " " << c.first << ".." << c.last;
}

// Moves that leave Carl in his column, which a letter in a pit still needs:
// told from the board, and never more than the search finds.
struct InPlaceCase {
    std::string name;
    Rows rows;
    std::string keys;  // played from the start first
    int moves;         // MovesLeftGuess::kNever for a letter out of reach for good
    Rows under = {};   // the containers below, as DrawText takes them
};

std::ostream& operator<<(std::ostream& os, const InPlaceCase& c) { return os << c.name; }

class InPlaceMoves : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceMoves, AreCountedForALetterWhoseSidesAreBlocked) {
    const InPlaceCase& c = GetParam();
    Board level;
    DrawText(level, c.rows, c.under);
    solver::StartPosition start = solver::StartLevelOf(level);
    PlayLetters(start.board, start.play, c.keys);
    start.play.moves = 0;
    const solver::MovesLeftGuess guess(start.board);
    const int inPlace = guess.InPlace(start.board, start.play);
    EXPECT_EQ(inPlace, c.moves);
    // Never more than the moves the level still takes.
    const solver::Result plain = solver::SolveBreadthFirst(start.board, start.play, {});
    if (plain.outcome == solver::Outcome::Solved) {
        EXPECT_LE(guess.Moves(guess.Columns(start.board), start.board, start.play), plain.moves);
    }
    if (c.moves == solver::MovesLeftGuess::kNever) {
        const solver::Result r = solver::Solve(start.board, start.play, {});
        EXPECT_EQ(r.outcome, solver::Outcome::NoSolution);
        EXPECT_EQ(r.progress.explored, 0u);
    }
    ExpectShortestTip(start.board, start.play, c.name);
}

constexpr int kNever = solver::MovesLeftGuess::kNever;

INSTANTIATE_TEST_SUITE_P(
    Boards, InPlaceMoves,
    ::testing::Values(InPlaceCase{"OpenSide", {"@...$#", "######"}, "", 0},
                      // A box is lifted away: one move where Carl stands.
                      InPlaceCase{"BoxBeside", {"@..d$#", "######"}, "", 1},
                      InPlaceCase{"BoxAtTheEdge", {"$d..@", "#####"}, "", 1},
                      // A reel beside a letter never rolls away, and with no bomb
                      // left neither it nor the wall ever goes.
                      InPlaceCase{"ReelAndWallWithoutBombs", {"@..g$#", "######"}, "", kNever},
                      // A bomb lifted and dropped on the reel opens the way.
                      InPlaceCase{"ReelAndABomb", {"@j.g$#", "######"}, "", 2},
                      InPlaceCase{"ReelAndACarriedBomb", {"@j.g$#", "######"}, "x", 1},
                      // Carrying anything else, Carl puts it down first.
                      InPlaceCase{"ReelAndABombCarryingABox", {"@dj.g$#", "#######"}, "x", 3},
                      InPlaceCase{"BoxBesideCarryingABox", {"@d..d$#", "#######"}, "x", 2},
                      // A bomb beside the letter a reel can set off, whatever Carl carries.
                      InPlaceCase{"BombBesideCarryingABox", {"@d.j$#", "######"}, "x", 1},
                      // The bomb Carl carries while he stands on the side wall is
                      // his to drop, not one that may fall onto the wall.
                      InPlaceCase{"CarryingABombOnTheSideWall", {".....@j", "####$##"}, "x", 1},
                      // Carl walks into an empty box; a reel in one rolls out of it.
                      InPlaceCase{"EmptyBoxBeside", {"@..f$#", "######"}, "", 0},
                      InPlaceCase{"ReelInABoxBeside", {"@..g$#", "######"}, "", 0, {"...f..", "......"}},
                      InPlaceCase{"BombOnTheReel", {"...j", "@..g$#", "######"}, "", 1},
                      // A bomb resting on a wall above stays; one resting on
                      // something that may move could fall onto the side cell.
                      InPlaceCase{"BombOnAWallAbove", {"j..j", "#..#", "@..g$#", "######"}, "", 2},
                      InPlaceCase{"BombOnABoxAbove", {"j..j", "#..d", "@..g$#", "######"}, "", 0},
                      // Many bombs on the board: only those above the side cell count.
                      InPlaceCase{"ManyBombsOneOnABoxAbove",
                                  {"..........jjjjjjjjjj", "j..j......##########", "#..d", "@..g$#", "######"},
                                  "",
                                  0},
                      InPlaceCase{"ManyBombsOneOnAWallAbove",
                                  {"..........jjjjjjjjjj", "j..j......##########", "#..#", "@..g$#", "######"},
                                  "",
                                  2},
                      // A letter resting on a box may still fall.
                      InPlaceCase{"LetterOnABox", {"j.....", "@..g$#", "####d#", "######"}, "", 0}),
    [](const ::testing::TestParamInfo<InPlaceCase>& info) { return info.param.name; });

struct Reachable {
    std::string name;
    Rows rows;
    bool outOfReach;
};

std::ostream& operator<<(std::ostream& os, const Reachable& r) { return os << r.name; }

class LetterReach : public ::testing::TestWithParam<Reachable> {};

TEST_P(LetterReach, IsToldFromTheBoardAlone) {
    Board board;
    DrawText(board, GetParam().rows);
    EXPECT_EQ(solver::LetterOutOfReach(board), GetParam().outOfReach);
    if (GetParam().outOfReach) {
        const solver::StartPosition start = solver::StartLevelOf(board);
        const solver::Result r = solver::Solve(start.board, start.play, {});
        EXPECT_EQ(r.outcome, solver::Outcome::NoSolution);
        EXPECT_EQ(r.progress.explored, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LetterReach,
    ::testing::Values(Reachable{"OnTheFloor", {"@..$", "####"}, false},
                      Reachable{"SealedInWalls", {"..###", "@.#$#", "#####"}, true},
                      // Boxes, reels and false floors can all be moved or broken.
                      Reachable{"BehindObjects", {"..d..", "@.g$.", "##c##"}, false},
                      // The letter can fall through the open cells below it.
                      Reachable{"FallsBesideCarl", {"#$#..", "#.#..", "#..@.", "#####"}, false},
                      // An elevator ride passes the wall, into the letter's room.
                      Reachable{"ElevatorsPassWalls", {"...h$", "#####", ".....", "@..h.", "#####"}, false},
                      // A bomb under an open cell can open a wall beside the letter.
                      Reachable{"OneBombOneWall", {"j....", "@....", "####$", "#####"}, false},
                      // Both side walls stand under another wall: two bombs each.
                      Reachable{"WallTooThickForTheBomb", {"j....", "@.###", "###$#", "#####"}, true},
                      // The wall under the letter stays, whatever the bombs.
                      Reachable{"RestingOnAWall", {"j.###", "@.#$#", "..###", ".....", "#####"}, true},
                      Reachable{"NoCarl", {"...$", "####"}, true}),
    [](const ::testing::TestParamInfo<Reachable>& info) { return info.param.name; });

// Every shipped level with one more letter walled in where it has room:
// walls three cells wide and deeper than its bombs can open, the letter
// inside on the wall below it. The check says "no solution" at once.
TEST(GuidedSearch, AShippedLevelWithALetterWalledInIsDecidedAtOnce) {
    for (int n = 1; n <= 61; ++n) {
        Board level = PackLevel(n);
        const auto& codes = level.Codes();
        const int bombs = static_cast<int>(std::count(codes.begin(), codes.end(), code::Bomb));
        const int height = bombs + 4;
        bool placed = false;
        for (int top = 1; top + height - 1 <= kRows && !placed; ++top)
            for (int left = 1; left + 2 <= kCols && !placed; ++left) {
                bool free = true;
                for (int r = top; r < top + height; ++r)
                    for (int c = left; c < left + 3; ++c)
                        free = free && (level.Code(r, c) == code::Open || level.Code(r, c) == code::Wall) &&
                               level.Under(r, c) == 0 && !(r == top && top > 1 && IsMovable(level.Code(r - 1, c)));
                if (!free) continue;
                for (int r = top; r < top + height; ++r)
                    for (int c = left; c < left + 3; ++c) level.SetCell(r, c, code::Wall, 0);
                level.SetCell(top + height - 2, left + 1, code::Letter, 0);
                placed = true;
            }
        ASSERT_TRUE(placed) << "level " << n;
        const solver::StartPosition start = solver::StartLevelOf(level);
        EXPECT_TRUE(solver::LetterOutOfReach(start.board)) << "level " << n;
        const solver::Result r = solver::Solve(start.board, start.play, solver::kInteractiveLimits);
        EXPECT_EQ(r.outcome, solver::Outcome::NoSolution) << "level " << n;
        EXPECT_EQ(r.progress.explored, 0u) << "level " << n;
        // The shipped level itself has every letter within reach.
        EXPECT_FALSE(solver::LetterOutOfReach(solver::StartLevelOf(PackLevel(n)).board)) << "level " << n;
    }
}

}  // namespace
}  // namespace sortwhirl::testing
