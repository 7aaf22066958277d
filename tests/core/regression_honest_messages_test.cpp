// Messages that say what happened: a level file that is there but cannot be
// read is not the end of the game, a broken saved game or browser choice is
// told, not only beeped at, and a secret message refused for its length says
// it is too long.

#include "core/editor/EditorCommands.h"
#include "core/editor/EditorTexts.h"
#include "core/game/LevelTexts.h"
#include "core/levels/Scramble.h"
#include "editor_fakes.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

using MessagesTest = GameTest;

// Level 2 is there but cannot be used, in several ways; "n" from level 1 and
// "p" from level 3 say so and leave level 1 (or 3) on the board, in play.
TEST_F(MessagesTest, ABrokenNeighbourLevelIsNamedAndTheLevelStays) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"ends early", "QUARL:0Broken\r\nn\r\n"},
        {"binary", std::string("QUARL:0Broken\r\n\0\r\n", 18)},
        {"too big", std::string(kMaxTextFileBytes + 1, 'a')},
        {"malformed tiles",
         CrLfLines({"QUARL:0Broken", "n", std::string(kCells, ' '), std::string(kCells, '?'), "n", "A", "", "^"})},
    };
    WriteLevel(1);
    WriteLevel(3, TestLevel().Title("Three"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(LevelPath(2), c.bytes);
        settings.run.rememberedLevel = "1";
        Open();
        Keys({GameKey::Right});
        port = FakePort{};
        Type("n");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 2 could not be read."});
        EXPECT_EQ(port.beeps, 0);
        EXPECT_EQ(session->Header().LevelNumber, 1);
        EXPECT_EQ(session->Play().gameState, GameState::Playing);
        EXPECT_EQ(session->Play().moves, 1);

        settings.run.rememberedLevel = "3";
        Open();
        port = FakePort{};
        Type("p");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 2 could not be read."});
        EXPECT_EQ(session->Header().LevelNumber, 3);
        EXPECT_EQ(session->View().caption, "Level #3 by Ann:  Three");
    }
}

// Completing level 1 with a broken level 2 after it: told once, no endless
// retry, and no "completed all the levels".
TEST_F(MessagesTest, CompletingBeforeABrokenLevelTellsOnce) {
    WriteLevel(1, TestLevel().Row("b@$"));
    WriteBytes(LevelPath(2), "QUARL:0Broken\r\n");
    WriteLevel(3);
    Open();
    port = FakePort{};
    Keys({GameKey::Right});
    EXPECT_EQ(port.messageWindows.size(), 1u);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 2 could not be read."});
    EXPECT_EQ(session->Header().LevelNumber, 1);
}

TEST_F(MessagesTest, ABrokenLevelPickedInTheBrowserIsNamedAndTheBoardStays) {
    WriteLevel(1);
    WriteBytes(LevelPath(12), "QUARL:0Broken\r\nn\r\n");
    Open();
    Keys({GameKey::Right});
    const std::string before = board.TileString();
    port = FakePort{};
    dialogs.browseAnswers = {"Duze0012.lev"};
    Type("l");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 12 could not be read."});
    EXPECT_EQ(port.beeps, 0);
    EXPECT_EQ(board.TileString(), before);
    EXPECT_EQ(session->Header().LevelNumber, 1);
    EXPECT_EQ(session->Play().moves, 1);
    EXPECT_EQ(session->UndoSteps(), 1);
}

TEST_F(MessagesTest, ABrokenDemonstrationLevelIsNoEndOfTheGame) {
    WriteBytes(program / kDemoLevelFileName, "QUARL:0Demo\r\nn\r\n");
    Open(true);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 1 could not be read."});
}

TEST_F(MessagesTest, AGoneGameFolderIsNoEndOfTheGame) {
    std::filesystem::remove_all(program / "GamePack01");
    std::filesystem::remove_all(player / "GamePack01");
    Open();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kGameFolderMissing});
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
}

TEST(SecretMessageLength, ATooLongMessageIsToldItsLimit) {
    const std::string tooLong =
        "This secret message is too long: a level file keeps at most 583 characters of it.\r"
        "Please shorten it, or hit Cancel to save the level without a secret message.";
    struct Case {
        std::string answer;
        std::vector<std::string> boxes;
        std::string kept;
    };
    const Case cases[] = {
        {std::string(583, '~'), {}, std::string(583, '~')},
        {std::string(584, 'a'), {tooLong}, "n"},
        {std::string(2000, ' '), {tooLong}, "n"},
        {std::string(1, '\x0f'), {editor::kSecretRefused}, "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.size());
        editor::testing::FakeLevelStore store;
        FakePort port;
        port.inputAnswers = {c.answer, ""};  // then Cancel
        LevelHeader header;
        header.LevelNumber = 1;
        Board board;
        EXPECT_EQ(editor::WriteLevel(store, header, board, port), editor::WriteResult::Written);
        std::vector<std::string> boxes;
        for (const auto& b : port.messageBoxes) boxes.push_back(b.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(header.SecretMessage, c.kept);
    }
    EXPECT_TRUE(SecretMessageFitsFile(std::string(kMaxSecretMessageLength, '~')));
    EXPECT_FALSE(SecretMessageFitsFile(std::string(kMaxSecretMessageLength + 1, '~')));
}

}  // namespace
}  // namespace sortwhirl::testing
