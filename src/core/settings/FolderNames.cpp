/*
 * Checks and lists game folder names under the program folder. Every name passes
 * IsSafeSubfolderName, and the filesystem calls take error codes, so an unreadable folder gives
 * false or an empty list.
 */
#include "core/settings/FolderNames.h"

#include <algorithm>
#include <system_error>

namespace sortwhirl {

namespace fs = std::filesystem;

bool IsSafeSubfolderName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    // The explicit length 3 keeps the NUL in the search set, which a plain literal would drop.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // Any "..", even inside "a..b", is refused.
    return name.find("..") == std::string::npos;
}

fs::path FileInFolder(const fs::path& folder, const std::string& fileName) {
    if (folder.empty()) return {};
    return folder / fileName;
}

bool SubfolderExists(const fs::path& programFolder, const std::string& name) {
    std::error_code ec;
    // The name is checked first, so an unsafe name is never joined to the path.
    return IsSafeSubfolderName(name) && fs::is_directory(programFolder / name, ec);
}

std::vector<std::string> ListSubfolders(const fs::path& programFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A failed open or step sets ec and ends the loop with the names gathered so far.
    for (fs::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        std::string name = it->path().filename().string();
        if (IsSafeSubfolderName(name) && name[0] != '.') names.push_back(std::move(name));
    }
    // Strings compare by char codes, so "Z" sorts before "a".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace sortwhirl
