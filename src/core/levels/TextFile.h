#pragma once
// Plain text files of the game (levels, saved games, recordings): single
// Windows-1252 bytes, one field per line. Reading accepts CR LF and bare LF
// line ends and refuses files too big or binary to be ours; writing ends
// every line with CR LF and replaces the file atomically, so an old file
// survives a failed write.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/FileResult.h"

namespace sortwhirl {

// No file of the game comes anywhere near this; anything bigger is refused.
constexpr std::size_t kMaxTextFileBytes = 1024 * 1024;

// True when a regular file (or a link to one) exists at the path.
bool TextFileExists(const std::filesystem::path& file);

// Why nothing can be read at the path although something may be there:
// Missing (nothing, or a link to nothing), Folder, Fifo, Device or Socket;
// nothing for a regular file (or a link to one).
std::optional<FileError> NotAFileReason(const std::filesystem::path& file);

// The lines of the file, without their line ends. A last line without a line
// end still counts; a file ending in a line end has no empty line after it.
// Fails when the file is missing (or is no regular file), unreadable, bigger than maxBytes or holds
// a NUL byte (binary).
FileResult<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                   std::size_t maxBytes = kMaxTextFileBytes);

// True when something is at the path that is not a regular file: a folder,
// a device, a FIFO, a socket, a link to one of these or to nothing. Such a
// thing is never opened, written or replaced by the game.
bool IsOtherThanRegularFile(const std::filesystem::path& file);

// Why a write to `file` must not go ahead, or nothing when it may: the path
// holds something that is not a regular file (a folder, a device, a FIFO, a
// socket, a link to one of these or to nothing), or a file the player made
// read-only. A link to a regular file is written through: the file it points
// to is replaced and the link stays.
std::optional<std::string> WriteRefusal(const std::filesystem::path& file);

// Writes the lines, each ended by CR LF, to a temporary file in the same
// folder and renames it over `file`. Refuses what WriteRefusal refuses.
// Returns false when anything failed; the old file, if any, is then left
// exactly as it was. Temporary files left in that folder by writers that
// were killed part-way are cleared away first.
bool WriteTextLinesAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The temporary file names of WriteTextLinesAtomically are
// ".NAME.tmp<pid>-<n>". Removes those in the folder whose writing process is
// gone and which are older than `minAge`; nothing else is touched.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                               std::chrono::seconds minAge = std::chrono::seconds(5));

// A write cut off by a file-size limit then fails as on a full disk instead
// of killing the program (SIGXFSZ). Called first thing by every program.
void IgnoreFileSizeLimitSignal();

}  // namespace sortwhirl
