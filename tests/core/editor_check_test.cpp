// The editor's check after a save: the words for each answer, the solution
// kept beside the level, a newer check cancelling an older one.

#include <gtest/gtest.h>

#include "core/editor/LevelCheck.h"
#include "core/levels/RecordingFile.h"
#include "core/levels/TextFile.h"
#include "levels_temp_folder.h"
#include "support/BoardLetters.h"

namespace sortwhirl::editor {
namespace {

using sortwhirl::testing::ReadBytes;
using sortwhirl::testing::TempFolder;

// Holds the search back until the test answers for it.
class WaitingRunner : public solver::SearchRunner {
public:
    void Start(const Board&, const PlayState&, const solver::Limits& l, solver::SearchCallbacks c) override {
        ++starts;
        limits = l;
        callbacks = std::move(c);
    }
    void Cancel() override { ++cancels; }
    void Answer(solver::Outcome outcome, std::string letters = "", int moves = 0) {
        solver::Result r;
        r.outcome = outcome;
        r.letters = std::move(letters);
        r.moves = moves;
        callbacks.answer(r);
    }
    solver::SearchCallbacks callbacks;
    solver::Limits limits;
    int starts = 0, cancels = 0;
};

// A saved level: row 14 as given in the board letters ('@' Carl, '$' a
// letter, else tile codes) on a floor of walls.
LevelContent Saved(const std::string& row14, const std::string& title = "Stairs") {
    LevelContent c;
    c.title = title;
    c.under = std::string(kCells, ' ');
    c.tiles = std::string(kCells, code::Open);
    for (int col = 0; col < kCols; ++col) c.tiles[14 * kCols + col] = code::Wall;
    for (std::size_t col = 0; col < row14.size(); ++col)
        c.tiles[13 * kCols + col] = testing::CodeOfBoardLetter(row14[col]);
    return c;
}

TEST(LevelCheckText, OneLineForEachAnswer) {
    struct Case {
        solver::Outcome outcome;
        int moves;
        const char* text;
        double seconds = 0;
    };
    // Which limit stopped an undecided check is said: the memory can run out
    // well before the ten seconds.
    for (const Case& c : {Case{solver::Outcome::Solved, 18, "Solvable in 18 moves"},
                          Case{solver::Outcome::Solved, 1, "Solvable in 1 move"},
                          Case{solver::Outcome::NoSolution, 0, "No solution: Carl cannot collect every letter"},
                          Case{solver::Outcome::TimeLimit, 0, "Not decided within 10 s", 10.02},
                          Case{solver::Outcome::StateLimit, 0, "Not decided: out of memory after 8 s", 7.6},
                          Case{solver::Outcome::Unencodable, 0, "Not decided: the level is too large for the check"},
                          Case{solver::Outcome::Cancelled, 0, ""}}) {
        solver::Result r;
        r.outcome = c.outcome;
        r.moves = c.moves;
        r.progress.seconds = c.seconds;
        EXPECT_EQ(CheckText(r), c.text);
    }
}

TEST(LevelCheck, TheSolutionLiesInSolutionsBesideTheLevel) {
    EXPECT_EQ(SolutionFileFor("/levels/GamePack01", 7),
              std::filesystem::path("/levels/GamePack01/solutions/Duze0007.rec"));
}

TEST(LevelCheck, TheEditorsSolutionGoesToThePlayersFolderOnly) {
    TempFolder shipped, player;
    const GameFolders folders{shipped.path(), player.path()};
    EXPECT_EQ(SolutionFileFor(folders, "MyPack", 7), player / "MyPack" / "solutions" / "Duze0007.rec");
    EXPECT_TRUE(std::filesystem::is_empty(shipped.path()));
    for (const char* unsafe : {"../outside", "/etc", ""})
        EXPECT_EQ(SolutionFileFor(folders, unsafe, 7), std::filesystem::path()) << unsafe;
}

class LevelCheckTest : public ::testing::Test {
protected:
    std::filesystem::path SolutionFile() const { return SolutionFileFor(folder.path(), 3); }
    TempFolder folder;
    int changes = 0;
};

TEST_F(LevelCheckTest, ASolvableLevelGetsItsMovesAndItsSolutionKept) {
    solver::SearchAtOnce atOnce;
    LevelCheck check(atOnce, [&] { ++changes; });
    EXPECT_EQ(check.Text(), "");
    check.Start(Saved("b@a$a$"), SolutionFile());
    EXPECT_EQ(check.Text(), "Solvable in 4 moves");
    EXPECT_FALSE(check.Running());
    EXPECT_EQ(changes, 2);  // checking, then the answer
    EXPECT_EQ(ReadBytes(SolutionFile()), "Stairs\r\neeee\r\n");
    // A later save of a changed level replaces the solution.
    check.Start(Saved("b@aa$", "Shorter"), SolutionFile());
    EXPECT_EQ(check.Text(), "Solvable in 3 moves");
    EXPECT_EQ(ReadBytes(SolutionFile()), "Shorter\r\neee\r\n");
}

TEST_F(LevelCheckTest, NoSolutionAndNotDecidedKeepNoSolutionFile) {
    solver::SearchAtOnce atOnce;
    LevelCheck check(atOnce);
    check.Start(Saved("b@abb$b"), SolutionFile());
    EXPECT_EQ(check.Text(), "No solution: Carl cannot collect every letter");
    WaitingRunner runner;
    LevelCheck waiting(runner);
    waiting.Start(Saved("b@a$a$"), SolutionFile());
    EXPECT_EQ(runner.limits.timeLimit, 10.0);
    EXPECT_EQ(waiting.Text(), kCheckRunning);
    EXPECT_TRUE(waiting.Running());
    runner.Answer(solver::Outcome::TimeLimit);
    EXPECT_EQ(waiting.Text(), "Not decided within 10 s");
    EXPECT_FALSE(std::filesystem::exists(SolutionFile()));
}

// A level saved again with a change: the solution of the earlier save goes
// at once when it does not solve the level as now written, whatever the new
// check then answers (or if it never does); one that still solves it stays.
TEST_F(LevelCheckTest, ASolutionThatNoLongerFitsGoesWhenTheLevelIsSavedAgain) {
    struct Case {
        const char* what;
        const char* row14;  // the level saved again
        solver::Outcome answer;
        bool kept;
    };
    for (const Case& c : {Case{"unsolvable now", "b@abb$b", solver::Outcome::NoSolution, false},
                          Case{"undecided", "b@a$a$a$", solver::Outcome::TimeLimit, false},
                          Case{"check cancelled", "b@aa$a$", solver::Outcome::Cancelled, false},
                          Case{"still solves it", "b@a$a$b", solver::Outcome::TimeLimit, true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(SolutionFile().parent_path());
        ASSERT_TRUE(WriteRecordingFile(SolutionFile(), {"Stairs", "eeee"}));
        WaitingRunner runner;
        LevelCheck check(runner);
        check.Start(Saved(c.row14), SolutionFile());
        EXPECT_EQ(std::filesystem::exists(SolutionFile()), c.kept);
        if (c.answer == solver::Outcome::Cancelled) check.Cancel();
        else runner.Answer(c.answer);
        EXPECT_EQ(std::filesystem::exists(SolutionFile()), c.kept);
    }
}

TEST_F(LevelCheckTest, ANewerSaveCancelsTheOlderCheckAndSoDoesClosing) {
    WaitingRunner runner;
    {
        LevelCheck check(runner, [&] { ++changes; });
        check.Start(Saved("b@a$a$"), SolutionFile());
        check.Start(Saved("b@a$a$"), SolutionFile());
        EXPECT_EQ(runner.starts, 2);
        EXPECT_EQ(runner.cancels, 1);
        changes = 0;
    }
    EXPECT_EQ(runner.cancels, 2);
    EXPECT_EQ(changes, 0);  // closing tells nobody
}

TEST_F(LevelCheckTest, ASolutionThatCannotBeWrittenIsSaid) {
    // A file stands where the solutions folder should be.
    ASSERT_TRUE(WriteTextLinesAtomically(folder.path() / "solutions", {"in the way"}));
    solver::SearchAtOnce atOnce;
    LevelCheck check(atOnce);
    check.Start(Saved("b@a$a$"), SolutionFile());
    EXPECT_EQ(check.Text(), std::string("Solvable in 4 moves") + kSolutionNotStored);
    EXPECT_EQ(ReadBytes(folder.path() / "solutions"), "in the way\r\n");
}

TEST_F(LevelCheckTest, ANewBoardTakesTheAnswerAndItsSolutionAway) {
    solver::SearchAtOnce atOnce;
    LevelCheck check(atOnce, [&] { ++changes; });
    const LevelContent saved = Saved("b@a$a$");
    check.Start(saved, SolutionFile());
    EXPECT_EQ(check.Solution(), "eeee");
    EXPECT_TRUE(check.Checked(saved.tiles, saved.under));
    EXPECT_FALSE(check.Checked(Saved("b@aa$").tiles, saved.under));  // another field
    changes = 0;
    check.Clear();  // New or Load replaced the board
    EXPECT_EQ(check.Text(), "");
    EXPECT_EQ(check.Solution(), "");
    EXPECT_FALSE(check.Checked(saved.tiles, saved.under));
    EXPECT_EQ(changes, 1);
    // A check still running when the board goes is stopped.
    WaitingRunner runner;
    LevelCheck waiting(runner);
    waiting.Start(saved, SolutionFile());
    waiting.Clear();
    EXPECT_EQ(runner.cancels, 1);
    EXPECT_FALSE(waiting.Running());
    EXPECT_EQ(waiting.Text(), "");
}

}  // namespace
}  // namespace sortwhirl::editor
