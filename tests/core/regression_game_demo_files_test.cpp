// The demonstration runs in the ordinary game window; what the player does
// there must not disturb the game's own memory, and its own saved game must
// come back.

#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

class DemoFilesTest : public GameTest {
protected:
    void WriteDemo(const std::string& keys) {
        auto lines = LevelLines(TestLevel().Title("Demo").Row("b@a$a$"));
        lines.push_back(keys);
        lines.push_back("0");
        ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, lines));
    }
};

TEST_F(DemoFilesTest, QuittingTheDemoKeepsTheRememberedLevel) {
    store.Set(kSettingsSection, "LastCompleted", "7");
    WriteDemo("e");
    Open(true);
    Type(" ");  // the one keystroke: playback is over
    ASSERT_FALSE(session->PlaybackState().InPlayback());
    Type("q");
    EXPECT_TRUE(session->Closing());
    EXPECT_EQ(store.Get(kSettingsSection, "LastCompleted"), "7");
}

TEST_F(DemoFilesTest, TheDemoRestoresTheGameItSaved) {
    WriteDemo("e");
    Open(true);
    Type(" ");
    ASSERT_FALSE(session->PlaybackState().InPlayback());
    Type("s");
    // Saved in the player's game folder, never beside the program.
    ASSERT_TRUE(std::filesystem::exists(player / "GamePack01" / "Demo0001.sav"));
    ASSERT_FALSE(std::filesystem::exists(program / "GamePack01" / "Demo0001.sav"));
    Keys({GameKey::Right});
    const std::string moved = board.TileString();
    port.beeps = 0;
    Type("r");
    EXPECT_EQ(port.beeps, 0);
    EXPECT_NE(board.TileString(), moved);
    EXPECT_EQ(board.Code(14, 3), code::Carl);
    EXPECT_EQ(session->Play().moves, 1);
    EXPECT_EQ(session->Header().LevelNumber, 1);
}

}  // namespace
}  // namespace sortwhirl::testing
