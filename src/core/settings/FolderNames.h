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

// True when `name` is safe and a folder of that name lies in the program's folder.
bool SubfolderExists(const std::filesystem::path& programFolder, const std::string& name);

// The names of the program folder's sub-folders, sorted by character codes
// (case-sensitive); empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const std::filesystem::path& programFolder);

}  // namespace sortwhirl
