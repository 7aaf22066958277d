// Nothing lost: a saved game or a recording whose write is cut off part-way
// (a full disk) leaves the file already there exactly as it was, tells the
// player and leaves no temporary file behind; the game goes on.

#include <gtest/gtest.h>

#include "core/board/Board.h"
#include "core/game/SavedGames.h"
#include "core/levels/LevelFile.h"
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
        written = WriteSavedGame(folder / "Duze0003.sav", LevelContentOf(header, board, "n0e5"),
                                 "/opt/sortwhirl/Save.wav", port);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(folder / "Duze0003.sav"), old);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, (folder / "Duze0003.sav").string() +
                                             " could not be saved.\rThe file already there has been left as it was.");
    EXPECT_TRUE(port.waves.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

using RecordingWriteFailure = testing::GameTest;

TEST_F(RecordingWriteFailure, ARecordingCutOffPartWayKeepsTheOldOne) {
    WriteLevel(1, testing::TestLevel().Row("@*"));
    WriteLevel(2);
    WriteRecordingFile(1, "Stairs", "ewew");
    const std::string old = ReadBytes(LevelPath(1, kRecordingExtension));
    Open();
    Type("c");  // recording on
    {
        FileSizeLimit limit(8);  // "Stairs" CR LF "e" CR LF is 11 bytes
        Keys({key::Right});      // the letter: level done, the recording is written
    }
    EXPECT_EQ(ReadBytes(LevelPath(1, kRecordingExtension)), old);
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_NE(port.messageBoxes[0].text.find("could not be written"), std::string::npos);
    EXPECT_EQ(session->Header().LevelNumber, 2) << "the game goes on to the next level";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(program / "GamePack01"))
        files += entry.path().filename().string().rfind(".", 0) == 0;
    EXPECT_EQ(files, 0) << "no temporary file left behind";
}

}  // namespace
}  // namespace sortwhirl
