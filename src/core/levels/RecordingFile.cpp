/*
 * Reads and writes a recording as two lines, the title and then the move keys. A file with fewer
 * than two lines fails as too short and names the first missing line; any further lines are
 * ignored.
 */
#include "core/levels/RecordingFile.h"

#include "core/levels/TextFile.h"

namespace sortwhirl {

FileResult<RecordingFile> ReadRecordingFile(const std::filesystem::path& path) {
    auto lines = ReadTextLines(path);
    if (!lines) return lines.error();
    if (lines->size() < 2) return {FileError::TooFewLines, lines->size() + 1};
    return RecordingFile{(*lines)[0], (*lines)[1]};
}

bool WriteRecordingFile(const std::filesystem::path& path, const RecordingFile& recording) {
    return WriteTextLinesAtomically(path, {recording.title, recording.keys});
}

}  // namespace sortwhirl
