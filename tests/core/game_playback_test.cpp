#include "core/game/PlaybackControl.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

using PlaybackTest = GameTest;

TEST_F(PlaybackTest, WithoutAUsableFileNothingStarts) {
    WriteLevel(1);
    Open();
    std::filesystem::path rec = LevelPath(1, kRecordingExtension);
    for (const std::string& content : {std::string("absent"), std::string("Stairs"),
                                       std::string("Stairs\r\nee\0e\r\n", 13), std::string(2 * 1024 * 1024, 'e')}) {
        if (content != "absent") WriteBytes(rec, content);
        port = FakePort{};
        Type("k");
        // Only a file that is not there is "not found"; one that is there
        // but cannot be used (no line break, binary, too big) says so.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{content == "absent" ? kPlaybackNotFound : kPlaybackUnreadable});
        EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::OkOnly);
        EXPECT_FALSE(session->PlaybackState().InPlayback());
        EXPECT_FALSE(session->View().playbackIndicator);
    }
}

TEST_F(PlaybackTest, LettersRunOutAndPlayGoesOnByHand) {
    WriteLevel(1);
    WriteRecordingFile(1, "Stairs", "eqe");
    Open();
    Type("k");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kPlaybackModeMessage});
    EXPECT_TRUE(session->View().playbackIndicator);
    Type("  ");
    EXPECT_EQ(board.Code(14, 3), code::Carl);  // "q" plays as no key
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    Type(" ");
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    EXPECT_FALSE(session->View().playbackIndicator);
    EXPECT_EQ(board.Code(14, 4), code::Carl);
    Keys({GameKey::Right});
    EXPECT_EQ(board.Code(14, 5), code::Carl);
    EXPECT_EQ(port.messageBoxes.size(), 1u);
}

// Only the demonstration plays "u" and plays on through a lost letter: in a
// player's playback "u" uses its step and does nothing, and a loss ends it.
TEST_F(PlaybackTest, AUPlaysAsNoKeyAndALostLetterEndsThePlayback) {
    WriteLevel(1, TestLevel().Row("@j$a$"));
    WriteRecordingFile(1, "Stairs", "xeuxue");
    Open();
    Type("k");
    Type("  ");
    ASSERT_EQ(board.Code(14, 2), code::Carl);
    ASSERT_EQ(session->UndoSteps(), 2);
    Type(" ");  // "u"
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    EXPECT_TRUE(session->Play().carrying);
    EXPECT_EQ(session->UndoSteps(), 2);
    EXPECT_EQ(session->Play().moves, 2);
    EXPECT_EQ(session->PlaybackState().Pos(), 4);
    EXPECT_EQ(port.beeps, 0);
    Type(" ");  // the bomb on the letter
    EXPECT_EQ(session->Play().gameState, GameState::Lost);
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    EXPECT_FALSE(session->View().playbackIndicator);
    EXPECT_EQ(session->UndoSteps(), 3);
}

TEST_F(PlaybackTest, PlaybackThatCompletesTheLevelEndsWithIt) {
    WriteLevel(1);
    WriteLevel(2, TestLevel().Title("Next"));
    WriteRecordingFile(1, "Stairs", "eeeeee");
    Open();
    Type("k");
    Type("    ");
    EXPECT_EQ(port.messageWindows.size(), 1u);
    EXPECT_EQ(session->Header().LevelNumber, 2);
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    EXPECT_FALSE(session->View().playbackIndicator);
}

TEST_F(PlaybackTest, AModifiedLevelIsRestartedAfterAskingAndTitlesAreCompared) {
    WriteLevel(1);
    WriteRecordingFile(1, "Other", "ee");
    Open();
    Keys({GameKey::Right});
    Type("k");  // restart? No
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kPlaybackRestartQuestion});
    EXPECT_EQ(board.Code(14, 3), code::Carl);

    port = FakePort{};
    port.messageAnswers = {Answer::Yes, Answer::No};  // restart yes, title mismatch no
    Type("k");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kPlaybackRestartQuestion, kPlaybackTitleQuestion}));
    EXPECT_EQ(board.Code(14, 3), code::Carl);
    EXPECT_FALSE(session->PlaybackState().InPlayback());

    port = FakePort{};
    port.messageAnswers = {Answer::Yes, Answer::Yes};
    Type("c");  // restarts the level to record it
    Type("k");  // the title question answered Yes
    EXPECT_FALSE(session->Recording().on);
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    Type(" ");
    EXPECT_EQ(board.Code(14, 3), code::Carl);  // from the first letter
}

// Yes to the restart: the level starts afresh (position and count) and the
// recording plays from its first letter; No leaves the level as it stands.
TEST_F(PlaybackTest, TheRestartAnsweredYesPlaysFromTheStart) {
    WriteLevel(1);
    WriteRecordingFile(1, "Stairs", "eee");
    Open();
    Keys({GameKey::Right, GameKey::Right});
    ASSERT_EQ(board.Code(14, 4), code::Carl);
    ASSERT_EQ(session->Play().lettersLeft, 1);

    port.messageAnswers = {Answer::Yes};
    Type("k");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kPlaybackRestartQuestion, kPlaybackModeMessage}));
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    EXPECT_EQ(board.Code(14, 4), code::Letter);
    EXPECT_EQ(session->Play().moves, 0);
    EXPECT_EQ(session->Play().lettersLeft, 2);
    EXPECT_EQ(session->UndoSteps(), 0);
    Type("   ");  // the whole recording, in step with the level
    EXPECT_EQ(board.Code(14, 5), code::Carl);
    EXPECT_EQ(session->Play().lettersLeft, 1);
    EXPECT_EQ(session->Play().moves, 3);
    EXPECT_EQ(port.beeps, 0);
}

TEST_F(PlaybackTest, OtherKeysAskToLeavePlayback) {
    WriteLevel(1);
    WriteRecordingFile(1, "Stairs", "eee");
    Open();
    Type("k");
    Type(" ");
    port = FakePort{};
    Type("k");  // K never asks and does nothing
    Keys({GameKey::Left});
    Type("u");  // both asked, both answered No: ignored
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Do you want to exit playback mode?", "Do you want to exit playback mode?"}));
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::YesNoQuestion);
    EXPECT_EQ(session->PlaybackState().Pos(), 2);
    EXPECT_EQ(session->Play().facing, Facing::East);
    EXPECT_EQ(board.Code(14, 3), code::Carl);

    port.messageAnswers.push_back(Answer::Yes);
    Type("u");  // leaves, and the undo runs
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    EXPECT_FALSE(session->View().playbackIndicator);
    EXPECT_EQ(board.Code(14, 2), code::Carl);
}

}  // namespace
}  // namespace sortwhirl::testing
