// Nothing lost: a saved game or a recording whose write is cut off part-way
// (a full disk, a file-size limit) leaves the file already there exactly as
// it was, tells the player and leaves no temporary file behind; the game goes
// on. The same holds for a file the player made read-only and for something
// that is no file at all (a FIFO) where the saved game belongs.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "core/board/Board.h"
#include "core/game/SavedGames.h"
#include "core/levels/LevelFile.h"
#include "core/levels/TextFile.h"
#include "core/progress/ProgressRecorder.h"
#include "game_fixture.h"
#include "levels_temp_folder.h"
#include "support/FakePort.h"

namespace sortwhirl {
namespace {

using testing::FakePort;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(WriteFailure, ASavedGameCutOffPartWayKeepsTheOldOne) {
    TempFolder folder;
    const std::string old = "QUARL:1Old\r\nn\r\n";
    WriteBytes(folder / "Duze0003.sav", old);
    LevelHeader header;
    header.LevelNumber = 3;
    header.LevelTitle = "Three";
    Board board;
    FakePort port;
    bool written = true;
    {
        FileSizeLimit limit(200);  // a saved game is over 600 bytes
        written = WriteSavedGame(folder / "Duze0003.sav", LevelContentOf(header, board, "n0e5"), port);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(folder / "Duze0003.sav"), old);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, (folder / "Duze0003.sav").string() +
                                             " could not be saved.\rThe file already there has been left as it was.");
    EXPECT_TRUE(port.sounds.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

TEST(WriteFailure, AReadOnlyFileOrAFifoIsKeptAndTheUsualMessageShown) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a read-only saved game",
         [](const std::filesystem::path& p) {
             WriteBytes(p, "QUARL:1Old\r\nn\r\n");
             std::filesystem::permissions(p, std::filesystem::perms(0444));
         }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto path = folder / "Duze0003.sav";
        c.make(path);
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        LevelHeader header;
        header.LevelNumber = 3;
        Board board;
        FakePort port;
        EXPECT_FALSE(WriteSavedGame(path, LevelContentOf(header, board, "n0e5"), port)) << c.what;
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << " is the very same, not a new file";
        ASSERT_EQ(port.messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(port.messageBoxes[0].text,
                  path.string() + " could not be saved.\rThe file already there has been left as it was.")
            << c.what;
        EXPECT_TRUE(port.sounds.empty()) << c.what;
    }
}

// How a forked child ends that writes a saved game bigger than its
// file-size limit, with or without the start-up every program of the game
// runs. The child exits 0 when the write failed and left the old file.
int WriteUnderFileSizeLimit(const std::filesystem::path& file, bool startUp) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (startUp) IgnoreFileSizeLimitSignal();
        else std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 200;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = WriteTextLinesAtomically(file, {std::string(1000, 'x')});
        ::_exit(!written && ReadBytes(file) == "old" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(WriteFailure, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    TempFolder folder;
    const auto file = folder / "Duze0001.sav";
    WriteBytes(file, "old");

    const int status = WriteUnderFileSizeLimit(file, true);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";

    // Without it the signal ends the writer between its temporary file and
    // the rename; the next write into the folder clears that leftover away.
    const int killed = WriteUnderFileSizeLimit(file, false);
    ASSERT_TRUE(WIFSIGNALED(killed));
    EXPECT_EQ(WTERMSIG(killed), SIGXFSZ);
    EXPECT_EQ(ReadBytes(file), "old");
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path() != file) leftovers.push_back(entry.path());
    ASSERT_EQ(leftovers.size(), 1u);
    std::filesystem::last_write_time(leftovers[0],
                                     std::filesystem::last_write_time(leftovers[0]) - std::chrono::minutes(1));
    ASSERT_TRUE(WriteTextLinesAtomically(folder / "Duze0002.sav", {"new"}));
    EXPECT_FALSE(std::filesystem::exists(leftovers[0]));
}

using RecordingWriteFailure = testing::GameTest;

TEST_F(RecordingWriteFailure, ARecordingCutOffPartWayKeepsTheOldOne) {
    WriteLevel(1, testing::TestLevel().Row("@$"));
    WriteLevel(2);
    WriteRecordingFile(1, "Stairs", "ewew");
    const std::string old = ReadBytes(LevelPath(1, kRecordingExtension));
    Open();
    Type("c");  // recording on
    {
        FileSizeLimit limit(8);  // "Stairs" CR LF "e" CR LF is 11 bytes
        Keys({GameKey::Right});  // the letter: level done, the recording is written
    }
    EXPECT_EQ(ReadBytes(LevelPath(1, kRecordingExtension)), old);
    // The player's progress is cut off too, and told as well.
    ASSERT_EQ(port.messageBoxes.size(), 2u);
    EXPECT_NE(port.messageBoxes[0].text.find("could not be written"), std::string::npos);
    EXPECT_EQ(port.messageBoxes[1].text, ProgressNotSavedMessage((player / "GamePack01" / kProgressFileName).string()));
    EXPECT_EQ(session->Header().LevelNumber, 2) << "the game goes on to the next level";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(program / "GamePack01"))
        files += entry.path().filename().string().rfind(".", 0) == 0;
    EXPECT_EQ(files, 0) << "no temporary file left behind";
}

}  // namespace
}  // namespace sortwhirl
