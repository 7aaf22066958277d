// Nothing lost: a saved game whose write is cut off part-way (a full disk)
// leaves the saved game already there exactly as it was, tells the player,
// plays no save chime and leaves no temporary file behind.

#include <gtest/gtest.h>

#include "core/board/Board.h"
#include "core/levels/LevelFile.h"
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
    WriteResult result;
    {
        FileSizeLimit limit(200);  // a saved game is over 600 bytes
        result = WriteLevelFile({folder.path(), "Duze", "/opt/sortwhirl"}, ".sav", "n0e5", header, board, port);
    }
    EXPECT_EQ(result, WriteResult::Failed);
    EXPECT_EQ(ReadBytes(folder / "Duze0003.sav"), old);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, (folder / "Duze0003.sav").string() +
                                             " could not be saved.\rThe file already there has been left as it was.");
    EXPECT_TRUE(port.waves.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace sortwhirl
