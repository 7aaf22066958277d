/*
 * Drives keystroke recording through the fake port and session: c switches recording on, first
 * asking to restart a level already played, and C switches it off and drops the keys; undo takes
 * recorded letters back. Completing the level writes the file's first line and the standing keys,
 * each line ending in CRLF, to the level's recording file and then opens the next level. Losing or
 * switching off writes nothing, and a failed write is told in a message box while play goes on.
 */
#include "core/game/RecordingControl.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

using RecordingTest = GameTest;

TEST_F(RecordingTest, CompletionWritesOnlyTheMovesThatStandIncludingTheWinningOne) {
    WriteLevel(1);
    WriteLevel(2);
    Open();
    Type("c");
    EXPECT_TRUE(session->View().recordingIndicator);
    EXPECT_TRUE(port.messageBoxes.empty());  // an untouched level records from where it is
    Keys({GameKey::Left, GameKey::Left});    // turn, then bump into the wall
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Left, GameKey::Right});
    Type("u");
    Type("u");  // the last turn and its turn back are taken back
    // Traced: w for the turn (the bump records nothing), then e, e, e, w, e gives weeewe; the two
    // undos drop the final e and w.
    EXPECT_EQ(session->Recording().keys, "weee");
    Keys({GameKey::Right, GameKey::Right});
    // The two closing moves finish the level, so the file now holds six letters after its first
    // line.
    EXPECT_EQ(ReadBytes(LevelPath(1, kRecordingExtension)), "Stairs\r\nweeeee\r\n");
    EXPECT_EQ(session->Header().LevelNumber, 2);
    EXPECT_FALSE(session->Recording().on);
    EXPECT_FALSE(session->View().recordingIndicator);
}

TEST_F(RecordingTest, SwitchingOffDiscardsTheRecording) {
    WriteLevel(1);
    Open();
    Type("c");
    Keys({GameKey::Right});
    Type("C");
    EXPECT_FALSE(session->Recording().on);
    EXPECT_EQ(session->Recording().keys, "");
    // With one move already made these three finish the level, so a file would appear if anything
    // were still recorded.
    Keys({GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_FALSE(std::filesystem::exists(LevelPath(1, kRecordingExtension)));
}

TEST_F(RecordingTest, LosingALetterStopsRecordingWithoutAFile) {
    WriteLevel(1, TestLevel().Row("@j$"));
    Open();
    Type("c");
    Keys({GameKey::PickDrop, GameKey::Right, GameKey::PickDrop});  // the bomb dropped onto the letter
    EXPECT_EQ(session->Play().gameState, GameState::Lost);
    EXPECT_FALSE(session->Recording().on);
    EXPECT_FALSE(session->View().recordingIndicator);
    EXPECT_FALSE(std::filesystem::exists(LevelPath(1, kRecordingExtension)));
}

TEST_F(RecordingTest, RecordingAModifiedLevelAsksToRestartIt) {
    WriteLevel(1);
    Open();
    Keys({GameKey::Right});
    Type("c");  // No
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, kRecordingRestartQuestion);
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::YesNoQuestion);
    EXPECT_FALSE(session->Recording().on);
    EXPECT_EQ(session->Play().moves, 1);

    port.messageAnswers.push_back(Answer::Yes);
    Type("c");
    EXPECT_TRUE(session->Recording().on);
    EXPECT_TRUE(session->View().recordingIndicator);
    EXPECT_EQ(session->Play().moves, 0);
    EXPECT_EQ(board.Code(14, 2), code::Carl);
}

TEST_F(RecordingTest, AFailedWriteIsReportedAndTheGameGoesOn) {
    WriteLevel(1, TestLevel().Row("@$"));
    WriteLevel(2);
    // A directory with an entry stands where the recording file goes, so writing the recording
    // fails.
    std::filesystem::create_directories(LevelPath(1, kRecordingExtension) / "blocker");
    Open();
    Type("c");
    Keys({GameKey::Right});
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_NE(port.messageBoxes[0].text.find("could not be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(LevelPath(1, kRecordingExtension) / "blocker"));
    EXPECT_EQ(session->Header().LevelNumber, 2);
}

}  // namespace
}  // namespace sortwhirl::testing
