/*
 * Tests the line reader and the atomic line writer used for level, recording and saved-game files.
 * ReadTextLines splits at CR LF or a bare LF and refuses missing, oversized or NUL-holding files.
 * WriteTextLinesAtomically writes CR LF lines and replaces the target, so that afterwards only the
 * target stands in the folder. The tests check that the writer refuses FIFOs, sockets, folders,
 * dangling links, links to a FIFO, device nodes and read-only files. They also check that it keeps
 * the permissions of the file it replaces, writes through a link to a regular file, and clears
 * away old temporary files of processes that have exited.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "core/levels/TextFile.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// An empty file gives no lines, while a lone CR LF gives one empty line; a last line without an
// ending still counts, and bytes from 0x7F up pass through unchanged.
TEST(ReadTextLines, SplitsAtCrLfAndBareLf) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nc", {"a", "", "c"}},
        {"a\rb\r\n", {"a\rb"}},  // a lone CR belongs to the line
        {"\x7f\x80\xff\n", {"\x7f\x80\xff"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "f.txt", c.bytes);
        auto lines = ReadTextLines(folder / "f.txt");
        ASSERT_TRUE(lines) << c.bytes;
        EXPECT_EQ(*lines, c.lines) << c.bytes;
    }
}

TEST(ReadTextLines, RefusesMissingHugeAndBinaryFiles) {
    TempFolder folder;
    EXPECT_FALSE(ReadTextLines(folder / "missing.txt"));
    // A folder is refused like a missing file; the optional second argument is the largest size
    // accepted, so a 10-byte file passes a limit of 10 and fails one of 9.
    EXPECT_FALSE(ReadTextLines(folder.path())) << "a folder";
    WriteBytes(folder / "ten.txt", "0123456789");
    EXPECT_TRUE(ReadTextLines(folder / "ten.txt", 10));
    EXPECT_FALSE(ReadTextLines(folder / "ten.txt", 9));
    WriteBytes(folder / "nul.txt", std::string("a\0b", 3));
    EXPECT_FALSE(ReadTextLines(folder / "nul.txt"));
}

TEST(WriteTextLinesAtomically, WritesCrLfLinesAndReplacesTheFile) {
    TempFolder folder;
    WriteBytes(folder / "f.txt", "old");
    // The last line gets its CR LF too, an empty line becomes a bare CR LF, and the byte 0x80 is
    // written as it is.
    ASSERT_TRUE(WriteTextLinesAtomically(folder / "f.txt", {"one", "", "\x80"}));
    EXPECT_EQ(ReadBytes(folder / "f.txt"), "one\r\n\r\n\x80\r\n");
    // One entry in the folder shows that no temporary file was left beside the replaced file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

TEST(WriteTextLinesAtomically, FailsIntoAMissingFolderOrOverAFolder) {
    TempFolder folder;
    EXPECT_FALSE(WriteTextLinesAtomically(folder / "missing" / "f.txt", {"x"}));
    std::filesystem::create_directory(folder / "dir");
    WriteBytes(folder / "dir" / "inside", "keep");
    // Writing over a folder must fail without touching what the folder holds.
    EXPECT_FALSE(WriteTextLinesAtomically(folder / "dir", {"x"}));
    EXPECT_EQ(ReadBytes(folder / "dir" / "inside"), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";
}

namespace fs = std::filesystem;

// Counted before and after a write, to show that nothing was added or left behind.
int EntriesIn(const fs::path& folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The kind and permissions of what is at the path, not followed through a link.
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    // Gives 0 when nothing is at the path, so a removed target differs from any mode it had.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Binds a Unix socket at the path; it stays there after the descriptor is closed.
bool MakeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL; longer paths cannot be bound.
    if (path.string().size() >= sizeof address.sun_path) return false;
    // Copying at most one byte less than sun_path keeps the last byte of the zeroed address as the
    // NUL.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// For each kind of non-regular file, both checks must report it, the write must fail, and what is
// at the path must keep its type and permissions, with no new entry in the folder.
TEST(WriteTextLinesAtomically, LeavesAloneWhatIsNoRegularFile) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> make;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"a socket", MakeSocket},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
        {"a link to nothing",
         [](const fs::path& p) {
             // The link's target never exists, so the link points at nothing.
             fs::create_symlink("nothing.sav", p);
             return true;
         }},
        {"a link to a FIFO",
         [](const fs::path& p) {
             // The link is made first, relative to its folder, and the FIFO it names is created
             // after it.
             fs::create_symlink("fifo", p);
             return ::mkfifo((p.parent_path() / "fifo").c_str(), 0644) == 0;
         }},
        // The null device's numbers, but a node of our own in the scratch folder.
        {"a character device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         true},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;  // only root makes device nodes
        TempFolder folder;
        const fs::path target = folder / "Duze0001.sav";
        ASSERT_TRUE(c.make(target)) << c.what;
        const mode_t before = ModeOf(target);
        const int entries = EntriesIn(folder.path());

        // WriteRefusal is expected to give a reason for each of these kinds.
        EXPECT_TRUE(IsOtherThanRegularFile(target)) << c.what;
        EXPECT_TRUE(WriteRefusal(target)) << c.what;
        EXPECT_FALSE(WriteTextLinesAtomically(target, {"x"})) << c.what;
        EXPECT_EQ(ModeOf(target), before) << c.what << " is still there as it was";
        EXPECT_EQ(EntriesIn(folder.path()), entries) << c.what << ": no temporary file left behind";
    }
}

TEST(WriteTextLinesAtomically, WritesThroughALinkToARegularFile) {
    TempFolder folder;
    WriteBytes(folder / "real.sav", "old");
    fs::create_symlink("real.sav", folder / "Duze0001.sav");
    // A link to a regular file does not count as other than regular; the write replaces the
    // target's content and keeps the link, so the folder holds two entries.
    EXPECT_FALSE(IsOtherThanRegularFile(folder / "Duze0001.sav"));
    ASSERT_TRUE(WriteTextLinesAtomically(folder / "Duze0001.sav", {"new"}));
    EXPECT_TRUE(fs::is_symlink(folder / "Duze0001.sav")) << "the link stays";
    EXPECT_EQ(ReadBytes(folder / "real.sav"), "new\r\n");
    EXPECT_EQ(EntriesIn(folder.path()), 2);
}

TEST(WriteTextLinesAtomically, KeepsAReadOnlyFileAndThePermissionsOfAWritableOne) {
    // Root may write anything; the game still keeps a file without the
    // owner's write permission, so this holds for every user.
    TempFolder folder;
    const fs::path readOnly = folder / "Duze0001.lev";
    WriteBytes(readOnly, "kept");
    fs::permissions(readOnly, fs::perms(0444));
    EXPECT_EQ(WriteRefusal(readOnly), "is read-only");
    EXPECT_FALSE(WriteTextLinesAtomically(readOnly, {"x"}));
    EXPECT_EQ(ReadBytes(readOnly), "kept");
    // Masking with 07777 keeps only the permission bits, which must still be 0444 after the
    // refused write.
    EXPECT_EQ(ModeOf(readOnly) & 07777, 0444u);

    const fs::path own = folder / "Duze0002.sav";
    WriteBytes(own, "old");
    fs::permissions(own, fs::perms(0600));
    // A writable file gets no refusal and still has mode 0600 after it has been replaced.
    EXPECT_FALSE(WriteRefusal(own));
    ASSERT_TRUE(WriteTextLinesAtomically(own, {"new"}));
    EXPECT_EQ(ReadBytes(own), "new\r\n");
    EXPECT_EQ(ModeOf(own) & 07777, 0600u);
}

// A process id that was in use a moment ago and is free now.
pid_t GonePid() {
    // The child exits at once and the parent reaps it, so the returned id no longer names a
    // running process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Sets the modification time five minutes back, so a temporary file counts as old rather than just
// made.
void MakeOld(const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) - std::chrono::minutes(5)); }

TEST(WriteTextLinesAtomically, ClearsAwayTemporaryFilesOfWritersThatAreGone) {
    TempFolder folder;
    const std::string gone = std::to_string(GonePid());
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool old;
        bool removed;
    };
    // A name counts as a temporary file only in the form dot, file name, ".tmp", a process id, a
    // dash and a number; such a file is removed when it is old and its process is gone, and every
    // other variant below is kept.
    const Case cases[] = {
        {".Duze0001.sav.tmp" + gone + "-0", true, true},
        {".Duze0001.rec.tmp" + gone + "-12", true, true},
        {".Duze0001.lev.tmp" + gone + "-3", true, true},
        {".Duze0002.sav.tmp" + alive + "-0", true, false},  // its writer still runs
        {".Duze0003.sav.tmp" + gone + "-0", false, false},  // just made
        // Not names of ours.
        {"Duze0004.sav.tmp" + gone + "-0", true, false},
        {".tmp" + gone + "-0", true, false},
        {".Duze0005.sav.tmp" + gone + "-", true, false},
        {".Duze0006.sav.tmp" + gone + "-0x", true, false},
        {".Duze0007.sav.tmp-0", true, false},
        {".Duze0008.sav.tmp0-0", true, false},
        {".Duze0009.sav.bak" + gone + "-0", true, false},
        {"Duze0010.sav", true, false},
    };
    for (const auto& c : cases) {
        WriteBytes(folder / c.name, "x");
        if (c.old) MakeOld(folder / c.name);
    }
    // A folder with such a name stays, although it is old and its writer is gone.
    fs::create_directory(folder / (".Duze0011.sav.tmp" + gone + "-0"));  // a folder is never one of ours
    MakeOld(folder / (".Duze0011.sav.tmp" + gone + "-0"));

    // Writing Duze0001.sav also clears the old temporary files of the .rec and .lev files, not
    // only those named for the file being written.
    ASSERT_TRUE(WriteTextLinesAtomically(folder / "Duze0001.sav", {"x"}));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(folder / (".Duze0011.sav.tmp" + gone + "-0")));
}

}  // namespace
}  // namespace sortwhirl
