#pragma once
// Game folders are direct sub-folders of the program's folder, named by
// their bare name ("GamePack01"). A name that could reach anywhere else is
// treated as a folder that does not exist.

#include <filesystem>
#include <string>
#include <vector>

namespace sortwhirl {

// False for an empty name, ".", a name holding "/", "..", or a NUL, and so
// for every absolute path.
bool IsSafeSubfolderName(const std::string& name);

// The file `fileName` in `folder`; empty (no file at all) when `folder` is
// empty, so that a refused folder never turns into the current directory.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, const std::string& fileName);

// True when `name` is safe and a folder of that name lies in the program's
// folder. Every use of a folder name (levels, saved games, recordings, the
// editor, the browser) is checked so, and an unsafe name stored in the
// settings names no folder.
bool SubfolderExists(const std::filesystem::path& programFolder, const std::string& name);

// The names of the program folder's sub-folders, sorted by character codes
// (case-sensitive); empty when the folder cannot be read. Hidden folders
// (".level-..." of a level file opened from outside) are no game folders
// to choose.
std::vector<std::string> ListSubfolders(const std::filesystem::path& programFolder);

}  // namespace sortwhirl
