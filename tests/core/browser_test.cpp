/*
 * Drives LevelBrowser over a temporary tree. The tree holds a program folder "bin" with the game
 * folders GamePack01, Other and an empty alpha, plus a player folder "home" that tests fill as
 * needed. Each test opens a browser through Open, which sets the prefix "Duze" and wires
 * saveFolderSetting to record every stored folder name. The test then works the browser through
 * its commands: filters, row and folder choice, typed text, Load and Cancel. It checks the visible
 * rows, the selection, the folder list and what was stored.
 */
#include <gtest/gtest.h>

#include "core/browser/LevelBrowser.h"
#include "core/settings/FolderNames.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

// A program folder with two game folders: GamePack01 holding levels 1..12
// (skill = number mod 4) and Other holding levels 20 and 21.
class Browsing : public ::testing::Test {
protected:
    // SetUp creates no player folder. Duze0001.lev at the program root must never list, since it
    // sits in no game folder. The levels are written out of order, so the listing order must come
    // from the browser itself.
    void SetUp() override {
        program = root.path() / "bin";
        player = root.path() / "home";
        fs::create_directories(program / "GamePack01");
        fs::create_directories(program / "Other");
        fs::create_directories(program / "alpha");
        WriteBytes(program / "Duze0001.lev", "QUARL:0Not in a game folder\r\n");
        for (int n : {12, 3, 7, 1, 10, 2, 11, 4, 9, 5, 8, 6}) AddLevel("GamePack01", n, n % 4);
        AddLevel("Other", 21, 1);
        AddLevel("Other", 20, 3);
    }
    // Pads the number to four digits, so 7 becomes "Duze0007.lev", holding "QUARL:", the skill
    // digit, the title "Level 7", CRLF and a second line.
    void AddLevel(const std::string& folder, int number, int skill) {
        std::string name = std::to_string(number);
        name.insert(0, 4 - name.size(), '0');
        WriteBytes(program / folder / ("Duze" + name + ".lev"),
                   "QUARL:" + std::to_string(skill) + "Level " + std::to_string(number) + "\r\nn\r\n");
    }
    // Every name the browser stores through saveFolderSetting is appended to stored, so tests can
    // see when and what it saves.
    LevelBrowser Open(int levelNumber, int filter = kNoFilterRemembered, std::string folder = "GamePack01") {
        LevelBrowser::Setup s;
        s.folders = {program, player};
        s.prefix = "Duze";
        s.gameFolderName = std::move(folder);
        s.levelNumber = levelNumber;
        s.browserFilter = filter;
        s.saveFolderSetting = [this](const std::string& name) { stored.push_back(name); };
        return LevelBrowser(std::move(s));
    }
    // The number column of the rows now shown, in order.
    static std::vector<std::string> Numbers(const LevelBrowser& b) {
        std::vector<std::string> numbers;
        for (const auto& r : b.Rows()) numbers.push_back(r.number);
        return numbers;
    }

    TempFolder root;
    fs::path program;
    fs::path player;  // the player's folder, empty until a test fills it
    std::vector<std::string> stored;
};

// Skills follow number mod 4, so level 1 is Intermediate (1) and levels 4 and 12 are Beginner (0).
// With no remembered filter, all skills show.
TEST_F(Browsing, ListsEveryLevelInNumberOrderWithSkillAndTitle) {
    LevelBrowser b = Open(7);
    ASSERT_EQ(b.Rows().size(), 12u);
    EXPECT_EQ(b.Rows()[0], (LevelRow{"0001", 1, "Intermediate", "Level 1"}));
    EXPECT_EQ(b.Rows()[3], (LevelRow{"0004", 0, "Beginner", "Level 4"}));
    EXPECT_EQ(b.Rows()[11], (LevelRow{"0012", 0, "Beginner", "Level 12"}));
    EXPECT_EQ(b.Filter(), kAllSkills);
    EXPECT_TRUE(stored.empty()) << "opening stores nothing";
}

TEST_F(Browsing, PreselectsTheCurrentLevelOrTheNearestBelow) {
    struct Case {
        int level;
        std::string row;
    };
    // A level past the last one, such as 13 or 9999, selects 0012, the nearest number below it.
    for (const Case& c : {Case{7, "0007"}, Case{13, "0012"}, Case{9999, "0012"}, Case{1, "0001"}}) {
        LevelBrowser b = Open(c.level);
        ASSERT_GE(b.SelectedRow(), 0) << c.level;
        EXPECT_EQ(b.Rows()[b.SelectedRow()].number, c.row) << c.level;
    }
    // Level 0 has no row at or below it, so nothing is selected.
    EXPECT_EQ(Open(0).SelectedRow(), -1) << "only levels above the current one";
}

// Filter 3 keeps 3, 7 and 11 and keeps 0007 selected. Filter 0 has no 0007, so the selection falls
// to the first row.
TEST_F(Browsing, FilterShowsOneSkillOrAll) {
    LevelBrowser b = Open(7);
    b.ChooseFilter(3);
    EXPECT_EQ(Numbers(b), (std::vector<std::string>{"0003", "0007", "0011"}));
    EXPECT_EQ(b.Rows()[b.SelectedRow()].number, "0007");
    b.ChooseFilter(0);
    EXPECT_EQ(Numbers(b), (std::vector<std::string>{"0004", "0008", "0012"}));
    EXPECT_EQ(b.SelectedRow(), 0);
    b.ChooseFilter(kAllSkills);
    EXPECT_EQ(b.Rows().size(), 12u);
}

// Typed text picks the first skill name it begins: "A" gives Advanced (2) rather than All. Text
// that begins none gives filter -1 and an empty list, and Load then fails while the browser stays
// open.
TEST_F(Browsing, TypedFilterTextCompletesOrMatchesNothing) {
    LevelBrowser b = Open(7);
    b.TypeFilterText("exp");
    EXPECT_EQ(b.Filter(), 3);
    b.TypeFilterText("A");
    EXPECT_EQ(b.Filter(), 2) << "Advanced comes before All";
    b.TypeFilterText("Zz");
    EXPECT_EQ(b.Filter(), -1);
    EXPECT_TRUE(b.Rows().empty());
    EXPECT_FALSE(b.Load());
    EXPECT_FALSE(b.Closed());
}

// Load closes the browser and names the file from the prefix and the row number. BrowserFilter
// hands back the filter in use, which a later Open takes as its remembered filter.
TEST_F(Browsing, LoadNamesTheFileAndRemembersTheFilter) {
    LevelBrowser b = Open(7);
    b.ChooseFilter(2);
    b.SelectRow(0);
    ASSERT_TRUE(b.Load());
    EXPECT_TRUE(b.Closed());
    EXPECT_EQ(b.LevelFileName(), "Duze0002.lev");
    EXPECT_EQ(b.BrowserFilter(), 2);

    LevelBrowser again = Open(7, b.BrowserFilter());
    EXPECT_EQ(again.Filter(), 2);
}

// With no row selected, Load fails, no file is named and no filter is remembered.
TEST_F(Browsing, LoadWithoutASelectedRowStaysOpen) {
    LevelBrowser b = Open(0);
    EXPECT_FALSE(b.Load());
    EXPECT_FALSE(b.Closed());
    EXPECT_EQ(b.LevelFileName(), "");
    EXPECT_EQ(b.BrowserFilter(), kNoFilterRemembered);
}

// Subfolders come sorted by byte value, so uppercase names precede "alpha"; the empty alpha still
// lists.
TEST_F(Browsing, FoldersAreTheProgramFoldersSubFoldersSorted) {
    LevelBrowser b = Open(7);
    EXPECT_EQ(b.Folders(), (std::vector<std::string>{"GamePack01", "Other", "alpha"}));
    EXPECT_EQ(b.SelectedFolder(), 0);
    EXPECT_EQ(b.FolderText(), "GamePack01");
}

// Choosing a folder stores it at once. Cancel then stores the opening folder again and reports it
// as the game folder, so stored ends with "GamePack01".
TEST_F(Browsing, FolderChangeThenCancelStoresTheFolderOfTheOpeningAgain) {
    LevelBrowser b = Open(7);
    b.ChooseFolder(1);
    EXPECT_EQ(Numbers(b), (std::vector<std::string>{"0020", "0021"}));
    EXPECT_EQ(b.SelectedFolder(), 1);
    b.Cancel();
    EXPECT_TRUE(b.Closed());
    EXPECT_EQ(b.LevelFileName(), "");
    EXPECT_EQ(b.GameFolderName(), "GamePack01");
    EXPECT_EQ(stored, (std::vector<std::string>{"Other", "GamePack01"}));
}

// "oth" completes to Other. No level 25 exists there, so 0021, the nearest below, is selected and
// loaded. Only the new folder is stored.
TEST_F(Browsing, FolderChangeThenLoadKeepsTheNewFolder) {
    LevelBrowser b = Open(25);
    b.TypeFolderText("oth");
    EXPECT_EQ(b.FolderText(), "Other");
    ASSERT_TRUE(b.Load());
    EXPECT_EQ(b.LevelFileName(), "Duze0021.lev");
    EXPECT_EQ(b.GameFolderName(), "Other");
    EXPECT_EQ(stored, std::vector<std::string>{"Other"});
}

// A name matching no folder is still taken and stored, but it empties both the level list and the
// folder list, and Load fails.
TEST_F(Browsing, AFolderThatDoesNotExistEmptiesBothLists) {
    LevelBrowser b = Open(7);
    b.TypeFolderText("Nowhere");
    EXPECT_EQ(b.GameFolderName(), "Nowhere");
    EXPECT_EQ(stored, std::vector<std::string>{"Nowhere"});
    EXPECT_TRUE(b.Rows().empty());
    EXPECT_TRUE(b.Folders().empty());
    EXPECT_FALSE(b.Load());

    LevelBrowser missing = Open(7, kNoFilterRemembered, "Gone");
    EXPECT_TRUE(missing.Rows().empty());
    EXPECT_TRUE(missing.Folders().empty());
}

// A name with "..", an absolute path, "." or a trailing slash counts as absent even where that
// path really holds levels.
TEST_F(Browsing, NamesReachingOutsideTheProgramFolderAreFoldersThatDoNotExist) {
    fs::create_directories(root.path() / "outside");
    AddLevel("../outside", 5, 0);
    const std::vector<std::string> names = {"../outside", (root.path() / "outside").string(), ".", "GamePack01/"};
    for (const std::string& name : names) {
        LevelBrowser b = Open(7, kNoFilterRemembered, name);
        EXPECT_TRUE(b.Rows().empty()) << name;
        EXPECT_TRUE(b.Folders().empty()) << name;
        EXPECT_FALSE(SubfolderExists(program, name)) << name;
    }
    EXPECT_TRUE(SubfolderExists(program, "GamePack01"));
}

// Only a bare, non-empty single name passes. "." and "..", any slash, any "..", even inside
// "a..b", and an embedded NUL are all refused; a leading dot alone is allowed.
TEST(FolderNames, SafeNamesAreBareNames) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"GamePack01", true},
        {"My levels", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/tmp", false},
        {"a..b", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeSubfolderName(c.name), c.safe) << c.name;
}

// Files 0013 to 0016 still list as Beginner: a cut header, skill 9 (its title is kept), an empty
// file and binary bytes. Five digits, letters in the number, another extension, a lowercase prefix
// and a directory are all skipped, which leaves 12 + 4 = 16 rows. With no level 20, 0016 is
// selected.
TEST_F(Browsing, OddFilesStillListAsBeginnerAndOthersAreLeftOut) {
    const fs::path pack = program / "GamePack01";
    WriteBytes(pack / "Duze0013.lev", "QUA\r\n");
    WriteBytes(pack / "Duze0014.lev", "QUARL:9Nine\r\n");
    WriteBytes(pack / "Duze0015.lev", "");
    WriteBytes(pack / "Duze0016.lev", std::string("\0\1\2", 3));
    WriteBytes(pack / "Duze12345.lev", "QUARL:0Five digits\r\n");
    WriteBytes(pack / "DuzeOld1.lev", "QUARL:0Letters\r\n");
    WriteBytes(pack / "Duze0017.sav", "QUARL:0Saved\r\n");
    WriteBytes(pack / "duze0018.lev", "QUARL:0Lower case\r\n");
    fs::create_directory(pack / "Duze0019.lev");

    LevelBrowser b = Open(20);
    ASSERT_EQ(b.Rows().size(), 16u);
    EXPECT_EQ(b.Rows()[12], (LevelRow{"0013", 0, "Beginner", ""}));
    EXPECT_EQ(b.Rows()[13], (LevelRow{"0014", 0, "Beginner", "Nine"}));
    EXPECT_EQ(b.Rows()[14], (LevelRow{"0015", 0, "Beginner", ""}));
    EXPECT_EQ(b.Rows()[15], (LevelRow{"0016", 0, "Beginner", ""}));
    EXPECT_EQ(b.Rows()[b.SelectedRow()].number, "0016");
}

// The prefix alone decides which files list, so only Demo0002 shows beside the Duze levels of the
// same folder.
TEST_F(Browsing, DemoPrefixListsDemoFiles) {
    WriteBytes(program / "GamePack01" / "Demo0002.lev", "QUARL:1Demo two\r\n");
    LevelBrowser::Setup s;
    s.folders = {program, player};
    s.prefix = "Demo";
    s.gameFolderName = "GamePack01";
    s.levelNumber = 2;
    LevelBrowser b(std::move(s));
    ASSERT_EQ(b.Rows().size(), 1u);
    ASSERT_TRUE(b.Load());
    EXPECT_EQ(b.LevelFileName(), "Demo0002.lev");
}

// The player's own game folders sit beside the shipped ones: the lists hold
// both, and a player's level stands in for the shipped level of its number.
TEST_F(Browsing, ListsThePlayersLevelsAndFoldersWithTheShippedOnes) {
    fs::create_directories(player / "GamePack01");
    fs::create_directories(player / "Mine");
    WriteBytes(player / "GamePack01" / "Duze0003.lev", "QUARL:2My own three\r\n");
    WriteBytes(player / "GamePack01" / "Duze0013.lev", "QUARL:1Thirteen\r\n");
    WriteBytes(player / "Mine" / "Duze0001.lev", "QUARL:0Mine\r\n");

    LevelBrowser b = Open(13);
    ASSERT_EQ(b.Rows().size(), 13u);
    EXPECT_EQ(b.Rows()[2], (LevelRow{"0003", 2, "Advanced", "My own three"}));
    EXPECT_EQ(b.Rows()[3], (LevelRow{"0004", 0, "Beginner", "Level 4"}));
    EXPECT_EQ(b.Rows()[12], (LevelRow{"0013", 1, "Intermediate", "Thirteen"}));
    EXPECT_EQ(b.Folders(), (std::vector<std::string>{"GamePack01", "Mine", "Other", "alpha"}));
    EXPECT_EQ(b.Folders()[b.SelectedFolder()], "GamePack01");

    b.ChooseFolder(1);  // a folder only the player has
    ASSERT_EQ(b.Rows().size(), 1u);
    EXPECT_EQ(b.Rows()[0].title, "Mine");
    EXPECT_EQ(stored, (std::vector<std::string>{"Mine"}));
}

}  // namespace
}  // namespace sortwhirl
