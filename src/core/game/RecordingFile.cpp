#include "core/game/RecordingFile.h"

#include "core/levels/TextFile.h"

namespace sortwhirl {

std::optional<RecordingFile> ReadRecordingFile(const std::string& path) {
    auto lines = ReadTextLines(path);
    if (!lines || lines->size() < 2) return std::nullopt;
    return RecordingFile{(*lines)[0], (*lines)[1]};
}

}  // namespace sortwhirl
