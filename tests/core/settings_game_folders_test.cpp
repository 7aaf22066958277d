// The two homes of the game folders: the shipped one is only read, the
// player's is read first and takes every write.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "core/levels/TextFile.h"
#include "core/settings/GameFolders.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class GameFoldersTest : public ::testing::Test {
protected:
    // Writes one file under a home, creating its parent folders first so names like
    // solutions/Duze0005.rec work. The default content serves tests that care only that the file
    // exists.
    void Put(const fs::path& home, const std::string& relative, const std::string& bytes = "x") {
        fs::create_directories((home / relative).parent_path());
        WriteBytes(home / relative, bytes);
    }
    // Every file under the shipped home with its bytes, to see that nothing changed.
    std::map<std::string, std::string> ShippedFiles() const {
        std::map<std::string, std::string> files;
        // Folders are recorded as <folder>, so a folder appearing or vanishing under the shipped
        // home also changes the map.
        for (const auto& e : fs::recursive_directory_iterator(shipped.path()))
            files[e.path().string()] = e.is_regular_file() ? ReadBytes(e.path()) : "<folder>";
        return files;
    }

    TempFolder shipped, player;
    // Declared after shipped and player, and members are built in declaration order, so both
    // temporary paths already exist when folders is made.
    GameFolders folders{shipped.path(), player.path()};
};

TEST_F(GameFoldersTest, ThePlayersFileComesFirstThenTheShippedOne) {
    struct Case {
        const char* name;
        bool inPlayers, inShipped;
        const char* found;  // "player", "shipped" or "" for nothing
    };
    // Each case uses its own file name, so files that earlier cases put into the shared homes do
    // not change later lookups.
    const Case cases[] = {
        {"Duze0001.lev", true, true, "player"},           {"Duze0002.lev", false, true, "shipped"},
        {"Duze0003.lev", true, false, "player"},          {"Duze0004.lev", false, false, ""},
        {"solutions/Duze0005.rec", true, true, "player"}, {"solutions/Duze0006.rec", false, true, "shipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inPlayers) Put(player.path(), std::string("GamePack01/") + c.name);
        if (c.inShipped) Put(shipped.path(), std::string("GamePack01/") + c.name);
        const auto found = folders.FindForReading("GamePack01", c.name);
        if (std::string(c.found).empty()) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        const fs::path home = std::string(c.found) == "player" ? player.path() : shipped.path();
        EXPECT_EQ(*found, home / "GamePack01" / c.name);
        // FindPlayers looks in the player's home alone, so it finds the name exactly when that
        // home has it, whatever the shipped home holds.
        EXPECT_EQ(folders.FindPlayers("GamePack01", c.name).has_value(), c.inPlayers);
    }
}

TEST_F(GameFoldersTest, TheDemonstrationLevelIsOnlyTheShippedOne) {
    Put(player.path(), "Demo0001.lev");
    EXPECT_FALSE(folders.FindShippedFile("Demo0001.lev"));
    Put(shipped.path(), "Demo0001.lev");
    EXPECT_EQ(folders.FindShippedFile("Demo0001.lev"), shipped / "Demo0001.lev");
    // The shipped file is found only by its plain name; a name starting with .. finds nothing.
    EXPECT_FALSE(folders.FindShippedFile("../Demo0001.lev"));
}

// Something that is no file where the player's file should be (a folder, a
// FIFO) is found, not passed over for the shipped file of that name: reading
// it then says what it is, instead of the file seeming absent.
TEST_F(GameFoldersTest, AFolderOrFifoWhereAFileShouldBeIsFoundAndToldAsSuch) {
    fs::create_directories(player / "GamePack01" / "Duze0001.lev");
    Put(shipped.path(), "GamePack01/Duze0001.lev");
    // mkfifo is a POSIX call; the FIFO stands where a solution file would be.
    ASSERT_EQ(::mkfifo((player / "GamePack01" / "Duze0001.rec").c_str(), 0600), 0);
    EXPECT_EQ(folders.FindForReading("GamePack01", "Duze0001.lev"), player / "GamePack01/Duze0001.lev");
    EXPECT_EQ(NotAFileReason(player / "GamePack01/Duze0001.lev"), FileError::Folder);
    EXPECT_EQ(folders.FindPlayers("GamePack01", "Duze0001.rec"), player / "GamePack01/Duze0001.rec");
    EXPECT_EQ(ReadTextLines(player / "GamePack01/Duze0001.rec").error().kind, FileError::Fifo);
    // A name that is in neither home still finds nothing; the odd entries for Duze0001 do not
    // stand in for it.
    EXPECT_FALSE(folders.FindForReading("GamePack01", "Duze0002.lev"));
}

TEST_F(GameFoldersTest, WritesGoToThePlayersFolderMadeOnTheFirstWrite) {
    Put(shipped.path(), "GamePack01/Duze0001.lev", "shipped level");
    Put(shipped.path(), "GamePack01/solutions/Duze0001.rec", "shipped solution");
    const auto before = ShippedFiles();
    // Every kind of name goes to the player's home, even Duze0001.lev and the solution that the
    // shipped home already holds.
    for (const std::string name : {"Duze0001.lev", "Duze0001.sav", "Duze0001.rec", "solutions/Duze0001.rec"}) {
        SCOPED_TRACE(name);
        const auto target = folders.WriteTarget("GamePack01", name);
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, player / "GamePack01" / name);
        // WriteTarget has created the folders by the time it returns, so a caller can open the
        // file straight away.
        EXPECT_TRUE(fs::is_directory(target->parent_path()));
        EXPECT_EQ(folders.ShownWritePath("GamePack01", name), target->string());
    }
    // The shipped home is byte for byte what it was before the writes.
    EXPECT_EQ(ShippedFiles(), before);
}

TEST_F(GameFoldersTest, NamesThatReachOutsideNameNothing) {
    Put(shipped.path(), "GamePack01/Duze0001.lev");
    Put(player.path(), "secret.txt");
    // Ways out of the homes: parent steps in either part, empty parts, an absolute name and a
    // doubled slash. Each must name nothing, for reading and for writing.
    const std::pair<std::string, std::string> cases[] = {
        {"..", "secret.txt"},
        {"GamePack01/..", "secret.txt"},
        {"", "secret.txt"},
        {"GamePack01", "../../secret.txt"},
        {"GamePack01", "/etc/passwd"},
        {"GamePack01", ""},
        {"GamePack01", "solutions/../../secret.txt"},
        {"GamePack01", "solutions//x"},
    };
    for (const auto& [folder, name] : cases) {
        SCOPED_TRACE(folder + " | " + name);
        EXPECT_FALSE(folders.FindForReading(folder, name));
        EXPECT_FALSE(folders.WriteTarget(folder, name));
        // GamePack01 itself exists, so only the other folder parts are checked with FolderExists.
        if (folder != "GamePack01") {
            EXPECT_FALSE(folders.FolderExists(folder));
        }
    }
    // Without a player's folder nothing can be written.
    EXPECT_FALSE((GameFolders{shipped.path(), {}}.WriteTarget("GamePack01", "Duze0001.sav")));
}

TEST_F(GameFoldersTest, FoldersAndLevelsOfBothHomesAreListedOnce) {
    Put(shipped.path(), "GamePack01/Duze0001.lev", "shipped 1");
    Put(shipped.path(), "GamePack01/Duze0002.lev", "shipped 2");
    Put(shipped.path(), "GamePack01/Duze0002.sav");
    Put(shipped.path(), "GamePack01/solutions/Duze0001.rec");
    Put(shipped.path(), "Other/Duze0009.lev");
    Put(player.path(), "GamePack01/Duze0002.lev", "player's 2");
    Put(player.path(), "GamePack01/Duze0010.lev");
    Put(player.path(), "GamePack01/Demo0001.lev");
    Put(player.path(), "Mine/Duze0001.lev");
    // A folder bearing a level's name; the level list below must leave it out.
    fs::create_directories(player / "GamePack01" / "Duze0011.lev");

    EXPECT_TRUE(folders.FolderExists("Mine"));
    EXPECT_TRUE(folders.FolderExists("Other"));
    EXPECT_FALSE(folders.FolderExists("Nowhere"));
    // Each folder name appears once even when both homes have it, and the list is sorted.
    EXPECT_EQ(folders.ListFolders(), (std::vector<std::string>{"GamePack01", "Mine", "Other"}));
    // Duze0002 is in both homes and the player's copy wins. Demo0001 fails the Duze prefix, and
    // the .sav, the solutions file and the Duze0011.lev folder are all left out.
    EXPECT_EQ(folders.ListLevels("GamePack01", "Duze"),
              (std::vector<fs::path>{shipped / "GamePack01/Duze0001.lev", player / "GamePack01/Duze0002.lev",
                                     player / "GamePack01/Duze0010.lev"}));
    EXPECT_EQ(folders.ListLevels("Other", "Duze"), (std::vector<fs::path>{shipped / "Other/Duze0009.lev"}));
    // A parent step used as the folder lists nothing.
    EXPECT_TRUE(folders.ListLevels("..", "Duze").empty());
}

}  // namespace
}  // namespace sortwhirl
