// Reading a text file in chunks: lines that cross a chunk boundary come
// back whole, and the size cap holds exactly for files of many chunks.

#include <gtest/gtest.h>

#include "core/levels/TextFile.h"
#include "core/levels_temp_folder.h"

namespace sortwhirl {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(ReadTextLinesInChunks, LongFilesReadWholeAndTheCapHoldsToTheByte) {
    TempFolder folder;
    const std::string first(10000, 'a'), second(30000, 'b');
    WriteBytes(folder / "long.txt", first + "\r\n" + second + "\r\n");
    const std::size_t size = first.size() + second.size() + 4;

    auto lines = ReadTextLines(folder / "long.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(ReadTextLines(folder / "long.txt", size));
    EXPECT_FALSE(ReadTextLines(folder / "long.txt", size - 1));
}

}  // namespace
}  // namespace sortwhirl
