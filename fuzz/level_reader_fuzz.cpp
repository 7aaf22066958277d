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

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

// A header and board already in use, so that a refused read can be told apart.
LevelHeader UsedHeader() {
    LevelHeader h;
    h.LevelNumber = 1;
    h.LevelSkill = 2;
    h.LevelTitle = "Before";
    h.LevelAuthor = "Someone";
    h.LevelHint = "Look up";
    h.SecretMessage = "kept";
    return h;
}

Board UsedBoard() {
    Board b;
    for (int col = 1; col <= kCols; ++col) b.SetTile(kRows, col, item::Wall);
    b.SetTile(kRows - 1, 3, item::Carl);
    b.levelChanged = false;
    return b;
}

// Writes the level as a saved game and reads it back.
void RequireRoundTrip(const LevelHeader& read, const std::string& stateLine, const Board& board) {
    static const std::filesystem::path out = [] {
        std::filesystem::path p = ScratchFolder() / "out";
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::filesystem::path file = out / LevelFileNameFor(kLevelPrefix, read.LevelNumber, kSavedGameExtension);
    FUZZ_REQUIRE(WriteLevelFile(file, LevelContentOf(read, board, stateLine)));

    LevelHeader again;
    Board second;
    const auto content = ReadLevelFile(file, again, second);
    FUZZ_REQUIRE(content);
    FUZZ_REQUIRE(second.TileString() == board.TileString());
    FUZZ_REQUIRE(second.UnderString() == board.UnderString());
    FUZZ_REQUIRE(second.carlRow == board.carlRow && second.carlCol == board.carlCol);
    FUZZ_REQUIRE(again.LevelSkill == read.LevelSkill);
    FUZZ_REQUIRE(again.LevelTitle == OneLine(read.LevelTitle));
    FUZZ_REQUIRE(again.LevelAuthor == OneLine(read.LevelAuthor));
    FUZZ_REQUIRE(again.LevelHint == OneLine(read.LevelHint));
    FUZZ_REQUIRE(content->state == OneLine(stateLine));
    const std::string secret = SecretMessageFitsFile(read.SecretMessage) ? read.SecretMessage : kNoSecretMessage;
    FUZZ_REQUIRE(again.SecretMessage == secret);
}

void ReadAs(const std::string& fileName, const std::string& bytes) {
    const std::filesystem::path file = PutFile(fileName, bytes);
    LevelHeader header = UsedHeader();
    Board board = UsedBoard();
    const LevelHeader before = header;
    const std::string tilesBefore = board.TileString(), underBefore = board.UnderString();

    const auto read = ReadLevelFile(file, header, board);
    FUZZ_REQUIRE(!read || !read->state.empty());
    if (!read) {
        FUZZ_REQUIRE(header == before);
        FUZZ_REQUIRE(board.TileString() == tilesBefore && board.UnderString() == underBefore);
        FUZZ_REQUIRE(!board.levelChanged);
        return;
    }
    RequireWellFormed(board);
    FUZZ_REQUIRE(!board.levelChanged);
    FUZZ_REQUIRE(header.LevelSkill >= 0 && header.LevelSkill < kSkillCount);
    FUZZ_REQUIRE(header.LevelNumber == before.LevelNumber);
    FUZZ_REQUIRE(read->demo.has_value() == (fileName == kDemoLevelFileName));
    if (read->demo) FUZZ_REQUIRE(read->demo->messages.size() <= static_cast<std::size_t>(kMaxDemoMessages));
    RequireRoundTrip(header, read->state, board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    ReadAs("Duze0001.lev", bytes);
    ReadAs(kDemoLevelFileName, bytes);
    return 0;
}
