#include "core/game/DemoMessages.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

class DemoTest : public GameTest {
protected:
    void WriteDemo(const std::string& keys, const std::vector<std::string>& messages, int announced = -1,
                   const std::string& row14 = "b@a*a*") {
        auto lines = LevelLines(TestLevel().Title("Demo").Row(row14));
        lines.push_back(keys);
        lines.push_back(std::to_string(announced < 0 ? static_cast<int>(messages.size()) : announced));
        lines.insert(lines.end(), messages.begin(), messages.end());
        ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, lines));
    }
};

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
    EXPECT_FALSE(session->PlaybackState().InPlayback());
}

TEST_F(DemoTest, AnsweringNoKeepsThePlaceAndYesCloses) {
    WriteDemo("ees", {"Hello"});
    Open(true);
    Type(" ");
    Keys({key::Down});  // asks instead of showing a message
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Do you want to exit the demo?"});
    EXPECT_EQ(session->View().demo.text, kDemoIntroduction);
    EXPECT_EQ(session->PlaybackState().pos, 2);
    Type(" ");
    EXPECT_EQ(board.Code(14, 4), code::Carl);
    port.messageAnswers.push_back(Answer::Yes);
    Keys({key::Left});
    EXPECT_TRUE(session->Closing());
    EXPECT_EQ(session->Play().facing, 'e');
}

TEST_F(DemoTest, AfterTheKeystrokesTheDownArrowShowsTheRestAndCompletionCloses) {
    WriteDemo("e", {"One", "Two"});
    WriteLevel(2);
    Open(true);
    Type(" ");
    EXPECT_FALSE(session->PlaybackState().InPlayback());
    Keys({key::Down});
    EXPECT_EQ(session->View().demo.text, "One");
    Keys({key::Right, key::Right, key::Right});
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
    EXPECT_EQ(port.beeps, 26);
    EXPECT_EQ(session->View().demo.text, "Message 25");
}

TEST_F(DemoTest, AMissingDemoLevelEndsInNoMoreLevels) {
    Open(true);
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    Type(" ");  // nothing to play: the playback ends
    EXPECT_FALSE(session->PlaybackState().InPlayback());
}

}  // namespace
}  // namespace sortwhirl::testing
