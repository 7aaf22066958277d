// The level reader against any bytes, under an ordinary level's name and
// under the demonstration's (which reads keystrokes and messages after line
// 8). A file is either read whole or refused with nothing changed; what is
// read is a well-formed board, and writing it back and reading it again
// gives the same level.

#include <cstddef>
#include <cstdint>

#include "BoardChecks.h"
#include "FuzzSupport.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/Scramble.h"
#include "support/FakePort.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

// A header and board already in use, so that a refused read can be told apart.
LevelHeader UsedHeader(const std::string& fileName) {
    LevelHeader h;
    h.LevelNumber = 1;
    h.LevelFileName = fileName;
    h.LevelSkill = 2;
    h.LevelTitle = "Before";
    h.LevelAuthor = "Someone";
    h.LevelHint = "Look up";
    h.SecretMessage = "kept";
    h.StateLine = "n";
    h.PlaybackKeys = "ewn";
    h.DemoMessageCount = 1;
    h.DemoMessages[0] = "earlier";
    return h;
}

Board UsedBoard() {
    Board b;
    for (int col = 1; col <= kCols; ++col) b.SetTile(kRows, col, item::Wall);
    b.SetTile(kRows - 1, 3, item::Carl);
    b.levelChanged = false;
    return b;
}

// Writes the level as a saved game (no questions asked) and reads it back.
void RequireRoundTrip(const LevelHeader& read, const Board& board) {
    static const std::filesystem::path out = [] {
        std::filesystem::path p = ScratchFolder() / "out";
        std::filesystem::create_directories(p);
        return p;
    }();
    testing::FakePort port;
    LevelHeader written = read;
    const LevelFileTarget where{out, kLevelPrefix, out};
    FUZZ_REQUIRE(WriteLevelFile(where, kSavedGameExtension, read.StateLine, written, board, port) ==
                 WriteResult::Written);
    FUZZ_REQUIRE(port.messageBoxes.empty());

    LevelHeader again;
    again.LevelFileName = LevelFileNameFor(kLevelPrefix, written.LevelNumber, kSavedGameExtension);
    Board second;
    FUZZ_REQUIRE(ReadLevelFile(out, again, second));
    FUZZ_REQUIRE(second.TileString() == board.TileString());
    FUZZ_REQUIRE(second.UnderString() == board.UnderString());
    FUZZ_REQUIRE(second.carlRow == board.carlRow && second.carlCol == board.carlCol);
    FUZZ_REQUIRE(again.LevelSkill == read.LevelSkill);
    FUZZ_REQUIRE(again.LevelTitle == OneLine(read.LevelTitle));
    FUZZ_REQUIRE(again.LevelAuthor == OneLine(read.LevelAuthor));
    FUZZ_REQUIRE(again.LevelHint == OneLine(read.LevelHint));
    FUZZ_REQUIRE(again.StateLine == OneLine(read.StateLine));
    const std::string secret = SecretMessageFitsFile(read.SecretMessage) ? read.SecretMessage : kNoSecretMessage;
    FUZZ_REQUIRE(again.SecretMessage == secret);
}

void ReadAs(const std::string& fileName, const std::string& bytes) {
    PutFile(fileName, bytes);
    LevelHeader header = UsedHeader(fileName);
    Board board = UsedBoard();
    const LevelHeader before = header;
    const std::string tilesBefore = board.TileString(), underBefore = board.UnderString();

    const bool read = ReadLevelFile(ScratchFolder(), header, board);
    FUZZ_REQUIRE(read == !header.StateLine.empty());
    if (!read) {
        LevelHeader expected = before;
        expected.StateLine.clear();
        FUZZ_REQUIRE(header == expected);
        FUZZ_REQUIRE(board.TileString() == tilesBefore && board.UnderString() == underBefore);
        FUZZ_REQUIRE(!board.levelChanged);
        return;
    }
    RequireWellFormed(board);
    FUZZ_REQUIRE(!board.levelChanged);
    FUZZ_REQUIRE(header.LevelSkill >= 0 && header.LevelSkill < kSkillCount);
    FUZZ_REQUIRE(header.LevelNumber == before.LevelNumber);
    FUZZ_REQUIRE(header.DemoMessageCount >= 0 && header.DemoMessageCount <= kMaxDemoMessages);
    if (fileName != kDemoLevelFileName) {
        FUZZ_REQUIRE(header.PlaybackKeys == before.PlaybackKeys);
        FUZZ_REQUIRE(header.DemoMessages == before.DemoMessages);
    }
    RequireRoundTrip(header, board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    ReadAs("Duze0001.lev", bytes);
    ReadAs(kDemoLevelFileName, bytes);
    return 0;
}
