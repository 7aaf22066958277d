// A level travels between the editor and the game through the level folder:
// what the editor draws and saves, the game opens with the same board and
// plays to its end; what the game's own pack holds, the editor loads and
// writes back unchanged.

#include <filesystem>

#include "core/editor/FolderLevelStore.h"
#include "core/game/LevelTexts.h"
#include "core/levels/LevelLayout.h"
#include "editor_fakes.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

using editor::FolderLevelStore;
using editor::LevelEditor;
using editor::LevelInfoDialog;
using editor::PlacementAnchor;
using editor::testing::FakeDialogs;

const std::filesystem::path kPackDir = std::filesystem::path(SORTWHIRL_DATA_DIR) / "GamePack01";

// One opening of the editor on the game folder GamePack01, with its own
// scripted port.
struct EditorRun {
    explicit EditorRun(GameFolders homes) : folders(std::move(homes)) {}
    GameFolders folders;
    Board board;
    LevelHeader header;
    PlacementAnchor anchor;
    FakePort port;
    FakeDialogs dialogs;
    FolderLevelStore store{folders, [] { return std::string("GamePack01"); }};
    LevelEditor editor{board, header, anchor, port, dialogs, store};

    void Lay(int item, int row, int col) {
        editor.placer().SelectItem(item);
        editor.placer().Press(editor::testing::CellX(col), editor::testing::CellY(row), 0);
    }
};

class EditorToGameTest : public GameTest {
protected:
    static constexpr int kDrawnLevel = 5;
    static constexpr const char* kSecret = "Meet me at noon";

    // Draws a small level with the mouse and saves it as level 5 with a
    // secret message. Row 14: Carl at 3, a letter at 6, a box at 8 and a
    // letter at 10, on a floor of walls.
    void DrawAndSave() {
        EditorRun e(settings.Folders());
        for (int c = 1; c <= kCols; ++c) e.Lay(item::Wall, 15, c);
        e.Lay(item::Carl, 14, 3);
        e.Lay(item::Letter, 14, 6);
        e.Lay(item::Box, 14, 8);
        e.Lay(item::Letter, 14, 10);
        e.Lay(item::Wall, 10, 1);
        drawnTiles = e.board.TileString();
        drawnUnder = e.board.UnderString();
        e.dialogs.infoScripts = {[](LevelInfoDialog& d) {
            d.SetTitle("Over the box");
            d.SetAuthor("Edna");
            d.SetHint("Climb");
            d.SetSkill(1);
            d.SetLevelNumber(kDrawnLevel);
            d.Confirm();
        }};
        e.port.inputAnswers = {kSecret};
        ASSERT_TRUE(e.editor.commands().Save());
        // The player's level, which the game finds before any shipped one.
        ASSERT_TRUE(std::filesystem::exists(player / "GamePack01" / "Duze0005.lev"));
        ASSERT_FALSE(std::filesystem::exists(LevelPath(kDrawnLevel)));
    }

    void ExpectTheDrawnBoard() {
        EXPECT_EQ(session->Header().LevelNumber, kDrawnLevel);
        EXPECT_EQ(board.TileString(), drawnTiles);
        EXPECT_EQ(board.UnderString(), drawnUnder);
        EXPECT_EQ(board.carlRow, 14);
        EXPECT_EQ(board.carlCol, 3);
        EXPECT_EQ(session->View().caption, "Level #5 by Edna:  Over the box");
        EXPECT_EQ(session->View().skillLabel, "Skill: Intermediate");
        EXPECT_EQ(session->View().lettersLabel, "2");
        EXPECT_EQ(session->Play().gameState, GameState::Playing);
    }

    // Walks to the first letter, climbs the box, drops down beside it and
    // takes the second letter.
    void PlayThrough() {
        Keys({GameKey::Right, GameKey::Right, GameKey::Right});
        EXPECT_EQ(board.carlCol, 6);
        EXPECT_EQ(session->View().lettersLabel, "1");
        Keys({GameKey::Right, GameKey::Right});  // the box stops him
        EXPECT_EQ(board.carlCol, 7);
        EXPECT_EQ(port.beeps, 1);
        Keys({GameKey::Up});
        EXPECT_EQ(board.carlRow, 13);
        EXPECT_EQ(board.carlCol, 8);
        Keys({GameKey::Right});  // off the box, down to the floor
        EXPECT_EQ(board.carlRow, 14);
        EXPECT_EQ(board.carlCol, 9);
        EXPECT_TRUE(port.messageWindows.empty());
        Keys({GameKey::Right});
    }

    void ExpectCompleted() {
        ASSERT_EQ(port.messageWindows.size(), 1u);
        EXPECT_EQ(port.messageWindows[0], std::string("+Congratulations!\rThe secret message is .... \r") + kSecret);
        // Level 6 does not exist: the last board stays with no more levels.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kAllLevelsCompleted});
        EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
        EXPECT_EQ(session->Play().moves, 7);  // the walk into the box was refused, not counted
    }

    std::string drawnTiles, drawnUnder;
};

TEST_F(EditorToGameTest, ADrawnLevelOpensAsTheStartingLevelAndPlaysToItsSecret) {
    DrawAndSave();
    settings.run.rememberedLevel = "5";
    Open();
    ExpectTheDrawnBoard();
    EXPECT_EQ(port.beeps, 0);
    PlayThrough();
    ExpectCompleted();
}

TEST_F(EditorToGameTest, ADrawnLevelChosenInTheBrowserOpensAndPlays) {
    WriteLevel(1);
    DrawAndSave();
    Open();
    ASSERT_EQ(session->Header().LevelNumber, 1);
    Keys({GameKey::Right});
    dialogs.browseAnswers = {"Duze0005.lev"};
    Type("l");
    ExpectTheDrawnBoard();
    EXPECT_EQ(session->View().movesLabel, "0");
    EXPECT_FALSE(session->LevelModified());
    port.beeps = 0;
    PlayThrough();
    ExpectCompleted();
}

// Every level the game ships loads into the editor as its file holds it and,
// saved again without an edit, is written back byte for byte.
TEST(ShippedLevelInTheEditor, LoadsUnchangedAndSavesBackByteForByte) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPackDir)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 12 || !name.starts_with(kLevelPrefix) || !name.ends_with(kLevelExtension)) continue;
        SCOPED_TRACE(name);
        ++checked;
        TempFolder program, player;
        const auto folder = program / "GamePack01";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(entry.path(), folder / name);
        const std::string shipped = ReadBytes(folder / name);
        const auto lines = ReadTextLines(folder / name);
        ASSERT_TRUE(lines && lines->size() >= kLevelFileLines);

        EditorRun e(GameFolders{program.path(), player.path()});
        e.dialogs.browseAnswers = {name};
        ASSERT_TRUE(e.editor.commands().Load());
        EXPECT_EQ(e.board.TileString(), (*lines)[3]);
        EXPECT_EQ(e.board.UnderString(), (*lines)[2]);
        EXPECT_EQ("QUARL:" + std::to_string(e.header.LevelSkill) + e.header.LevelTitle, (*lines)[0]);
        EXPECT_EQ(e.header.LevelAuthor, (*lines)[5]);
        EXPECT_EQ(e.header.LevelHint, (*lines)[6]);
        EXPECT_EQ(e.header.LevelNumber, std::stoi(name.substr(4, 4)));
        EXPECT_FALSE(e.board.levelChanged);

        const std::string secret = e.header.SecretMessage;
        e.dialogs.infoScripts = {editor::testing::PressConfirm};
        e.port.messageAnswers = {Answer::Yes};  // overwrite
        e.port.inputAnswers = {secret == "n" ? "" : secret};
        ASSERT_TRUE(e.editor.commands().Save());
        ASSERT_EQ(e.port.inputBoxes.size(), 1u);
        EXPECT_EQ(e.port.inputBoxes[0].defaultAnswer, secret == "n" ? "" : secret);
        // Saved as the player's copy; the shipped file stays as it was.
        EXPECT_EQ(ReadBytes(player / "GamePack01" / name), shipped);
        EXPECT_EQ(ReadBytes(folder / name), shipped);
        EXPECT_EQ(e.header.SecretMessage, secret);
    }
    EXPECT_GE(checked, 30);
}

}  // namespace
}  // namespace sortwhirl::testing
