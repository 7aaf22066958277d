/*
 * Checks the player-state line (carrying flag, container digit, facing letter and move count) and
 * the s and r keys built on it. Saving writes that line and plays the save sound; restoring puts
 * back the board and state, marks the level modified and empties the undo history. After a loss s
 * only beeps, a missing saved game beeps on r, and a file that parses as no saved game is told in
 * a message box instead.
 */
#include "core/game/SavedGameState.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

TEST(SavedGameState, FormatsAndParses) {
    EXPECT_EQ(FormatSavedGameState({false, 8, Facing::West, 23}), "n8w23");
    EXPECT_EQ(FormatSavedGameState({true, 0, Facing::East, 0}), "y0e0");
    auto s = ParseSavedGameState("y6e105");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->carrying);
    EXPECT_EQ(s->containerItem, 6);
    EXPECT_EQ(s->facing, Facing::East);
    EXPECT_EQ(s->moves, 105);
    // A level's "n" and damaged lines are no saved game.
    for (const char* bad : {"", "n", "n8w", "x8w2", "n7w2", "n8s2", "n8w2a", "n8w1234567890"})
        EXPECT_FALSE(ParseSavedGameState(bad)) << bad;
}

using SavedGameTest = GameTest;

TEST_F(SavedGameTest, RestoreReturnsToTheSavedPosition) {
    WriteLevel(1, TestLevel().Row("b@a$a$a"));
    Open();
    Keys({GameKey::Right, GameKey::Right});  // one letter taken, two moves
    Type("s");
    EXPECT_EQ(port.sounds, std::vector<Sound>{Sound::Save});
    auto lines = ReadTextLines(LevelPath(1, kSavedGameExtension));
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[4], "n0e2");
    std::string saved = board.TileString();

    // A move and a turn made after the save, both taken back by the restore.
    Keys({GameKey::Right, GameKey::Left});
    Type("r");
    EXPECT_EQ(board.TileString(), saved);
    EXPECT_EQ(session->Play().moves, 2);
    EXPECT_EQ(session->Play().facing, Facing::East);
    EXPECT_EQ(session->Play().lettersLeft, 1);
    EXPECT_EQ(session->View().movesLabel, "2");
    EXPECT_TRUE(session->LevelModified());
    EXPECT_EQ(port.beeps, 0);
    Type("u");  // the history went with the restore
    EXPECT_EQ(port.beeps, 1);
}

// The save made after one move is what r brings back after the loss.
TEST_F(SavedGameTest, AfterALossSavingBeepsAndRestoringStillWorks) {
    WriteLevel(1, TestLevel().Row("@aj$"));
    Open();
    Keys({GameKey::Right});
    Type("s");
    Keys({GameKey::PickDrop, GameKey::Right, GameKey::PickDrop});  // the bomb dropped onto the letter
    ASSERT_EQ(session->Play().gameState, GameState::Lost);
    port.beeps = 0;
    std::string before = ReadBytes(LevelPath(1, kSavedGameExtension));
    Keys({GameKey::Left});  // moves are refused, silently
    Type("s");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(session->Play().facing, Facing::East);
    EXPECT_EQ(ReadBytes(LevelPath(1, kSavedGameExtension)), before);
    Type("r");
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    EXPECT_EQ(session->Play().lettersLeft, 1);
    EXPECT_EQ(board.Code(14, 2), code::Carl);
}

// The failed r also leaves recording off, though c had switched it on.
TEST_F(SavedGameTest, AMissingSavedGameBeepsAnUnusableOneIsTold) {
    WriteLevel(1);
    Open();
    Type("c");
    Keys({GameKey::Right});
    std::string before = board.TileString();
    Type("r");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_FALSE(session->Recording().on);
    EXPECT_FALSE(session->View().recordingIndicator);
    EXPECT_EQ(board.TileString(), before);
    EXPECT_EQ(session->Play().moves, 1);

    // A level file under the saved game's name has no player state.
    std::filesystem::copy_file(LevelPath(1), LevelPath(1, kSavedGameExtension));
    Type("r");
    // Still one beep: the unusable file is told in a box, not by a beep, and the one undo step
    // survives.
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The saved game of level 1 could not be read."});
    EXPECT_EQ(board.TileString(), before);
    EXPECT_EQ(session->UndoSteps(), 1);
}

}  // namespace
}  // namespace sortwhirl::testing
