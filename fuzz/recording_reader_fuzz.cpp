// A keystroke recording (".rec") from any bytes: either refused, or a title
// and a line of keys that write out and read back unchanged.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/levels/RecordingFile.h"
#include "core/levels/TextFile.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = PutFile("Duze0001.rec", Bytes(data, size));
    const auto recording = ReadRecordingFile(file.string());
    if (!recording) return 0;
    FUZZ_REQUIRE(recording->title.find('\n') == std::string::npos);
    FUZZ_REQUIRE(recording->keys.find('\n') == std::string::npos);
    FUZZ_REQUIRE(recording->keys.find('\0') == std::string::npos);

    const auto again = ScratchFolder() / "Duze0002.rec";
    FUZZ_REQUIRE(WriteTextLinesAtomically(again, {recording->title, recording->keys}));
    const auto reread = ReadRecordingFile(again.string());
    FUZZ_REQUIRE(reread && reread->title == recording->title && reread->keys == recording->keys);
    return 0;
}
