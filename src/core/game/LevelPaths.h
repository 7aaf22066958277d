#pragma once
// Where the game finds a level's files: "Duze" (or "Demo" in the
// demonstration) + number + extension; levels in the game folder, the
// demonstration level in the program's folder, saved games and recordings
// always in the game folder.

#include <filesystem>
#include <string>

#include "core/levels/LevelFileNames.h"
#include "core/settings/FolderNames.h"
#include "core/settings/Settings.h"

namespace sortwhirl {

class LevelPaths {
public:
    // The game folder is asked for at every call: the level browser may switch it.
    LevelPaths(const Settings& settings, bool demoMode) : settings_(settings), demoMode_(demoMode) {}

    std::string Prefix() const { return FilePrefix(demoMode_); }
    // prefix + level number + extension, e.g. Duze0012.rec.
    std::string FileNameFor(int number, const std::string& extension) const {
        return LevelFileNameFor(Prefix(), number, extension);
    }
    // The game folder, ending in "/"; empty when its name is refused.
    std::string GameFolder() const { return settings_.GameFolderPath(); }
    // Levels are read from the game folder; the demonstration from the program's folder.
    std::string LevelFolder() const {
        return demoMode_ ? AddSlash(settings_.ProgramFolder()) : settings_.GameFolderPath();
    }
    // Where a file to open lies: a level as above; a saved game always in the
    // game folder, where "s" writes it, also in the demonstration.
    std::filesystem::path PathOf(const std::string& fileName) const {
        const std::size_t ext = kSavedGameExtension.size();
        const bool savedGame =
            fileName.size() >= ext && fileName.compare(fileName.size() - ext, ext, kSavedGameExtension) == 0;
        return FileInFolder(savedGame ? GameFolder() : LevelFolder(), fileName);
    }
    // A saved game or recording of the level numbered `number`, in the game folder.
    std::filesystem::path GameFolderFile(int number, const std::string& extension) const {
        return FileInFolder(GameFolder(), FileNameFor(number, extension));
    }

private:
    const Settings& settings_;
    bool demoMode_;
};

}  // namespace sortwhirl
