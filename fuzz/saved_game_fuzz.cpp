// A saved game (".sav") from any bytes: read as the game reads it, through
// the level reader, and its state line (line 5) taken apart as restoring
// does. A refused file changes nothing; an accepted state is one the game can
// be in, and writing it out again gives the same state back.

#include <cstddef>
#include <cstdint>

#include "BoardChecks.h"
#include "FuzzSupport.h"
#include "core/levels/LevelFile.h"
#include "core/levels/SavedGameFile.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

void CheckState(const std::string& line) {
    const auto state = ParseSavedGameState(line);
    if (!state) return;
    FUZZ_REQUIRE(state->containerItem == 0 || state->containerItem == item::EmptyBox ||
                 state->containerItem == item::UpElevator || state->containerItem == item::DownElevator);
    FUZZ_REQUIRE(state->facing == Facing::East || state->facing == Facing::West);
    FUZZ_REQUIRE(state->moves >= 0);
    const auto again = ParseSavedGameState(FormatSavedGameState(*state));
    FUZZ_REQUIRE(again && again->carrying == state->carrying && again->containerItem == state->containerItem &&
                 again->facing == state->facing && again->moves == state->moves);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    const auto file = PutFile("Duze0001.sav", bytes);
    LevelHeader header;
    header.LevelTitle = "Before";
    Board board;
    const std::string tilesBefore = board.TileString();
    if (const auto read = ReadLevelFile(file, header, board)) {
        RequireWellFormed(board);
        FUZZ_REQUIRE(!read->state.empty());
        CheckState(read->state);
    } else {
        FUZZ_REQUIRE(header.LevelTitle == "Before");
        FUZZ_REQUIRE(board.TileString() == tilesBefore);
    }
    // The input as a state line on its own.
    CheckState(bytes);
    return 0;
}
