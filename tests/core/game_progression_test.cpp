/*
 * Tests how a game session moves between levels. It opens the remembered level or falls back to
 * level 1, shows the caption and side panel labels, congratulates when the last letter is taken
 * and opens the next level, and stops when none is left. It also covers going back, restarting,
 * unreadable files, browsing, hints, help and quitting. Each test writes level files into the
 * fixture's program folder, opens a session, and then types letters or sends game keys. The fake
 * port's message boxes, windows and beeps show what the player would have been told. The last test
 * calls the text helpers directly.
 */
#include "core/game/LevelTexts.h"
#include "core/game/Progression.h"
#include "game_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace sortwhirl::testing {
namespace {

using ProgressionTest = GameTest;

TEST_F(ProgressionTest, StartsAtTheRememberedLevelWhenItsFileExists) {
    struct Case {
        std::string remembered;
        bool level7Present;
        int opened;
        int beeps;
    };
    // " 7 " is trimmed to 7. A remembered level whose file is missing falls back to level 1 with
    // one beep. An empty value, 0, a word or the five digits 99999 fall back silently.
    for (const Case& c : std::vector<Case>{{"7", true, 7, 0},
                                           {" 7 ", true, 7, 0},
                                           {"7", false, 1, 1},
                                           {"", true, 1, 0},
                                           {"0", true, 1, 0},
                                           {"seven", true, 1, 0},
                                           {"99999", true, 1, 0}}) {
        SCOPED_TRACE("LastCompleted \"" + c.remembered + "\"");
        // Emptying the folder and resetting the port keep one case's files and beeps out of the
        // next.
        std::filesystem::remove_all(program / "GamePack01");
        std::filesystem::create_directories(program / "GamePack01");
        WriteLevel(1);
        if (c.level7Present) WriteLevel(7);
        port = FakePort{};
        settings.run.rememberedLevel = c.remembered;
        Open();
        EXPECT_EQ(session->Header().LevelNumber, c.opened);
        EXPECT_EQ(port.beeps, c.beeps);
        EXPECT_EQ(session->Play().gameState, GameState::Playing);
    }
}

TEST_F(ProgressionTest, CaptionAndSkillLabelNameTheLevel) {
    WriteLevel(12, TestLevel().Title("Stairs").Author("Ann").Skill(2));
    settings.run.rememberedLevel = "12";
    Open();
    // The caption joins the number, the author and the title, with two spaces before the title.
    EXPECT_EQ(session->View().caption, "Level #12 by Ann:  Stairs");
    // The level's skill value of 2 is shown as "Advanced".
    EXPECT_EQ(session->View().skillLabel, "Skill: Advanced");
    // The test level holds two letters.
    EXPECT_EQ(session->View().lettersLabel, "2");
    EXPECT_EQ(session->View().movesLabel, "0");
    // Carl's place is reported as 40 plus 480 per cell: one cell across and thirteen down.
    EXPECT_EQ(session->View().playerLeft, 40 + 480);
    EXPECT_EQ(session->View().playerTop, 40 + 480 * 13);
}

TEST_F(ProgressionTest, TheKeyThatTakesTheLastLetterCongratulatesAndOpensTheNextLevel) {
    // The row "@$" puts a letter right beside Carl, so a single Right takes the last letter.
    WriteLevel(1, TestLevel().Secret("Meet me at noon").Row("@$"));
    WriteLevel(2, TestLevel().Title("Second"));
    Open();
    Keys({GameKey::Right});
    ASSERT_EQ(port.messageWindows.size(), 1u);
    // The window text starts with '+' and separates its lines with '\r'. The secret message comes
    // last.
    EXPECT_EQ(port.messageWindows[0], "+Congratulations!\rThe secret message is .... \rMeet me at noon");
    EXPECT_EQ(session->Header().LevelNumber, 2);
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    EXPECT_EQ(session->View().caption, "Level #2 by Ann:  Second");
    // The next level opens with its move counter back at zero.
    EXPECT_EQ(session->View().movesLabel, "0");
}

TEST_F(ProgressionTest, CompletingTheLastLevelLeavesItsBoardWithNoMoreLevels) {
    WriteLevel(5, TestLevel().Row("@$"));
    settings.run.rememberedLevel = "5";
    Open();
    Keys({GameKey::Right});
    // Without a secret the plain congratulation is shown, and the OK box follows because no level
    // 6 exists.
    EXPECT_EQ(port.messageWindows,
              std::vector<std::string>{"+Congratulations. You just completed the level successfully!"});
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, kAllLevelsCompleted);
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::OkOnly);
    EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    EXPECT_EQ(session->Header().LevelNumber, 5);
    // The board stays in its finished state with Carl on the cell the letter was on.
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    Keys({GameKey::Left});  // moves are refused now
    // The refused Left is not even taken as a turn, because the facing is unchanged.
    EXPECT_EQ(session->Play().facing, Facing::East);
    Type("u");  // undo returns to play before the winning move
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    // Undo also leaves the NoMoreLevels state and puts the letter back.
    EXPECT_EQ(board.Code(14, 2), code::Letter);
}

TEST_F(ProgressionTest, LevelsWithoutLettersArePassedOverAfterTheirCongratulation) {
    WriteLevel(1, TestLevel().Row("@"));
    WriteLevel(2, TestLevel().Row("@"));
    WriteLevel(3);
    Open();
    // A level with no letters counts as finished the moment it opens. Levels 1 and 2 each give a
    // congratulation, and play begins on level 3.
    EXPECT_EQ(session->Header().LevelNumber, 3);
    EXPECT_EQ(port.messageWindows.size(), 2u);
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
}

TEST_F(ProgressionTest, AnEmptyGameFolderHasNoMoreLevels) {
    Open();
    // With no level file at all, opening beeps and gives the all-levels box, and no caption is
    // set.
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kAllLevelsCompleted});
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    EXPECT_EQ(session->View().caption, "");
}

TEST_F(ProgressionTest, PreviousOnLevelOneSaysSoAndAMissingPreviousOnlyBeeps) {
    WriteLevel(1);
    WriteLevel(3);
    Open();
    // Level 1 has nothing before it, which is said in a box as well as with a beep.
    Type("p");
    EXPECT_EQ(port.beeps, 1);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, "There are no previous levels");
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::OkOnly);
    EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");

    settings.run.rememberedLevel = "3";
    port = FakePort{};
    Open();
    ASSERT_EQ(session->Header().LevelNumber, 3);
    // Level 2 is missing, so p from level 3 only beeps and stays where it is.
    Type("p");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_TRUE(port.messageBoxes.empty());
    EXPECT_EQ(session->Header().LevelNumber, 3);
    EXPECT_EQ(session->View().caption, "Level #3 by Ann:  Stairs");
}

TEST_F(ProgressionTest, AnUnreadableLevelIsToldAndLeavesTheBoard) {
    WriteLevel(1);
    // The level file is written in a form the reader rejects.
    ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(2), {"QUARL:0Broken", "n", std::string(kCells, ' '), ""}));
    Open();
    Keys({GameKey::Right});
    // The move made just before shows that the position is kept, not only the starting layout.
    std::string before = board.TileString();
    Type("n");
    EXPECT_EQ(session->Header().LevelNumber, 1);
    EXPECT_EQ(board.TileString(), before);
    EXPECT_EQ(session->View().caption, "Level #1 by Ann:  Stairs");
    EXPECT_EQ(port.beeps, 0);
    // The failure is told in a box without a beep, and the level, board, caption and move count
    // stay as they were.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 2 could not be read."});
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    EXPECT_EQ(session->Play().moves, 1);
}

TEST_F(ProgressionTest, RestartReopensTheLevelWithCountersAtZero) {
    WriteLevel(1);
    Open();
    Keys({GameKey::Right, GameKey::Right});
    // Two moves took one of the two letters.
    ASSERT_EQ(session->View().lettersLabel, "1");
    Type("b");
    EXPECT_EQ(session->View().lettersLabel, "2");
    EXPECT_EQ(session->View().movesLabel, "0");
    EXPECT_FALSE(session->LevelModified());
    // Restart clears the undo history and the modified flag as well as the counters.
    EXPECT_EQ(session->UndoSteps(), 0);
}

// B on a level whose file cannot be read any more says so and leaves the
// position, the moves, the letters and the recording as they were.
TEST_F(ProgressionTest, RestartOnAnUnreadableFileSaysSoAndKeepsThePosition) {
    namespace fs = std::filesystem;
    // Four ways to spoil the level file: delete it, write binary bytes after its header, put a
    // folder in its place, or put a FIFO in its place. Each one must give the same message. An
    // ASSERT inside a lambda only leaves that lambda.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> spoilers = {
        {"removed", [](const fs::path& f) { fs::remove(f); }},
        {"binary", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string("QUARL\0\0", 7); }},
        {"a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directories(f);
         }},
        {"a FIFO",
         [](const fs::path& f) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
    };
    for (const auto& [what, spoil] : spoilers) {
        SCOPED_TRACE(what);
        fs::remove_all(program / "GamePack01");
        fs::create_directories(program / "GamePack01");
        WriteLevel(1);
        port = FakePort{};
        Open();
        // The recording turned on by c must still be on after the failed restart.
        Type("c");
        Keys({GameKey::Right, GameKey::Right});
        const std::string before = board.TileString();
        ASSERT_EQ(session->View().lettersLabel, "1");
        spoil(LevelPath(1));
        Type("b");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Level 1 could not be read."});
        EXPECT_EQ(board.TileString(), before);
        EXPECT_EQ(session->View().lettersLabel, "1");
        EXPECT_EQ(session->View().movesLabel, "2");
        EXPECT_EQ(session->Play().moves, 2);
        EXPECT_TRUE(session->LevelModified());
        EXPECT_EQ(session->UndoSteps(), 2);
        EXPECT_TRUE(session->View().recordingIndicator);
        // Removing the spoiled path, whatever it became, leaves nothing behind, and the next case
        // then rebuilds the folder.
        fs::remove_all(LevelPath(1));
    }
}

// The bomb dropped onto a letter: under "You lose!" the side panel already
// shows the letter gone and the move counted, as the board does.
TEST_F(ProgressionTest, ThePanelIsCurrentUnderTheLosingMessage) {
    WriteLevel(1, TestLevel().Row("@j$a$"));
    Open();
    std::string letters, moves;
    // The callback reads the labels at the moment the losing window appears, not after it closes.
    port.onMessageWindow = [&](const std::string&) {
        letters = session->View().lettersLabel;
        moves = session->View().movesLabel;
    };
    // Picking up, stepping and dropping are three keystrokes counted as three moves. The drop
    // costs one letter of the row "@j$a$".
    Keys({GameKey::PickDrop, GameKey::Right, GameKey::PickDrop});
    ASSERT_EQ(port.messageWindows, std::vector<std::string>{kLostLetterMessage});
    EXPECT_EQ(letters, "1");
    EXPECT_EQ(moves, "3");
    EXPECT_EQ(session->View().lettersLabel, "1");
    EXPECT_EQ(session->View().movesLabel, "3");
}

TEST_F(ProgressionTest, HintHelpAndQuit) {
    WriteLevel(1, TestLevel().Hint("Go right"));
    WriteLevel(2);
    Open();
    // After the hint, '?' opens the rules help page.
    Type("h?");
    Type("n");
    Type("h");
    ASSERT_EQ(port.messageBoxes.size(), 2u);
    EXPECT_EQ(port.messageBoxes[0].text, "Go right");
    EXPECT_EQ(port.messageBoxes[1].text, "There are no hints for this level.");
    // A level without a hint gets an information box titled "Hint".
    EXPECT_EQ(port.messageBoxes[1].style, BoxStyle::OkInformation);
    EXPECT_EQ(port.messageBoxes[1].title, "Hint");
    EXPECT_EQ(port.helpPages, std::vector<HelpPage>{HelpPage::Rules});

    // Quitting stores the level on the board, completed or not.
    Type("Q");
    // The level stored is 2, the one on the board, even though it was never finished.
    EXPECT_EQ(store.Get("Zephlet", "LastCompleted"), "2");
    EXPECT_TRUE(session->Closing());
    // After Q the session ignores keys, so Carl keeps facing East.
    session->KeyDown(GameKey::Right);  // a closing window takes no more keys
    EXPECT_EQ(session->Play().facing, Facing::East);
}

TEST_F(ProgressionTest, BrowserChoiceOpensTheLevelAndCancelKeepsIt) {
    WriteLevel(1);
    WriteLevel(4, TestLevel().Title("Four"));
    Open();
    Keys({GameKey::Right});
    // With no answer queued the browse is cancelled, and the board and its changes stay.
    Type("l");  // cancelled
    EXPECT_EQ(session->Header().LevelNumber, 1);
    EXPECT_TRUE(session->LevelModified());
    // The queued file name is the answer to the next browse, made with L.
    dialogs.browseAnswers.push_back("Duze0004.lev");
    Type("L");
    // Both times on the game folder's levels, from the one on the board.
    ASSERT_EQ(dialogs.browses.size(), 2u);
    for (const auto& browse : dialogs.browses) {
        EXPECT_EQ(browse.gameFolder, "GamePack01");
        EXPECT_EQ(browse.prefix, kLevelPrefix);
        EXPECT_EQ(browse.levelNumber, 1);
    }
    EXPECT_EQ(session->Header().LevelNumber, 4);
    EXPECT_EQ(session->View().caption, "Level #4 by Ann:  Four");
    // Opening the chosen level starts it fresh, so the change made on level 1 no longer marks the
    // session as modified.
    EXPECT_FALSE(session->LevelModified());
}

TEST(LevelTexts, CaptionAndCompletion) {
    EXPECT_EQ(LevelCaption(12, "Ann", "Stairs"), "Level #12 by Ann:  Stairs");
    EXPECT_EQ(CompletionMessage("n"), "+Congratulations. You just completed the level successfully!");
    EXPECT_EQ(CompletionMessage("N"), "+Congratulations!\rThe secret message is .... \rN");
    // Spaces and leading zeros are dropped, so " 0012 " reads as 12.
    EXPECT_EQ(RememberedLevelNumber(" 0012 "), 12);
    // A negative value gives 0, which Open treats like no remembered level and starts at level 1.
    EXPECT_EQ(RememberedLevelNumber("-3"), 0);
}

}  // namespace
}  // namespace sortwhirl::testing
