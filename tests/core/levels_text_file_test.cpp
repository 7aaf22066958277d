#include <gtest/gtest.h>

#include "core/levels/TextFile.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

TEST(ReadTextLines, SplitsAtCrLfAndBareLf) {
    struct Case { std::string bytes; Lines lines; };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nc", {"a", "", "c"}},
        {"a\rb\r\n", {"a\rb"}},   // a lone CR belongs to the line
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
    ASSERT_TRUE(WriteTextLinesAtomically(folder / "f.txt", {"one", "", "\x80"}));
    EXPECT_EQ(ReadBytes(folder / "f.txt"), "one\r\n\r\n\x80\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()), 1);
}

TEST(WriteTextLinesAtomically, FailsIntoAMissingFolderOrOverAFolder) {
    TempFolder folder;
    EXPECT_FALSE(WriteTextLinesAtomically(folder / "missing" / "f.txt", {"x"}));
    std::filesystem::create_directory(folder / "dir");
    WriteBytes(folder / "dir" / "inside", "keep");
    EXPECT_FALSE(WriteTextLinesAtomically(folder / "dir", {"x"}));
    EXPECT_EQ(ReadBytes(folder / "dir" / "inside"), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()), 1) << "no temporary file left behind";
}

}  // namespace
}  // namespace sortwhirl
