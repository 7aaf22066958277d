/*
 * Tests the editor on a real FolderLevelStore in temporary folders rather than on the fake store.
 * The cases cover saving and loading back byte for byte, the overwrite question, a write that
 * fails, the number a new level is offered, following a changed folder, and saving over a level
 * shipped with the game. FolderEditor wires a board, header, anchor, FakePort, FakeDialogs and the
 * store into a LevelEditor. The store learns the game folder's name from a lambda that reads
 * folderPath. Dialog and message answers are queued before each command; the tests then read the
 * files back with ReadBytes.
 */
#include <gtest/gtest.h>

#include "core/editor/FolderLevelStore.h"
#include "core/levels/LevelFileNames.h"
#include "editor_fakes.h"
#include "levels_temp_folder.h"

namespace sortwhirl::editor::testing {
namespace {

using sortwhirl::testing::ReadBytes;
using sortwhirl::testing::TempFolder;
using sortwhirl::testing::WriteBytes;

// The editor opened on a real level folder.
struct FolderEditor {
    // The level folder as the player's game folder (the shipped one empty).
    explicit FolderEditor(std::filesystem::path folder) : folderPath(std::move(folder)) {}
    // Must stay declared before store: members are initialised in declaration order, and store's
    // initialiser reads folderPath.
    std::filesystem::path folderPath;
    Board board;
    LevelHeader header;
    PlacementAnchor anchor;
    sortwhirl::testing::FakePort port;
    FakeDialogs dialogs;
    // The shipped home is empty and the player's home is the folder's parent. The lambda captures
    // this and returns the folder's last path component, so assigning folderPath later changes
    // where the store looks. Because of that capture, a FolderEditor must not be copied or moved.
    FolderLevelStore store{GameFolders{{}, folderPath.parent_path()},
                           [this] { return folderPath.filename().string(); }};
    LevelEditor editor{board, header, anchor, port, dialogs, store};

    void Lay(int item, int row, int col) {
        editor.placer().SelectItem(item);
        editor.placer().Press(CellX(col), CellY(row), 0);
    }
    // A wall row along the bottom, Carl, a letter, a box and an up-elevator. The letter keeps Save
    // from asking the no-letters question, which would use up a queued answer.
    void DrawSmallLevel() {
        for (int c = 1; c <= kCols; ++c) Lay(item::Wall, 15, c);
        Lay(item::Carl, 14, 2);
        Lay(item::Letter, 14, 19);
        Lay(item::Box, 14, 10);
        Lay(item::UpElevator, 13, 5);
    }
};

// The file for level n, named by the same function the game uses.
std::filesystem::path LevelPath(const TempFolder& t, int n) {
    return t / LevelFileNameFor(kLevelPrefix, n, kLevelExtension);
}

TEST(EditorOnAFolder, ASavedLevelLoadsBackAndSavesByteForByte) {
    TempFolder folder;
    std::string tiles;
    {
        FolderEditor e(folder.path());
        e.DrawSmallLevel();
        // The container under Carl is written as well and must come back on loading.
        e.board.SetUnder(14, 2, 'h');  // Carl rides in an up-elevator
        tiles = e.board.TileString();
        e.dialogs.infoScripts = {[](LevelInfoDialog& d) {
            d.SetTitle("Up");
            d.SetAuthor("Al");
            d.SetHint("Go");
            d.SetSkill(2);
            d.SetLevelNumber(7);
            d.Confirm();
        }};
        // The input box after the information dialog asks for the secret message; "abc" is its
        // answer.
        e.port.inputAnswers = {"abc"};
        ASSERT_TRUE(e.editor.commands().Save());
        // A successful save clears levelChanged.
        EXPECT_FALSE(e.board.levelChanged);
    }
    const std::string written = ReadBytes(LevelPath(folder, 7));
    ASSERT_FALSE(written.empty());

    FolderEditor e(folder.path());
    // The browser answers with a bare file name, which the store finds in the folder.
    e.dialogs.browseAnswers = {"Duze0007.lev"};
    ASSERT_TRUE(e.editor.commands().Load());
    EXPECT_EQ(e.board.TileString(), tiles);
    EXPECT_EQ(e.board.carlRow, 14);
    EXPECT_EQ(e.board.carlCol, 2);
    EXPECT_EQ(e.board.Under(14, 2), 'h');
    EXPECT_EQ(e.header.LevelNumber, 7);
    EXPECT_EQ(e.header.LevelSkill, 2);
    EXPECT_EQ(e.header.SecretMessage, "abc");
    EXPECT_EQ(e.editor.caption(), "Sortwhirl Editor - Up");

    // Resaving what was loaded: the dialog is confirmed unchanged, and the overwrite question gets
    // Yes because level 7 now exists.
    e.dialogs.infoScripts = {PressConfirm};
    e.port.messageAnswers = {Answer::Yes};  // overwrite
    e.port.inputAnswers = {"abc"};          // the offered secret message
    ASSERT_TRUE(e.editor.commands().Save());
    // The input box offers the loaded secret as its default answer.
    EXPECT_EQ(e.port.inputBoxes.at(0).defaultAnswer, "abc");
    // Matching bytes show that a load followed by a save loses nothing.
    EXPECT_EQ(ReadBytes(LevelPath(folder, 7)), written);
}

TEST(EditorOnAFolder, DecliningTheOverwriteKeepsTheOldFileAndTheChanges) {
    TempFolder folder;
    WriteBytes(LevelPath(folder, 1), "old level");
    FolderEditor e(folder.path());
    e.DrawSmallLevel();
    e.dialogs.infoScripts = {[](LevelInfoDialog& d) {
        d.SetLevelNumber(1);
        d.Confirm();
    }};
    e.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(e.editor.commands().Save());
    // The question names the full path of the existing file.
    EXPECT_EQ(e.port.messageBoxes.at(0).text,
              LevelPath(folder, 1).string() + " already exists. Do you wish to overwrite it?");
    EXPECT_EQ(ReadBytes(LevelPath(folder, 1)), "old level");
    // The declined save leaves the changes unsaved, so Quit asks about them; answering No keeps
    // the editor open and Quit returns false.
    EXPECT_TRUE(e.board.levelChanged);
    e.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(e.editor.commands().Quit());
}

TEST(EditorOnAFolder, AFailedWriteIsReportedAndTheChangesStayUnsaved) {
    TempFolder folder;
    // A plain file where the game folder would be made.
    WriteBytes(folder / "plain-file", "x");
    // The store's player home is the plain file, so making the game folder beneath it fails and so
    // does the write.
    FolderEditor e(folder / "plain-file" / "GamePack01");
    e.DrawSmallLevel();
    e.dialogs.infoScripts = {PressConfirm};
    // No level file exists yet, so no overwrite question comes; the only message box is the error.
    EXPECT_FALSE(e.editor.commands().Save());
    ASSERT_EQ(e.port.messageBoxes.size(), 1u);
    EXPECT_NE(e.port.messageBoxes[0].text.find("could not be saved"), std::string::npos);
    EXPECT_TRUE(e.board.levelChanged);
    e.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(e.editor.commands().Quit());
}

TEST(EditorOnAFolder, ANewLevelIsNumberedAfterTheFilesInTheFolder) {
    struct Case {
        std::vector<int> files;
        int shown;
    };
    // The offered number is the lowest free one counted from 1: {1, 2, 3, 5} offers 4, not 6, and
    // an empty folder offers 1.
    const Case cases[] = {{{1, 2, 3}, 4}, {{}, 1}, {{1, 2, 3, 5}, 4}};
    for (const auto& k : cases) {
        TempFolder folder;
        for (int n : k.files) WriteBytes(LevelPath(folder, n), "x");
        FolderEditor e(folder.path());
        // No script is queued, so the dialog is closed by its frame. The number it showed has
        // already been put into the header.
        e.editor.commands().Info();
        EXPECT_EQ(e.dialogs.infoDialogs.at(0).number, k.shown);
        EXPECT_EQ(e.header.LevelNumber, k.shown);
    }
}

TEST(EditorOnAFolder, FollowsTheFolderTheBrowserSwitchedTo) {
    TempFolder first, second;
    WriteBytes(LevelPath(second, 1), "x");
    FolderEditor e(first.path());
    EXPECT_FALSE(e.store.Exists(1));
    // Only folderPath changes; the store reads the folder name through the lambda on each query,
    // so Exists follows without a new store.
    e.folderPath = second.path();
    EXPECT_TRUE(e.store.Exists(1));
}

// With the game's own levels beside the player's: a shipped level loads, and
// saving it asks before the player's copy takes its place; the shipped file
// is never written.
TEST(EditorOnTwoHomes, SavingOverAShippedLevelWritesThePlayersCopy) {
    // Three shipped files, written out of order, under the game folder's name. The player's home
    // starts empty.
    TempFolder shipped, player;
    std::filesystem::create_directories(shipped / "GamePack01");
    WriteBytes(shipped / "GamePack01" / "Duze0003.lev", "shipped");
    WriteBytes(shipped / "GamePack01" / "Duze0001.lev", "shipped");
    WriteBytes(shipped / "GamePack01" / "Duze0002.lev", "shipped");
    Board board;
    LevelHeader header;
    PlacementAnchor anchor;
    sortwhirl::testing::FakePort port;
    FakeDialogs dialogs;
    // A fixed game folder name, with both homes given.
    FolderLevelStore store{GameFolders{shipped.path(), player.path()}, [] { return std::string("GamePack01"); }};
    LevelEditor editor{board, header, anchor, port, dialogs, store};
    EXPECT_EQ(LastLevelNumber(store), 3);  // a new level is numbered after the shipped ones

    // Carl and a letter, so the only question Save asks is the one about the shipped level.
    editor.placer().SelectItem(item::Carl);
    editor.placer().Press(CellX(2), CellY(14), 0);
    editor.placer().SelectItem(item::Letter);
    editor.placer().Press(CellX(3), CellY(14), 0);
    dialogs.infoScripts = {[](LevelInfoDialog& d) {
        d.SetLevelNumber(3);
        d.Confirm();
    }};
    // Yes to saving the player's own version of shipped level 3.
    port.messageAnswers = {Answer::Yes};
    ASSERT_TRUE(editor.commands().Save());
    ASSERT_FALSE(port.messageBoxes.empty());
    // The question says what will happen: the player's copy takes the
    // shipped level's place, which stays as it is.
    EXPECT_EQ(port.messageBoxes[0].text,
              (shipped / "GamePack01" / "Duze0003.lev").string() +
                  " is a level that comes with the game.\rYour own version will be saved as " +
                  (player / "GamePack01" / "Duze0003.lev").string() +
                  " and take its place in the game; the level that comes with the game stays as it is.\r"
                  "Do you wish to save your own version?");
    // The shipped file keeps its bytes.
    EXPECT_EQ(ReadBytes(shipped / "GamePack01" / "Duze0003.lev"), "shipped");
    // The player's copy holds a written level.
    EXPECT_NE(ReadBytes(player / "GamePack01" / "Duze0003.lev").find("QUARL:"), std::string::npos);
    // After the save the store reports level 3 at the player's copy, both as the path it would
    // write and as the existing path.
    EXPECT_TRUE(store.Exists(3));
    EXPECT_EQ(store.ShownPath(3), (player / "GamePack01" / "Duze0003.lev").string());
    EXPECT_EQ(store.ShownExistingPath(3), store.ShownPath(3));
}

}  // namespace
}  // namespace sortwhirl::editor::testing
