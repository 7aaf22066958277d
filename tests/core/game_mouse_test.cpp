// Walking Carl with the mouse: a click on a cell he can reach plays the
// route's keys as typed keys (counted, undoable, recorded); a cell he cannot
// reach beeps; clicks mean nothing in a playback.

#include "core/game/PlaybackControl.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

using MouseTest = GameTest;

TEST_F(MouseTest, AClickWalksCarlAsTypedKeysWould) {
    // Row 14: a wall, Carl, open floor, a letter at the end.
    WriteLevel(1, TestLevel().Row("b@aaaa$"));
    Open();
    Type("c");
    ASSERT_TRUE(session->Recording().on);
    session->ClickCell(14, 6);
    EXPECT_EQ(board.carlCol, 6);
    EXPECT_EQ(session->Play().moves, 4);
    EXPECT_EQ(session->UndoSteps(), 4);
    EXPECT_EQ(session->Recording().keys, "eeee");
    EXPECT_EQ(session->Play().lettersLeft, 1);
    EXPECT_EQ(session->View().movesLabel, "4");
    // Each step is seen: a pause between steps.
    EXPECT_EQ(port.pauses.size(), 3u);
    EXPECT_EQ(port.beeps, 0);
    Type("u");
    EXPECT_EQ(board.carlCol, 5);

    // Back the other way: a turn, then the steps.
    session->ClickCell(14, 2);
    EXPECT_EQ(board.carlCol, 2);
    EXPECT_EQ(session->Play().facing, Facing::West);
    EXPECT_EQ(session->Play().moves, 6);
    EXPECT_EQ(session->Recording().keys, "eeewwww");
    EXPECT_EQ(port.beeps, 0);
}

TEST_F(MouseTest, ACellOutOfReachBeepsAndNothingMoves) {
    WriteLevel(1, TestLevel().Row("b@aaaa$"));
    Open();
    const std::string tiles = board.TileString();
    for (auto [row, col] : {std::pair{10, 4}, std::pair{14, 7}, std::pair{15, 3}}) {
        session->ClickCell(row, col);
        EXPECT_EQ(board.TileString(), tiles) << row << "," << col;
    }
    EXPECT_EQ(port.beeps, 3);
    EXPECT_EQ(session->Play().moves, 0);
    EXPECT_EQ(session->UndoSteps(), 0);
    // Carl's own cell: nothing, not even a beep.
    session->ClickCell(14, 2);
    EXPECT_EQ(port.beeps, 3);
}

TEST_F(MouseTest, ClicksMeanNothingInTheDemonstration) {
    auto demo = LevelLines(TestLevel().Title("Demo").Row("b@aaaa$"));
    demo.insert(demo.end(), {"e", "0"});
    ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, demo));
    Open(true);
    // Also once its keystrokes have run out and the arrows move Carl.
    Type(" ");
    ASSERT_FALSE(session->PlaybackState().InPlayback());
    ASSERT_EQ(board.carlCol, 3);
    session->ClickCell(14, 5);
    session->ClickCell(10, 5);
    EXPECT_EQ(board.carlCol, 3);
    EXPECT_EQ(port.beeps, 0);
    Keys({GameKey::Right});
    EXPECT_EQ(board.carlCol, 4);
}

TEST_F(MouseTest, ClicksMeanNothingInAPlayback) {
    WriteLevel(1, TestLevel().Row("b@aaaa$"));
    WriteRecordingFile(1, "Stairs", "ee");
    Open();
    Type("k");
    ASSERT_TRUE(session->PlaybackState().InPlayback());
    session->ClickCell(14, 5);
    session->ClickCell(10, 5);
    EXPECT_EQ(board.carlCol, 2);
    EXPECT_EQ(port.beeps, 0);
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kPlaybackModeMessage});
}

}  // namespace
}  // namespace sortwhirl::testing
