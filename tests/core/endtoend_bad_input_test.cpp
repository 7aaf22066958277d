// What the game does when its files let it down during play: the level
// folder deleted under an open level, a saved game of another size, a
// remembered level that is no number. Each time a beep or a message, the
// board on screen as it was, and the game still playable.

#include "core/game/LevelTexts.h"
#include "core/progress/ProgressRecorder.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

const char* const kRestartQuestion = "Recording of keystrokes will restart your level. Do you wish to continue?";

// Level 1 is open with Carl one step in (row 14: wall, open, Carl, letter,
// open, letter), then the game folder is deleted.
class VanishedFolderTest : public GameTest {
protected:
    void OpenThenLoseTheFolder() {
        std::filesystem::create_directories(program / "GamePack01");
        WriteLevel(1, TestLevel().Row("b@a$a$"));
        Open();
        Keys({GameKey::Right});
        ASSERT_EQ(board.carlCol, 3);
        std::filesystem::remove_all(program / "GamePack01");
        // The player's copy cannot be made either: a plain file stands in its way.
        std::filesystem::remove_all(player / "GamePack01");
        WriteBytes(player / "GamePack01", "not a folder");
        port = FakePort{};
        tilesBefore = board.TileString();
        captionBefore = session->View().caption;
    }
    void ExpectTheBoardUnchanged() {
        EXPECT_EQ(board.TileString(), tilesBefore);
        EXPECT_EQ(board.carlRow, 14);
        EXPECT_EQ(board.carlCol, 3);
        EXPECT_EQ(session->View().caption, captionBefore);
        EXPECT_EQ(session->Header().LevelNumber, 1);
    }
    // Takes both letters: the congratulation, then no game folder to go on in.
    void Solve() {
        port = FakePort{};
        Keys({GameKey::Right, GameKey::Right, GameKey::Right});
        EXPECT_EQ(port.messageWindows,
                  std::vector<std::string>{"+Congratulations. You just completed the level successfully!"});
        EXPECT_EQ(port.beeps, 1);
        ASSERT_FALSE(port.messageBoxes.empty());
        EXPECT_EQ(port.messageBoxes.back().text, kGameFolderMissing);
        EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
        EXPECT_EQ(board.Code(14, 6), code::Carl);
    }
    std::string SaveFailed() const {
        return (player / "GamePack01" / "Duze0001.sav").string() + " could not be saved.";
    }

    std::string tilesBefore, captionBefore;
};

TEST_F(VanishedFolderTest, EachCommandBeepsOrSaysWhyAndTheLevelPlaysOn) {
    struct Case {
        const char* typed;
        std::deque<std::string> browse;  // what the browser answers
        std::deque<Answer> answers;      // what the message boxes answer
        int beeps;
        std::vector<std::string> boxes;
        int moves;  // the counter afterwards
        bool recording;
    };
    const Case cases[] = {
        // Restarting reads nothing: it says so, and the board, the counter
        // and the recording stay. A browser choice whose file is gone is
        // told and changes nothing.
        {"b", {}, {}, 0, {"Level 1 could not be read."}, 1, false},
        {"s", {}, {}, 0, {SaveFailed()}, 1, false},
        {"r", {}, {}, 1, {}, 1, false},
        {"l", {}, {}, 0, {}, 1, false},
        {"l", {"Duze0001.lev"}, {}, 0, {"Level 1 could not be read."}, 1, false},
        {"c", {}, {Answer::No}, 0, {kRestartQuestion}, 1, false},
        // Recording starts with a restart, which cannot be made.
        {"c", {}, {Answer::Yes}, 0, {kRestartQuestion, "Level 1 could not be read."}, 1, false},
        {"u", {}, {}, 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        OpenThenLoseTheFolder();
        dialogs.browseAnswers = c.browse;
        port.messageAnswers = c.answers;
        Type(c.typed);
        EXPECT_EQ(port.beeps, c.beeps);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(session->Play().moves, c.moves);
        EXPECT_EQ(session->Recording().on, c.recording);
        EXPECT_EQ(session->Play().gameState, GameState::Playing);
        if (std::string(c.typed) == "u") {
            EXPECT_EQ(board.carlCol, 2);  // undo needs no file
            Keys({GameKey::Right});
        } else {
            ExpectTheBoardUnchanged();
        }
        const bool recorded = session->Recording().on;
        Solve();
        if (recorded) {
            // The solution cannot be written into the vanished folder, nor
            // the player's progress.
            ASSERT_EQ(port.messageBoxes.size(), 3u);
            EXPECT_EQ(port.messageBoxes[0].text,
                      "The recording could not be written to " + (player / "GamePack01").string() + "/Duze0001.rec.");
            EXPECT_EQ(port.messageBoxes[1].text,
                      ProgressNotSavedMessage((player / "GamePack01" / kProgressFileName).string()));
        }
    }
}

TEST_F(VanishedFolderTest, NextHasNoMoreLevelsAndUndoLeadsBackIntoPlay) {
    OpenThenLoseTheFolder();
    Type("n");
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kGameFolderMissing});
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    ExpectTheBoardUnchanged();

    // The rest of the commands in a row: none of them can open a level.
    port = FakePort{};
    Type("bsrlc");
    EXPECT_EQ(port.beeps, 2);  // saving outside play, no saved game
    // The restart says it cannot read the level, and recording asks first
    // (the level is still as it was played).
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Level 1 could not be read.", kRestartQuestion}));
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    ExpectTheBoardUnchanged();
    Keys({GameKey::Right});  // moves are refused
    EXPECT_EQ(board.carlCol, 3);

    Type("u");  // the step taken before the folder went is still there
    EXPECT_EQ(session->Play().gameState, GameState::Playing);
    EXPECT_EQ(board.carlCol, 2);
    Keys({GameKey::Right});
    Solve();
}

using GameFilesTest = GameTest;

// A saved game whose level strings are one character short or long is no
// saved game of this board: restoring it says so and changes nothing.
TEST_F(GameFilesTest, ASavedGameOfAnotherSizeIsRefused) {
    struct Case {
        const char* name;
        std::size_t line;
        int change;
    };
    const Case cases[] = {
        {"tile line of 299", 3, -1},
        {"tile line of 301", 3, +1},
        {"under-layer line of 299", 2, -1},
        {"under-layer line of 301", 2, +1},
    };
    WriteLevel(1, TestLevel().Row("b@a$a$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Keys({GameKey::Right});
        Type("s");
        ASSERT_TRUE(std::filesystem::exists(LevelPath(1, kSavedGameExtension)));
        auto lines = *ReadTextLines(LevelPath(1, kSavedGameExtension));
        std::string& line = lines[c.line];
        if (c.change < 0) line.pop_back();
        else line += line.back();
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(1, kSavedGameExtension), lines));

        Keys({GameKey::Right});
        const std::string before = board.TileString();
        const std::string caption = session->View().caption;
        port = FakePort{};
        Type("r");
        EXPECT_EQ(port.beeps, 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The saved game of level 1 could not be read."});
        EXPECT_EQ(board.TileString(), before);
        EXPECT_EQ(session->View().caption, caption);
        EXPECT_EQ(session->Play().moves, 2);
        EXPECT_EQ(session->UndoSteps(), 2);
    }
}

// The remembered level comes from the settings store as the user left it.
TEST_F(GameFilesTest, ARememberedLevelThatIsNoNumberStartsAtLevelOne) {
    struct Case {
        const char* stored;
        int opened;
    };
    const Case cases[] = {{"seven", 1}, {"7x", 1}, {"-7", 1}, {"7.0", 1}, {"", 1}, {" 7 ", 7}};
    WriteLevel(1, TestLevel().Title("One"));
    WriteLevel(7, TestLevel().Title("Seven"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LastCompleted \"") + c.stored + "\"");
        store.Set(kSettingsSection, "LastCompleted", c.stored);
        store.Set(kSettingsSection, "GameFolder", "GamePack01");
        settings.LoadSettings();
        port = FakePort{};
        Open();
        EXPECT_EQ(session->Header().LevelNumber, c.opened);
        EXPECT_EQ(port.beeps, 0);
        EXPECT_TRUE(port.messageBoxes.empty());
        EXPECT_EQ(session->Play().gameState, GameState::Playing);
        Type("q");
        EXPECT_EQ(store.Get(kSettingsSection, "LastCompleted"), std::to_string(c.opened));
    }
}

}  // namespace
}  // namespace sortwhirl::testing
