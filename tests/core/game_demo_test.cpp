/*
 * Plays the demonstration level, which is a level file followed by three parts: a line of
 * keystroke letters, a count of messages, and the messages themselves. The session reads it from
 * the program folder when it opens in demo mode. Each space plays one letter: "s" shows the next
 * message with a beep, move letters such as "e" and "x" act on Carl, and "u" undoes. Once the
 * letters run out, Down shows the remaining messages and the arrows move Carl by hand. Completing
 * the level closes the session instead of going on to the next level.
 */
#include "core/game/DemoMessages.h"
#include "core/rules/Effects.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

class DemoTest : public GameTest {
protected:
    // Writes the demo file in the order the game reads it: the level lines, the keystrokes, the
    // announced count, then the messages. A negative `announced` writes the true number of
    // messages.
    void WriteDemo(const std::string& keys, const std::vector<std::string>& messages, int announced = -1,
                   const std::string& row14 = "b@a$a$") {
        auto lines = LevelLines(TestLevel().Title("Demo").Row(row14));
        lines.push_back(keys);
        lines.push_back(std::to_string(announced < 0 ? static_cast<int>(messages.size()) : announced));
        lines.insert(lines.end(), messages.begin(), messages.end());
        ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, lines));
    }
};

// Carl starts on column 2, because '@' is the second character of the row, so the first "e" puts
// him on column 3. An 80-character message is centred; one of 81 characters is left-aligned.
TEST_F(DemoTest, MessagesAreCentredUpToEightyCharacters) {
    std::string eighty(80, 'm'), eightyOne(81, 'n');
    WriteDemo("sess", {eighty, eightyOne});
    Open(true);
    EXPECT_TRUE(session->View().demo.visible);
    EXPECT_EQ(session->View().demo.text, kDemoIntroduction);
    EXPECT_FALSE(session->View().playbackIndicator);
    EXPECT_TRUE(port.messageBoxes.empty());
    EXPECT_EQ(session->Header().LevelNumber, 1);

    Type(" ");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(session->View().demo.text, eighty);
    EXPECT_EQ(session->View().demo.align, TextAlign::Centre);
    Type(" ");
    EXPECT_EQ(board.Code(14, 3), code::Carl);
    Type(" ");
    EXPECT_EQ(session->View().demo.text, eightyOne);
    EXPECT_EQ(session->View().demo.align, TextAlign::Left);
    Type(" ");  // more "s" than messages: silent
    EXPECT_EQ(port.beeps, 2);
    EXPECT_EQ(session->View().demo.text, eightyOne);
    // The fourth letter ends the playback even though its "s" found no message.
    EXPECT_FALSE(session->PlaybackState().InPlayback());
}

TEST_F(DemoTest, AnsweringNoKeepsThePlaceAndYesCloses) {
    WriteDemo("ees", {"Hello"});
    Open(true);
    Type(" ");
    // Pos counts from 1, so after one letter it is 2. The refused Down leaves it there, and the
    // next space plays the second "e", taking Carl to column 4.
    Keys({GameKey::Down});  // asks instead of showing a message
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Do you want to exit the demo?"});
    EXPECT_EQ(session->View().demo.text, kDemoIntroduction);
    EXPECT_EQ(session->PlaybackState().Pos(), 2);
    Type(" ");
    EXPECT_EQ(board.Code(14, 4), code::Carl);
    // With Yes queued, the Left key closes the session instead of turning Carl, so he still faces
    // East.
    port.messageAnswers.push_back(Answer::Yes);
    Keys({GameKey::Left});
    EXPECT_TRUE(session->Closing());
    EXPECT_EQ(session->Play().facing, Facing::East);
}

TEST_F(DemoTest, AfterTheKeystrokesTheDownArrowShowsTheRestAndCompletionCloses) {
    WriteDemo("e", {"One", "Two"});
    WriteLevel(2);
    Open(true);
    Type(" ");
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    Keys({GameKey::Down});
    EXPECT_EQ(session->View().demo.text, "One");
    // From column 3, the three Rights cross the letter on column 4 and stop on the one on column
    // 6, completing the level. The demo closes and stays on level 1 even though a level 2 file
    // exists.
    Keys({GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(port.messageWindows.size(), 1u);
    EXPECT_TRUE(session->Closing());
    EXPECT_EQ(session->Header().LevelNumber, 1);
}

TEST_F(DemoTest, ADemoFileAnnouncingTooManyMessagesUsesTwentySix) {
    std::vector<std::string> messages;
    for (int i = 0; i < 27; ++i) messages.push_back("Message " + std::to_string(i));
    WriteDemo(std::string(27, 's'), messages);
    Open(true);
    for (int i = 0; i < 27; ++i) Type(" ");
    // All 27 messages are announced and written, but only 26 are read: there are 26 beeps, and the
    // last text shown is index 25.
    EXPECT_EQ(port.beeps, 26);
    EXPECT_EQ(session->View().demo.text, "Message 25");
}

// Carl lifts the bomb, steps on and puts it down on the letter in front of
// him: the level is lost, yet the demo plays on, shows its next message and
// takes the move back with "u", then completes the level.
TEST_F(DemoTest, PlaysThroughALostLetterAndItsUndoToTheEnd) {
    // Carl stands on column 1, with the "j" tile on column 2 and letters on columns 3 and 5.
    WriteDemo("xesxsueee", {"Watch the bomb.", "U takes it back."}, -1, "@j$a$");
    Open(true);
    Type("   ");
    ASSERT_TRUE(session->Play().carrying);
    EXPECT_EQ(session->View().demo.text, "Watch the bomb.");
    Type(" ");  // the bomb lands on the letter
    EXPECT_EQ(session->Play().gameState, GameState::Lost);
    EXPECT_EQ(session->Play().lettersLeft, 1);
    EXPECT_EQ(board.Code(14, 3), code::Open);
    EXPECT_EQ(port.messageWindows, std::vector<std::string>{kLostLetterMessage});
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    EXPECT_TRUE(session->PlaybackState().Active());

    // The first "s" has already beeped, so the count is taken from here.
    const int beeps = port.beeps;
    Type(" ");  // "s" while the level stands lost
    EXPECT_EQ(session->View().demo.text, "U takes it back.");
    EXPECT_EQ(port.beeps, beeps + 1);
    EXPECT_EQ(session->Play().gameState, GameState::Lost);

    Type(" ");  // "u"
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    EXPECT_EQ(session->Play().lettersLeft, 2);
    EXPECT_EQ(session->View().lettersLabel, "2");
    EXPECT_EQ(board.Code(14, 3), code::Letter);
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    EXPECT_TRUE(session->Play().carrying);
    // The undo took back only the drop, leaving two moves: the pick-up and the step.
    EXPECT_EQ(session->Play().moves, 2);
    EXPECT_EQ(session->UndoSteps(), 2);
    EXPECT_EQ(port.beeps, beeps + 1) << "the undo had a move to take back";

    // The three remaining "e" letters complete the level.
    Type("   ");
    EXPECT_TRUE(session->Closing()) << "the demo did not complete its level";
    ASSERT_EQ(port.messageWindows.size(), 2u);
    EXPECT_EQ(port.messageWindows[0], kLostLetterMessage);
}

// The letter "u" in the demo undoes as the U key does: with nothing to take
// back it beeps, and the playback goes on.
TEST_F(DemoTest, AnUndoWithNothingToTakeBackBeeps) {
    // With no messages, the announced count written is 0.
    WriteDemo("ue", {});
    Open(true);
    Type(" ");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_TRUE(session->PlaybackState().InPlayback());
    Type(" ");
    EXPECT_EQ(board.Code(14, 3), code::Carl);
}

// No demo file is written here, so the demo level is missing.
TEST_F(DemoTest, AMissingDemoLevelEndsInNoMoreLevels) {
    Open(true);
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    Type(" ");  // nothing to play: the playback ends
    EXPECT_FALSE(session->PlaybackState().InPlayback());
}

}  // namespace
}  // namespace sortwhirl::testing
