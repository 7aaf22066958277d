#pragma once
// Plain text files of the game (levels, saved games, recordings): single
// Windows-1252 bytes, one field per line. Reading accepts CR LF and bare LF
// line ends and refuses files too big or binary to be ours; writing ends
// every line with CR LF and replaces the file atomically, so an old file
// survives a failed write.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/levels/FileResult.h"

namespace sortwhirl {

// No file of the game comes anywhere near this; anything bigger is refused.
constexpr std::size_t kMaxTextFileBytes = 1024 * 1024;

// True when a regular file (or a link to one) exists at the path.
bool TextFileExists(const std::filesystem::path& file);

// The lines of the file, without their line ends. A last line without a line
// end still counts; a file ending in a line end has no empty line after it.
// Fails when the file is missing, unreadable, bigger than maxBytes or holds
// a NUL byte (binary).
FileResult<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes = kMaxTextFileBytes);

// Writes the lines, each ended by CR LF, to a temporary file in the same
// folder and renames it over `file`. Returns false when anything failed; the
// old file, if any, is then left exactly as it was.
bool WriteTextLinesAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace sortwhirl
