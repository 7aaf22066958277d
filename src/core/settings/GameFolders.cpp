#include "core/settings/GameFolders.h"

#include <map>
#include <set>
#include <system_error>

#include "core/levels/LevelFileNames.h"
#include "core/settings/FolderNames.h"

namespace sortwhirl {

namespace fs = std::filesystem;

namespace {

// A file name, or plain names joined by "/": nothing that climbs out or
// starts from the root.
bool IsSafeRelativeName(const std::string& name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        if (!IsSafeSubfolderName(name.substr(start, slash == std::string::npos ? slash : slash - start))) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> IfRegularFile(fs::path file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

// Whatever is at the path, even when it is no file (a folder, a FIFO, a
// device, a link to nothing): the reader then tells what it is, rather than
// the file seeming absent or a shipped file of that name being used instead.
std::optional<fs::path> AnythingAt(fs::path file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    return file;
}

std::optional<fs::path> FileIn(const fs::path& home, const std::string& folder, const std::string& name) {
    if (home.empty() || !IsSafeSubfolderName(folder) || !IsSafeRelativeName(name)) return std::nullopt;
    return AnythingAt(home / folder / name);
}

}  // namespace

std::optional<fs::path> GameFolders::FindForReading(const std::string& folder, const std::string& name) const {
    if (auto own = FindPlayers(folder, name)) return own;
    return FileIn(shipped, folder, name);
}

std::optional<fs::path> GameFolders::FindPlayers(const std::string& folder, const std::string& name) const {
    return FileIn(player, folder, name);
}

std::optional<fs::path> GameFolders::FindShippedFile(const std::string& name) const {
    if (shipped.empty() || !IsSafeSubfolderName(name)) return std::nullopt;
    return IfRegularFile(shipped / name);
}

std::optional<fs::path> GameFolders::WriteTarget(const std::string& folder, const std::string& name) const {
    if (player.empty() || !IsSafeSubfolderName(folder) || !IsSafeRelativeName(name)) return std::nullopt;
    fs::path file = player / folder / name;
    // A failure shows when the file is written, with the usual message.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return file;
}

std::string GameFolders::ShownWritePath(const std::string& folder, const std::string& name) const {
    return (player / folder / name).string();
}

bool GameFolders::FolderExists(const std::string& folder) const {
    return SubfolderExists(player, folder) || SubfolderExists(shipped, folder);
}

std::vector<std::string> GameFolders::ListFolders() const {
    std::set<std::string> names;
    for (const fs::path& home : {player, shipped})
        if (!home.empty())
            for (std::string& name : ListSubfolders(home)) names.insert(std::move(name));
    return {names.begin(), names.end()};
}

std::vector<fs::path> GameFolders::ListLevels(const std::string& folder, const std::string& prefix) const {
    std::map<std::string, fs::path> byName;
    if (!IsSafeSubfolderName(folder)) return {};
    // The shipped files first, so that the player's take their places.
    for (const fs::path& home : {shipped, player}) {
        if (home.empty()) continue;
        std::error_code ec;
        for (fs::directory_iterator it(home / folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) continue;
            std::string name = it->path().filename().string();
            if (IsLevelFileName(name, prefix)) byName[name] = it->path();
        }
    }
    std::vector<fs::path> files;
    for (auto& [name, file] : byName) files.push_back(std::move(file));
    return files;
}

}  // namespace sortwhirl
