#pragma once
// The ".rec" file of a level: line 1 the title of the level it was made on,
// line 2 the move letters, each line ended by CR LF.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Moves.h"
#include "core/levels/FileResult.h"

namespace sortwhirl {

struct RecordingFile {
    std::string title;
    std::string keys;
};

// Fails when the file is missing, unreadable, truncated (fewer than two
// lines), binary or too big to be a recording.
FileResult<RecordingFile> ReadRecordingFile(const std::filesystem::path& path);
// Replaces the file as a whole; false (the old file untouched) when it could
// not be written.
[[nodiscard]] bool WriteRecordingFile(const std::filesystem::path& path, const RecordingFile& recording);

}  // namespace sortwhirl
