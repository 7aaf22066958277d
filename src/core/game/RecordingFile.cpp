/*
 * Reads a recording as its first two text lines, title then letters, ignoring any further lines;
 * writing replaces both lines atomically.
 */
#include "core/game/RecordingFile.h"

#include "core/levels/TextFile.h"

namespace sortwhirl {

std::optional<RecordingFile> ReadRecordingFile(const std::string& path) {
    auto lines = ReadTextLines(path);
    if (!lines || lines->size() < 2) return std::nullopt;
    return RecordingFile{(*lines)[0], (*lines)[1]};
}

bool WriteRecordingFile(const std::string& path, const RecordingFile& recording) {
    return WriteTextLinesAtomically(path, {recording.title, recording.keys});
}

}  // namespace sortwhirl
