// The player's progress file from any bytes: refused (missing, binary, too
// big), or a book whose records are in range, whose unreadable lines are
// kept word for word, and whose lines as written read back unchanged.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/progress/ProgressFile.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = PutFile("progress.txt", Bytes(data, size));
    const auto book = ReadProgressFile(file);
    if (!book) return 0;
    for (const auto& [level, record] : book->levels) {
        FUZZ_REQUIRE(level >= 0 && level <= 9999);
        FUZZ_REQUIRE(record.Solved() == record.moves.has_value());
        FUZZ_REQUIRE(record.Solved() || !record.keys);
        FUZZ_REQUIRE(!record.moves || *record.moves >= 0);
        FUZZ_REQUIRE(!record.keys || *record.keys >= 0);
    }
    const std::string bytes = Bytes(data, size);
    for (const std::string& line : book->keptLines) FUZZ_REQUIRE(bytes.find(line) != std::string::npos);

    // The lines the game writes read back as the same book (in memory: the
    // atomic writer has its own tests, and a synced write per run would
    // make this target crawl).
    const ProgressBook reread = ParseProgressLines(ProgressFileLines(*book));
    FUZZ_REQUIRE(reread.levels == book->levels && reread.keptLines == book->keptLines);
    return 0;
}
