#pragma once
// The ".rec" file of a level: line 1 the title of the level it was made on,
// line 2 the move letters, each line ended by CR LF.

#include <optional>
#include <string>

namespace sortwhirl {

struct RecordingFile {
    std::string title;
    std::string keys;
};

// Nothing when the file is missing, unreadable, truncated (fewer than two
// lines), binary or too big to be a recording.
std::optional<RecordingFile> ReadRecordingFile(const std::string& path);
// Replaces the file as a whole; false (the old file untouched) when it could
// not be written.
bool WriteRecordingFile(const std::string& path, const RecordingFile& recording);

}  // namespace sortwhirl
