// A level file opened from outside the game folders (`sortwhirl FILE.lev`):
// played from where it lies, never written, its saved games and recordings
// in a folder of its own, and a file that is no level told and closed.

#include <fstream>
#include <map>

#include "core/game/LevelTexts.h"
#include "core/game/OpenedLevel.h"
#include "core/shell/CommandLine.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

namespace fs = std::filesystem;

// Opens level files placed in a separate shared folder, next to a pack whose level 7 has its own
// title. This lets each test tell whether the opened file or the pack's level is being played.
class OpenedLevelTest : public GameTest {
protected:
    OpenedLevelTest() {
        fs::create_directories(shared.path());
        WriteLevel(7, TestLevel().Title("Pack seven"));
    }
    // Uses EXPECT instead of ASSERT because gtest's ASSERT macros can only be used in functions
    // that return void.
    fs::path Share(const std::string& name, const TestLevel& level) {
        const fs::path file = shared / name;
        EXPECT_TRUE(WriteTextLinesAtomically(file, LevelLines(level)));
        return file;
    }
    // Unlike Open, this names the file with PlayLevelFile before Start, and never in demo mode.
    GameSession& OpenFile(const fs::path& file) {
        session.reset();
        session = std::make_unique<GameSession>(port, dialogs, settings, board, false);
        session->PlayLevelFile(file);
        session->Start();
        return *session;
    }
    // Every file under the player's folder, by path relative to it.
    std::vector<std::string> PlayersFiles() const {
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(player.path()))
            if (e.is_regular_file()) files.push_back(fs::relative(e.path(), player.path()).generic_string());
        // Sorted, and built with generic_string so paths use '/', the comparisons hold in any
        // listing order and on any platform.
        std::sort(files.begin(), files.end());
        return files;
    }

    TempFolder shared;  // where a player keeps the level sent to them
};

TEST_F(OpenedLevelTest, PlaysTheFileAndKeepsItsSavesApartFromThePacksLevel) {
    const fs::path file = Share("Mail0007.lev", TestLevel().Title("Shared"));
    const std::string bytes = ReadBytes(file);
    // The saves folder is computed from the file's bytes, not from its name or path.
    const std::string folder = OpenedLevelFolder(bytes);
    OpenFile(file);
    EXPECT_TRUE(port.messageBoxes.empty());
    EXPECT_EQ(session->Header().LevelTitle, "Shared");
    // The number 7 comes from the file name, and the title comes from the file.
    EXPECT_EQ(session->Header().LevelNumber, 7);
    EXPECT_EQ(session->View().caption, LevelCaption(7, "Ann", "Shared"));

    Keys({GameKey::Right});
    Type("s");
    Type("b");  // restart: the file again, not the pack's level 7
    EXPECT_EQ(session->Header().LevelTitle, "Shared");
    EXPECT_EQ(board.Code(14, 2), code::Carl);
    Type("r");
    EXPECT_EQ(board.Code(14, 3), code::Carl);
    Type("b");
    Type("c");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // Four Rights from column 2 cross both letters and complete the recorded level. Its recording
    // and the earlier saved game both go to the file's own folder, named by the number instead of
    // by the file's name.
    EXPECT_EQ(PlayersFiles(), (std::vector<std::string>{folder + "/Duze0007.rec", folder + "/Duze0007.sav"}));
    // Playing, saving and completing the level never rewrite the opened file.
    EXPECT_EQ(ReadBytes(file), bytes);
    // The level browser offers packs, not the folders of opened files.
    EXPECT_EQ(settings.Folders().ListFolders(), (std::vector<std::string>{"GamePack01"}));

    // Level 7 of the pack knows nothing of them.
    settings.run.rememberedLevel = "7";
    // Resetting the port leaves one beep to count: the restore below, which finds no saved game
    // for the pack's level 7.
    port = FakePort{};
    Open();
    Type("r");
    EXPECT_EQ(session->Header().LevelTitle, "Pack seven");
    EXPECT_EQ(port.beeps, 1);
}

TEST_F(OpenedLevelTest, TheSameLevelFindsItsSavedGameWhereverItLies) {
    const fs::path here = Share("Mail0003.lev", TestLevel().Title("Shared"));
    OpenFile(here);
    Keys({GameKey::Right});
    Type("s");
    fs::create_directories(shared / "elsewhere");
    const fs::path there = shared / "elsewhere" / "Mail0003.lev";
    // Moving the file keeps its bytes, and therefore its folder, so the restore finds the save
    // without a beep.
    fs::rename(here, there);
    OpenFile(there);
    Type("r");
    EXPECT_EQ(board.Code(14, 3), code::Carl);
    EXPECT_EQ(port.beeps, 0);
}

TEST_F(OpenedLevelTest, QuittingLeavesTheRememberedLevelAndNextEndsTheGame) {
    store.Set("Zephlet", "LastCompleted", "7");
    OpenFile(Share("castle.lev", TestLevel().Title("Castle")));
    // A name with no number gives level 1.
    EXPECT_EQ(session->Header().LevelNumber, 1);
    Type("q");
    EXPECT_TRUE(session->Closing());
    EXPECT_EQ(store.Get("Zephlet", "LastCompleted"), "7");

    OpenFile(Share("castle.lev", TestLevel().Title("Castle")));
    Type("n");
    // Going to the next level from an opened file ends the game. The remembered last completed
    // level still reads 7.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kAllLevelsCompleted}));
    EXPECT_EQ(store.Get("Zephlet", "LastCompleted"), "7");
}

TEST_F(OpenedLevelTest, ALevelChosenInTheBrowserIsThePacksAgain) {
    OpenFile(Share("Mail0007.lev", TestLevel().Title("Shared")));
    // Choosing a pack file in the browser goes back to the pack, so the next save lands in
    // GamePack01.
    dialogs.browseAnswers = {"Duze0007.lev"};
    Type("l");
    EXPECT_EQ(session->Header().LevelTitle, "Pack seven");
    Keys({GameKey::Right});
    Type("s");
    EXPECT_EQ(PlayersFiles(), (std::vector<std::string>{"GamePack01/Duze0007.sav"}));
}

TEST_F(OpenedLevelTest, AFileThatIsNoLevelIsToldAndTheWindowCloses) {
    struct Case {
        const char* what;
        std::string name;
        std::string content;  // empty: make no file
        bool folder;
        std::string reason;
    };
    const Case cases[] = {
        {"missing", "gone.lev", "", false, "no such file"},
        {"a folder", "pack.lev", "", true, "it is a folder, not a file"},
        {"binary", "bin.lev", std::string("QUARL:0\0x", 9), false, "the file is binary (it holds a NUL byte)"},
        {"short", "short.lev", "QUARL:0Title\r\nn\r\n", false, "the file ends before line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = shared / c.name;
        if (c.folder) fs::create_directories(file);
        if (!c.content.empty()) std::ofstream(file, std::ios::binary) << c.content;
        // Each case starts from a fresh port, so exactly one message box is expected. No case
        // writes anything to the player's folder.
        port = FakePort{};
        OpenFile(file);
        ASSERT_EQ(port.messageBoxes.size(), 1u);
        EXPECT_EQ(port.messageBoxes[0].text, c.name + " could not be read as a level: " + c.reason + ".");
        EXPECT_EQ(port.messageBoxes[0].title, "Sortwhirl");
        EXPECT_TRUE(session->Closing());
        EXPECT_TRUE(PlayersFiles().empty());
    }
}

TEST(OpenedLevelNames, NumberFromTheNameAndFolderFromTheBytes) {
    TempFolder folder;
    // Only exactly four digits from 0001 up, in a name ending in .lev, give a number. Zero, five
    // digits or another extension fall back to 1.
    const std::pair<const char*, int> names[] = {
        {"Mail0012.lev", 12}, {"Duze0001.lev", 1},  {"castle.lev", 1},
        {"Duze0000.lev", 1},  {"Duze12345.lev", 1}, {"Duze0012.txt", 1},
    };
    for (const auto& [name, number] : names) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        ASSERT_TRUE(WriteTextLinesAtomically(file, LevelLines(TestLevel())));
        const auto opened = OpenOutsideLevel(file);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->number, number);
        EXPECT_EQ(opened->folder, OpenedLevelFolder(ReadBytes(file)));
    }
    const std::string a = OpenedLevelFolder("QUARL:0a"), b = OpenedLevelFolder("QUARL:0b");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, OpenedLevelFolder("QUARL:0a"));
    // The folder name is ".level-" followed by 16 lowercase hex digits. Different bytes give
    // different names, and the same bytes always give the same name.
    ASSERT_EQ(a.size(), 7u + 16u);
    EXPECT_EQ(a.substr(0, 7), ".level-");
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef", 7), std::string::npos);
    // FNV-1a of nothing: the folder of an empty file stays the same in
    // every build.
    EXPECT_EQ(OpenedLevelFolder(""), ".level-cbf29ce484222325");
}

TEST(GameCommandLine, AnswersAsTheToolsDo) {
    struct Case {
        std::vector<std::string> args;
        bool ok, help, version;
        std::string file, error;
    };
    // "--" ends the options, so "-odd.lev" is read as a file. Help or version wins over extra
    // files and over an earlier unknown option. An unknown option alone, two files, or an empty
    // name each fail with their own message.
    const Case cases[] = {
        {{}, true, false, false, "", ""},
        {{"level.lev"}, true, false, false, "level.lev", ""},
        {{"--", "-odd.lev"}, true, false, false, "-odd.lev", ""},
        {{"--help"}, true, true, false, "", ""},
        {{"-h", "a.lev", "b.lev"}, true, true, false, "", ""},
        {{"--bogus", "--version"}, true, false, true, "", ""},
        {{"--bogus"}, false, false, false, "", "unknown option --bogus"},
        {{"a.lev", "b.lev"}, false, false, false, "", "one level file at most (usage: sortwhirl [LEVEL_FILE])"},
        {{""}, false, false, false, "", "the level file name is empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = ParseGameCommandLine(c.args, error);
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        ASSERT_EQ(line.has_value(), c.ok);
        EXPECT_EQ(error, c.error);
        if (!line) continue;
        EXPECT_EQ(line->help, c.help);
        EXPECT_EQ(line->version, c.version);
        EXPECT_EQ(line->levelFile, c.file);
    }
    std::ostringstream help;
    PrintGameHelp(help);
    // rfind at position 0 tests only the start: the help text must begin with the usage line.
    EXPECT_EQ(help.str().rfind(kGameUsage + "\n", 0), 0u);
}

}  // namespace
}  // namespace sortwhirl::testing
