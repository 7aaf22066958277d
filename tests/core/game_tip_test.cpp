// T for a tip: the first keystroke of the shortest way to finish the level
// from where Carl stands, the rest kept while the player follows it, and
// what the player is told when there is no way or none was found in time.
// Searches run at once here, or wait for the test where it plays the
// worker thread.

#include <optional>

#include "core/game/Tip.h"
#include "core/solver/StartPosition.h"
#include "game_fixture.h"
#include "rules_board_text.h"

namespace sortwhirl::testing {
namespace {

// Runs every search at once, counting them.
class CountingRunner : public solver::SearchRunner {
public:
    void Start(const Board& board, const PlayState& play, const solver::Limits& limits,
               solver::SearchCallbacks callbacks) override {
        ++starts;
        atOnce.Start(board, play, limits, std::move(callbacks));
    }
    void Cancel() override { ++cancels; }
    solver::SearchAtOnce atOnce;
    int starts = 0, cancels = 0;
};

// Holds the search back until the test answers for it, as a worker thread
// would.
class WaitingRunner : public solver::SearchRunner {
public:
    void Start(const Board&, const PlayState&, const solver::Limits&, solver::SearchCallbacks c) override {
        ++starts;
        callbacks = std::move(c);
    }
    void Cancel() override { ++cancels; }
    void Answer(solver::Outcome outcome, std::string letters = "") {
        solver::Result r;
        r.outcome = outcome;
        r.letters = std::move(letters);
        callbacks.answer(r);
    }
    solver::SearchCallbacks callbacks;
    int starts = 0, cancels = 0;
};

class TipTest : public GameTest {
protected:
    GameSession& OpenWith(solver::SearchRunner& runner) {
        session.reset();
        session = std::make_unique<GameSession>(port, dialogs, settings, board, false);
        session->SetSearchRunner(runner);
        session->Start();
        return *session;
    }
    int CarlCol() const { return board.carlCol; }
    int Moves() const { return session->Play().moves; }

    // Row 14: a wall, Carl, two letters to his right: "eeee" finishes it.
    const TestLevel walk_ = TestLevel();
};

TEST_F(TipTest, FromTheStartEachTPlaysOneKeystrokeUntilTheNextLevelOpens) {
    WriteLevel(1, walk_);
    WriteLevel(2, TestLevel().Title("Second"));
    CountingRunner runner;
    OpenWith(runner);
    Type("t");
    EXPECT_EQ(CarlCol(), 3);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(session->TipLetters(), "eee");
    EXPECT_FALSE(session->Thinking());
    EXPECT_EQ(session->UndoSteps(), 1);
    Type("T");  // either case
    Type("t");
    EXPECT_EQ(Moves(), 3);
    EXPECT_EQ(session->Header().LevelNumber, 1);
    Type("t");
    EXPECT_EQ(port.messageWindows.size(), 1u);  // the congratulation
    EXPECT_EQ(session->Header().LevelNumber, 2);
    EXPECT_EQ(session->TipLetters(), "");
    EXPECT_EQ(runner.starts, 1);  // one search for the whole level
    EXPECT_TRUE(port.messageBoxes.empty());
}

// The level's stored solution answers T without a search while Carl stands
// on its way; off it, or when it does not finish this level (another
// level's, or a level changed since), the search answers.
TEST_F(TipTest, TheStoredSolutionAnswersOnItsWay) {
    struct Case {
        const char* name;
        std::string title, stored;
        std::vector<GameKey> before;  // keys pressed before T
        int searches;
        std::string rest;  // the tip's letters left after T
    };
    const std::string title = walk_.title;
    for (const Case& c :
         {Case{"AtTheStart", title, "eeee", {}, 0, "eee"},
          Case{"AlongTheWay", title, "eeee", {GameKey::Right, GameKey::Right}, 0, "e"},
          Case{"OffTheWay", title, "eeee", {GameKey::Left}, 1, "eeee"}, Case{"NotFinishing", title, "ee", {}, 1, "eee"},
          Case{"OtherTitle", "Another level", "eeee", {}, 1, "eee"}}) {
        WriteLevel(1, walk_);
        std::filesystem::create_directories(program / "GamePack01" / "solutions");
        ASSERT_TRUE(
            WriteTextLinesAtomically(program / "GamePack01" / "solutions" / "Duze0001.rec", {c.title, c.stored}));
        CountingRunner runner;
        OpenWith(runner);
        for (const GameKey k : c.before) session->KeyDown(k);
        Type("t");
        EXPECT_EQ(runner.starts, c.searches) << c.name;
        EXPECT_EQ(session->TipLetters(), c.rest) << c.name;
    }
}

TEST(StoredWay, IsTheRestFromWhereItPassesThePosition) {
    Board level;
    DrawText(level, {"@..$", "####"});
    const solver::StartPosition start = solver::StartLevelOf(level);
    const std::string atStart = TipPosition(start.board, start.play);
    EXPECT_EQ(StoredWayFrom(level, "eee", atStart), "eee");
    EXPECT_EQ(StoredWayFrom(level, "eee", atStart + "x"), std::nullopt);
    EXPECT_EQ(StoredWayFrom(level, "ee", atStart), std::nullopt);  // does not finish
    // Turned away and back: from the start the shortest rest.
    EXPECT_EQ(StoredWayFrom(level, "weeee", atStart), "eee");
}

TEST_F(TipTest, FromTheMiddleTheWayStartsWhereCarlStands) {
    WriteLevel(1, walk_);
    Open();
    Keys({GameKey::Right});
    Type("t");
    EXPECT_EQ(CarlCol(), 4);
    EXPECT_EQ(Moves(), 2);
    EXPECT_EQ(session->TipLetters(), "ee");
    // Turned away from the letters: the tip turns Carl back first.
    Keys({GameKey::Left});
    EXPECT_EQ(session->TipLetters(), "");
    Type("t");
    EXPECT_EQ(session->Play().facing, Facing::East);
    EXPECT_EQ(Moves(), 2);  // a turn is no move
    EXPECT_EQ(session->TipLetters(), "ee");
}

TEST_F(TipTest, FollowingTheWayKeepsItAndAnythingElseDropsIt) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool kept;
    };
    const std::vector<Case> cases{
        {"the same key typed", [this] { Keys({GameKey::Right}); }, true},
        {"a key that changes nothing", [this] { Keys({GameKey::Down}); }, true},
        {"another move", [this] { Keys({GameKey::Left}); }, false},
        {"undo", [this] { Type("u"); }, false},
        {"restart", [this] { Type("b"); }, false},
        {"restore", [this] { Type("sr"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLevel(1, walk_);
        CountingRunner runner;
        OpenWith(runner);
        Type("t");
        ASSERT_EQ(session->TipLetters(), "eee");
        c.act();
        EXPECT_EQ(session->TipLetters().empty(), !c.kept);
        Type("t");
        EXPECT_EQ(runner.starts, c.kept ? 1 : 2);
    }
}

TEST_F(TipTest, TheKeystrokeIsRecordedAndUndoable) {
    WriteLevel(1, walk_);
    WriteLevel(2);
    Open();
    Type("c");
    Type("tt");
    EXPECT_EQ(session->Recording().keys, "ee");
    Type("u");
    EXPECT_EQ(CarlCol(), 3);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(session->Recording().keys, "e");
    Type("ttt");
    EXPECT_EQ(ReadBytes(LevelPath(1, kRecordingExtension)), "Stairs\r\neeee\r\n");
}

TEST_F(TipTest, NoWayToFinishIsSaid) {
    // The letter stands between two walls: Carl can only stand on it.
    WriteLevel(1, TestLevel().Row("b@abb$b"));
    Open();
    Type("t");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoWayToFinish});
    EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(Moves(), 0);
    EXPECT_FALSE(session->Thinking());
    EXPECT_EQ(session->View().tipLabel, "");
}

TEST_F(TipTest, ALostLevelGetsTheNoWayMessageWithoutASearch) {
    // The bomb above the first letter falls on it as the level settles.
    std::string tiles = TilesFor("$a@a$");
    tiles[11 * kCols] = code::Bomb;
    auto lines = LevelLines(TestLevel());
    lines[3] = tiles;
    ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(1), lines));
    CountingRunner runner;
    OpenWith(runner);
    ASSERT_EQ(session->Play().gameState, GameState::Lost);
    port.messageBoxes.clear();
    Type("t");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoWayToFinish});
    EXPECT_EQ(runner.starts, 0);
}

TEST_F(TipTest, NotFoundWithinTheLimitsIsSaid) {
    WriteLevel(1, walk_);
    Open();
    session->SetTipLimits({1, 0});  // no room for a second position
    Type("t");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoTipInTime});
    EXPECT_EQ(Moves(), 0);
    for (solver::Outcome outcome : {solver::Outcome::TimeLimit, solver::Outcome::Unencodable}) {
        WaitingRunner runner;
        OpenWith(runner);
        port.messageBoxes.clear();
        Type("t");
        runner.Answer(outcome);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoTipInTime});
    }
}

TEST_F(TipTest, WhileThinkingThePanelCountsAndOnlyEscapeIsHeard) {
    WriteLevel(1, walk_);
    WaitingRunner runner;
    OpenWith(runner);
    Type("t");
    EXPECT_TRUE(session->Thinking());
    EXPECT_EQ(session->View().tipLabel, "Thinking...\r0 positions");
    solver::Progress p;
    p.explored = 1234;
    runner.callbacks.progress(p);
    EXPECT_EQ(session->View().tipLabel, "Thinking...\r1234 positions");
    Keys({GameKey::Right});
    Type("u");
    EXPECT_EQ(CarlCol(), 2);
    EXPECT_EQ(port.beeps, 0);

    runner.Answer(solver::Outcome::Solved, "eeee");
    EXPECT_FALSE(session->Thinking());
    EXPECT_EQ(session->View().tipLabel, "");
    EXPECT_EQ(CarlCol(), 3);
    EXPECT_EQ(session->TipLetters(), "eee");
}

TEST_F(TipTest, EscapeCancelsTheSearchAndALateAnswerIsIgnored) {
    WriteLevel(1, walk_);
    WaitingRunner runner;
    OpenWith(runner);
    Type("t");
    Keys({GameKey::Escape});
    EXPECT_FALSE(session->Thinking());
    EXPECT_EQ(runner.cancels, 1);
    EXPECT_EQ(session->View().tipLabel, "");
    runner.Answer(solver::Outcome::Solved, "eeee");
    EXPECT_EQ(CarlCol(), 2);
    EXPECT_TRUE(port.messageBoxes.empty());
    // The game goes on: keys are heard again.
    Keys({GameKey::Right});
    EXPECT_EQ(CarlCol(), 3);
    // A search still running when the window closes is cancelled.
    Type("t");
    session.reset();
    EXPECT_EQ(runner.cancels, 2);
}

// T in a playback or the demonstration is a command key like the others:
// it asks whether to leave; No goes on as before, Yes leaves the playback
// (and then gives the tip) or ends the demonstration.
TEST_F(TipTest, InAPlaybackOrTheDemonstrationItAsksToLeaveLikeEveryCommandKey) {
    const std::string leavePlayback = "Do you want to exit playback mode?";
    const std::string leaveDemo = "Do you want to exit the demo?";
    WriteLevel(1, walk_);
    WriteRecordingFile(1, "Stairs", "ee");
    CountingRunner runner;
    OpenWith(runner);
    Type("k");
    port.messageBoxes.clear();
    port.messageAnswers = {Answer::No};
    Type("t");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{leavePlayback});
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    EXPECT_EQ(runner.starts, 0);
    EXPECT_EQ(CarlCol(), 2);
    port.messageBoxes.clear();
    port.messageAnswers = {Answer::Yes};
    Type("t");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{leavePlayback});
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    EXPECT_EQ(runner.starts, 1);  // the tip the key asked for

    auto lines = LevelLines(TestLevel().Title("Demo"));
    lines.insert(lines.end(), {"ee", "0"});
    ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, lines));
    session.reset();
    session = std::make_unique<GameSession>(port, dialogs, settings, board, true);
    session->SetSearchRunner(runner);
    session->Start();
    runner.starts = 0;
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        port.messageBoxes.clear();
        port.messageAnswers = {answer};
        Type("t");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{leaveDemo});
        EXPECT_EQ(session->Closing(), answer == Answer::Yes);
        EXPECT_EQ(runner.starts, 0);
    }
}

TEST(TipPlan, MovesOnOnlyAlongTheWay) {
    TipPlan plan;
    plan.Keep("ewx", "A");
    EXPECT_EQ(plan.NextFrom("A"), 'e');
    EXPECT_EQ(plan.NextFrom("B"), 0);
    plan.Played('e', "A", "A");  // nothing changed
    EXPECT_EQ(plan.Letters(), "ewx");
    plan.Played('e', "A", "B");
    EXPECT_EQ(plan.NextFrom("B"), 'w');
    plan.Played('x', "B", "C");  // not the way
    EXPECT_TRUE(plan.Empty());
    EXPECT_EQ(plan.NextFrom("B"), 0);
}

}  // namespace
}  // namespace sortwhirl::testing
