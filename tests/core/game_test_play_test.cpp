// Test-play: the editor's field played in the game without being saved,
// and nothing of it kept: no saved game, no recording, no remembered level.

#include <algorithm>
#include <filesystem>

#include "core/game/PlaybackControl.h"
#include "core/game/TestPlay.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

class TestPlayTest : public GameTest {
protected:
    // The field as the editor has it: row 14 "b@a$a$", never written to a file.
    GameSession& TestPlay(std::string solution = "", bool watch = false, const std::string& row14 = "b@a$a$") {
        TestPlayLevel level;
        const auto lines = LevelLines(TestLevel().Title("Draft").Row(row14));
        auto content = ParseLevelLines(lines, false);
        EXPECT_TRUE(content.has_value());
        level.level = *content;
        level.number = 7;
        level.solution = std::move(solution);
        level.watchSolution = watch;
        session.reset();
        session = std::make_unique<GameSession>(port, dialogs, settings, board, false);
        session->SetTestPlay(level);
        session->Start();
        return *session;
    }
    // Nothing of the test-play in the player's folder or the settings.
    void ExpectNothingKept() {
        EXPECT_TRUE(std::filesystem::is_empty(player / "GamePack01"));
        EXPECT_EQ(store.Get("Zephlet", "LastCompleted"), "");
    }
};

TEST_F(TestPlayTest, PlaysTheFieldAsItIs) {
    GameSession& s = TestPlay();
    EXPECT_EQ(board.carlCol, 2);
    EXPECT_EQ(s.Play().lettersLeft, 2);
    EXPECT_EQ(s.Header().LevelTitle, "Draft");
    EXPECT_NE(s.View().caption.find("Draft"), std::string::npos);
    EXPECT_FALSE(s.Closing());
    EXPECT_TRUE(port.messageBoxes.empty());  // no level file was looked for
}

TEST_F(TestPlayTest, KeepsNothingAndGoesNowhereElse) {
    WriteLevel(8);  // a level of the game that N would open
    GameSession& s = TestPlay();
    Keys({GameKey::Right});
    const int beeps = port.beeps;
    Type("scnplr");
    EXPECT_EQ(port.beeps, beeps + 6);
    EXPECT_EQ(s.Header().LevelTitle, "Draft");
    EXPECT_EQ(s.Play().moves, 1);
    EXPECT_FALSE(s.Recording().on);
    Type("b");  // back to the field's start
    EXPECT_EQ(s.Play().moves, 0);
    EXPECT_EQ(board.carlCol, 2);
    Type("q");
    EXPECT_TRUE(s.Closing());
    ExpectNothingKept();
}

TEST_F(TestPlayTest, CompletingTheLevelEndsTheTestPlay) {
    GameSession& s = TestPlay();
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(port.messageWindows.size(), 1u);  // the congratulation
    EXPECT_TRUE(s.Closing());
    ExpectNothingKept();
}

TEST_F(TestPlayTest, KPlaysTheChecksSolutionAKeystrokePerSpace) {
    GameSession& s = TestPlay("eeee");
    Keys({GameKey::Right});
    Type("k");
    EXPECT_TRUE(s.PlaybackState().InPlayback());
    EXPECT_EQ(board.carlCol, 2);  // from the start
    EXPECT_EQ(port.messageBoxes.back().text, kPlaybackModeMessage);
    for (int i = 0; i < 3; ++i) Type(" ");
    EXPECT_EQ(board.carlCol, 5);
    EXPECT_FALSE(s.Closing());
    Type(" ");
    EXPECT_TRUE(s.Closing());
    ExpectNothingKept();
}

TEST_F(TestPlayTest, TheSolutionCanBeWatchedAtOnceAndIsOnlyTheChecks) {
    GameSession& watched = TestPlay("eeee", true);
    EXPECT_TRUE(watched.PlaybackState().InPlayback());
    // Without a solution of the check, K says so; a recording of the level's
    // number in the game folder is not this field's.
    WriteRecordingFile(7, "Stairs", "eeee");
    GameSession& s = TestPlay();
    Type("k");
    EXPECT_FALSE(s.PlaybackState().InPlayback());
    EXPECT_EQ(port.messageBoxes.back().text, kNoCheckedSolution);
}

}  // namespace
}  // namespace sortwhirl::testing
