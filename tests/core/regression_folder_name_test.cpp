// A game or editor folder name from the settings that is no plain sub-folder
// name ("../outsidepack", an absolute path, "a/b") names no folder at all:
// the game reads no level there, saves no game or recording there, and the
// editor writes no level there, even after the folder prompt was cancelled.

#include "core/editor/FolderLevelStore.h"
#include "core/game/LevelTexts.h"
#include "core/settings/FolderNames.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

// The program folder is program/prog; beside it lies program/outsidepack with
// a level, a saved game and a demonstration level of its own.
class UnsafeFolderTest : public GameTest {
protected:
    UnsafeFolderTest() : prog(program / "prog"), outside(program / "outsidepack") {
        std::filesystem::create_directories(prog / "GamePack01" / "inner");
        std::filesystem::create_directories(outside);
        WriteTextLinesAtomically(outside / "Duze0001.lev", LevelLines(TestLevel().Title("Outside")));
        WriteTextLinesAtomically(outside / "Duze0001.sav", LevelLines(TestLevel().Title("Outside"), "n0e0"));
        WriteTextLinesAtomically(prog / "GamePack01" / "inner" / "Duze0001.lev", LevelLines(TestLevel()));
    }

    // What each unsafe name leads to when stored under GameFolder.
    std::vector<std::string> UnsafeNames() const {
        return {"../outsidepack",
                outside.string(),
                "GamePack01/../../outsidepack",
                "GamePack01/inner",
                "..",
                ".",
                "/",
                std::string("GamePack01\0x", 12),
                "GamePack01\\inner"};
    }

    std::vector<std::string> FilesOutside() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(outside)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The shipped data in prog, the player's own folder beside it.
    GameFolders Homes() const { return GameFolders{prog, program / "mine"}; }

    std::filesystem::path prog, outside;
};

TEST_F(UnsafeFolderTest, AnUnsafeNameGivesNoPath) {
    Settings s(store, port, Homes());
    for (const std::string& name : UnsafeNames()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SubfolderExists(prog, name));
        s.run.gameFolderName = name;
        EXPECT_FALSE(s.Folders().FolderExists(s.GameFolder()));
        LevelPaths paths(s, false);
        EXPECT_FALSE(paths.Find("Duze0001.lev"));
        EXPECT_FALSE(paths.Find("Duze0001.sav"));
        EXPECT_FALSE(paths.WriteTarget(1, kRecordingExtension));
    }
    s.run.gameFolderName = "GamePack01";
    EXPECT_TRUE(s.Folders().FolderExists(s.GameFolder()));
    EXPECT_TRUE(FileInFolder({}, "Duze0001.lev").empty());
    // An empty path is no file: nothing is written in the current folder.
    EXPECT_TRUE(WriteRefusal({}).has_value());
    EXPECT_FALSE(WriteTextLinesAtomically({}, {"x"}));
}

TEST_F(UnsafeFolderTest, AfterTheCancelledPromptTheGameReadsNothingOutside) {
    for (const std::string& name : UnsafeNames()) {
        SCOPED_TRACE(name);
        MemorySettingsStore st;
        st.Set(kSettingsSection, "GameFolder", name);
        FakePort p;
        Settings s(st, p, Homes());
        s.windowMode = WindowMode::Game;
        s.LoadSettings();
        ASSERT_EQ(p.inputBoxes.size(), 1u);  // the prompt refuses it; Cancel
        EXPECT_FALSE(s.Folders().FolderExists(s.GameFolder()));

        Board b;
        FakeGameDialogs dialogs;
        GameSession game(p, dialogs, s, b, false);
        game.Start();
        EXPECT_EQ(game.Header().LevelNumber, 0);
        EXPECT_EQ(p.messageBoxes.back().text, kGameFolderMissing);
        EXPECT_EQ(game.Play().gameState, GameState::NoMoreLevels);
    }
}

TEST_F(UnsafeFolderTest, TheDemonstrationSavesAndRestoresNothingOutside) {
    auto demo = LevelLines(TestLevel().Title("Demo").Row("b@a$a$"));
    demo.push_back("e");
    demo.push_back("0");
    ASSERT_TRUE(WriteTextLinesAtomically(prog / kDemoLevelFileName, demo));
    WriteTextLinesAtomically(outside / "Demo0001.sav", LevelLines(TestLevel().Row("b@a$a$"), "n0e7"));
    const auto before = FilesOutside();

    Settings s(store, port, Homes());
    s.run.gameFolderName = "../outsidepack";
    Board b;
    FakeGameDialogs dialogs;
    GameSession game(port, dialogs, s, b, true);
    game.Start();
    ASSERT_EQ(game.Header().LevelTitle, "Demo");
    game.KeyPress(' ');  // the one keystroke: playback is over
    ASSERT_FALSE(game.PlaybackState().InPlayback());
    port = FakePort{};
    game.KeyPress('s');
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_NE(port.messageBoxes[0].text.find("could not be saved"), std::string::npos);
    game.KeyPress('r');  // the saved game outside is not there for the game
    EXPECT_EQ(port.beeps, 1);
    EXPECT_EQ(game.Play().moves, 1);
    EXPECT_EQ(FilesOutside(), before);
    EXPECT_FALSE(std::filesystem::exists("Demo0001.sav"));
}

TEST_F(UnsafeFolderTest, TheEditorWritesNoLevelOutside) {
    const auto before = FilesOutside();
    for (const std::string& name : UnsafeNames()) {
        SCOPED_TRACE(name);
        Settings s(store, port, Homes());
        s.run.gameFolderName = name;
        editor::FolderLevelStore levels(s.Folders(), [&s] { return s.GameFolder(); });
        EXPECT_FALSE(levels.Exists(1));
        const auto read = levels.Read("Duze0001.lev");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().kind, FileError::Missing);
        LevelContent content;
        content.title = "Mine";
        content.tiles = TilesFor("b@a$");
        content.under = std::string(kCells, ' ');
        EXPECT_FALSE(levels.Write(31, content));
        EXPECT_EQ(FilesOutside(), before);
        EXPECT_FALSE(std::filesystem::exists("Duze0031.lev"));
        EXPECT_FALSE(std::filesystem::exists(program / "mine"));
    }
}

}  // namespace
}  // namespace sortwhirl::testing
