/*
 * Checks how Settings reads its stored values and settles on a level folder when LoadSettings
 * runs. Each test gets a throw-away program folder and player's folder, seeds an in-memory store
 * under one fixed section, and uses a fake port that answers input boxes from a queue and records
 * every input and message box. A stored folder name is kept only when it names a direct sub-folder
 * of either home. Otherwise the player is prompted until an answer is accepted or Cancel is
 * chosen, and the outcome is written back to the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/settings/Settings.h"
#include "support/FakePort.h"

namespace sortwhirl {
namespace {

namespace fs = std::filesystem;
using testing::FakePort;

// Lines are joined with carriage returns. The full prompt is "Game folder is: " and the program
// folder's path, followed by this tail.
const std::string kPromptTail = "\r\rEnter name of the subfolder containing game levels:\re.g.  GamePack01";

// A throw-away program folder with the sub-folders a test asks for.
class ProgramFolder {
public:
    ProgramFolder() {
        // A random suffix keeps the folders of different tests and runs apart.
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("sortwhirl-settings-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~ProgramFolder() {
        // The error_code form stops a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void Add(const std::string& sub) const { fs::create_directories(path_ / sub); }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

class SettingsTest : public ::testing::Test {
protected:
    std::string Stored(const std::string& key) const { return store.Get("Zephlet", key); }
    void Store(const std::string& key, const std::string& value) { store.Set("Zephlet", key, value); }
    // windowMode must be set before LoadSettings because it picks which stored key is read. Each
    // call builds a new Settings over the same store and port, so the port's records pile up
    // across calls within one test.
    Settings Load(WindowMode mode) {
        Settings s(store, port, GameFolders{folder.str(), player.str()});
        s.windowMode = mode;
        s.LoadSettings();
        return s;
    }

    ProgramFolder folder;  // the program's folder
    ProgramFolder player;  // the player's folder
    MemorySettingsStore store;
    FakePort port;
};

TEST_F(SettingsTest, FirstRunTakesTheDefaultsAndStoresTheFolder) {
    folder.Add("GamePack01");
    Settings s = Load(WindowMode::Game);
    EXPECT_EQ(s.run.gameFolderName, "GamePack01");
    EXPECT_EQ(Stored("GameFolder"), "GamePack01");
    EXPECT_EQ(Stored("EditFolder"), "");
    EXPECT_TRUE(port.inputBoxes.empty());
    EXPECT_EQ(s.run.pickDropChar, "x");
    EXPECT_EQ(s.run.rememberedLevel, "");
    EXPECT_FALSE(s.run.gridOn);
    EXPECT_EQ(s.run.background, (Rgb{255, 224, 192}));
    EXPECT_EQ(s.run.browserFilter, 999);
    EXPECT_EQ(s.run.skillNames, (std::array<std::string, 4>{"Beginner", "Intermediate", "Advanced", "Expert"}));
    EXPECT_EQ(s.GameFolder(), "GamePack01");
}

TEST_F(SettingsTest, PickDropKeyIsUsedOnlyWhenItIsOneCharacter) {
    folder.Add("GamePack01");
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {"z", "Z"}, {"  q ", "Q"}, {"7", "7"}, {"zz", "x"}, {"", "x"}, {"   ", "x"}, {"\xE9", "\xC9"},
    };
    for (const auto& c : cases) {
        Store("PDKeystroke", c.stored);
        // The key is kept only when exactly one character is left after trimming, and it is
        // upper-cased; anything else falls back to x.
        EXPECT_EQ(Load(WindowMode::Game).run.pickDropChar, c.key) << "stored \"" << c.stored << "\"";
    }
}

TEST_F(SettingsTest, RememberedLevelIsTrimmed) {
    folder.Add("GamePack01");
    Store("LastCompleted", " 12 ");
    EXPECT_EQ(Load(WindowMode::Game).run.rememberedLevel, "12");
}

TEST_F(SettingsTest, PerRunStateIsResetEachRun) {
    folder.Add("GamePack01");
    Settings s(store, port, GameFolders{folder.str(), player.str()});
    s.windowMode = WindowMode::Editor;
    s.LoadSettings();
    s.run.gridOn = true;
    s.run.browserFilter = 2;
    // A second load resets run fields such as gridOn and browserFilter to their defaults.
    s.LoadSettings();
    EXPECT_FALSE(s.run.gridOn);
    EXPECT_EQ(s.run.browserFilter, 999);
}

TEST_F(SettingsTest, EditorAndGameKeepTheirOwnFolders) {
    folder.Add("GamePack01");
    folder.Add("Mine");
    folder.Add("Drafts");
    Store("GameFolder", "Mine");
    Store("EditFolder", "Drafts");
    EXPECT_EQ(Load(WindowMode::Game).run.gameFolderName, "Mine");
    Settings editor = Load(WindowMode::Editor);
    EXPECT_EQ(editor.FolderSettingKey(), "EditFolder");
    EXPECT_EQ(editor.run.gameFolderName, "Drafts");
    // WindowMode::None reads GameFolder, like the game does.
    EXPECT_EQ(Load(WindowMode::None).FolderSettingKey(), "GameFolder");
}

TEST_F(SettingsTest, EmptyEditFolderDefaultsUnderItsOwnKey) {
    folder.Add("GamePack01");
    folder.Add("Mine");
    Store("GameFolder", "Mine");
    EXPECT_EQ(Load(WindowMode::Editor).run.gameFolderName, "GamePack01");
    // The default is stored under the editor's key only; the game's folder stays Mine.
    EXPECT_EQ(Stored("EditFolder"), "GamePack01");
    EXPECT_EQ(Stored("GameFolder"), "Mine");
}

TEST_F(SettingsTest, MissingFolderPromptsWithTheExactText) {
    folder.Add("Levels");
    // Spaces around the answer are trimmed before it is checked and stored.
    port.inputAnswers = {"  Levels  "};
    Settings s = Load(WindowMode::Game);
    ASSERT_EQ(port.inputBoxes.size(), 1u);
    EXPECT_EQ(port.inputBoxes[0].prompt, "Game folder is: " + folder.str() + kPromptTail);
    EXPECT_EQ(port.inputBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(port.inputBoxes[0].defaultAnswer, "GamePack01");
    EXPECT_EQ(s.run.gameFolderName, "Levels");
    EXPECT_EQ(Stored("GameFolder"), "Levels");
    EXPECT_TRUE(port.messageBoxes.empty());
}

TEST_F(SettingsTest, WrongAnswerIsToldAndAskedAgain) {
    folder.Add("Levels");
    port.inputAnswers = {"Nowhere", "Levels"};
    Settings s = Load(WindowMode::Editor);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, "Specified Folder does not exist.");
    EXPECT_EQ(port.messageBoxes[0].style, BoxStyle::OkInformation);
    EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(port.inputBoxes.size(), 2u);
    // After a wrong answer, the prompt again offers GamePack01, not the rejected name.
    EXPECT_EQ(port.inputBoxes[1].defaultAnswer, "GamePack01");
    EXPECT_EQ(s.run.gameFolderName, "Levels");
    EXPECT_EQ(Stored("EditFolder"), "Levels");
}

// A game folder of the player's own counts as much as a shipped one, in the
// stored setting and at the prompt.
TEST_F(SettingsTest, ThePlayersOwnFoldersAreGameFoldersToo) {
    folder.Add("GamePack01");
    player.Add("Mine");
    player.Add("Drafts");
    Store("GameFolder", "Mine");
    EXPECT_EQ(Load(WindowMode::Game).run.gameFolderName, "Mine");
    EXPECT_TRUE(port.inputBoxes.empty());
    Store("EditFolder", "Gone");
    port.inputAnswers = {"Drafts"};
    EXPECT_EQ(Load(WindowMode::Editor).run.gameFolderName, "Drafts");
    EXPECT_EQ(port.inputBoxes.size(), 1u);
    EXPECT_TRUE(port.messageBoxes.empty());
}

TEST_F(SettingsTest, CancelKeepsTheMissingFolder) {
    Store("GameFolder", "Gone");
    Settings s = Load(WindowMode::Game);  // the fake answers "" (Cancel)
    EXPECT_EQ(port.inputBoxes.size(), 1u);
    // The stored missing name is offered as the default answer.
    EXPECT_EQ(port.inputBoxes[0].defaultAnswer, "Gone");
    EXPECT_EQ(s.run.gameFolderName, "Gone");
    EXPECT_EQ(Stored("GameFolder"), "Gone");
    EXPECT_EQ(s.run.skillNames[3], "Expert");
}

TEST_F(SettingsTest, OnlyDirectSubFoldersAreAccepted) {
    folder.Add("Levels/Deeper");
    const std::string outside = fs::temp_directory_path().string();
    // Five rejections, each with one message box: a nested path, .., ., an absolute path outside
    // the folder, and a backslash path. Levels then succeeds.
    port.inputAnswers = {"Levels/Deeper", "..", ".", outside, "Levels\\Deeper", "Levels"};
    Settings s = Load(WindowMode::Game);
    EXPECT_EQ(port.messageBoxes.size(), 5u);
    EXPECT_EQ(s.run.gameFolderName, "Levels");
}

TEST_F(SettingsTest, StoredFolderThatLeavesTheProgramFolderIsAskedFor) {
    folder.Add("GamePack01");
    // A stored name that leaves the program folder is treated as missing and prompted for.
    Store("GameFolder", "../GamePack01");
    port.inputAnswers = {"GamePack01"};
    Settings s = Load(WindowMode::Game);
    EXPECT_EQ(port.inputBoxes.size(), 1u);
    EXPECT_EQ(s.run.gameFolderName, "GamePack01");
}

TEST(TextHelpers, TrimAndUpperCase) {
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Works byte by byte and changes some bytes above 127 as well as ASCII letters, leaving other
    // bytes such as ! as they are.
    EXPECT_EQ(UpperCase("abc\xE9\x9C!"), "ABC\xC9\x8C!");
}

}  // namespace
}  // namespace sortwhirl
