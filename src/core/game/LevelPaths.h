#pragma once
// Where the game finds a level's files: "Duze" (or "Demo" in the
// demonstration) + number + extension. Levels, saved games and recordings
// are looked for in the player's game folder first, then in the shipped
// one; the demonstration level lies in the program's folder. Saved games
// and recordings are written to the player's game folder only. The shipped
// solutions lie in the game folder's "solutions" folder, beside those the
// editor finds for the player. A level file opened from outside the game
// folders stands in for its level of a folder of its own (OpenedLevel).

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/board/Board.h"
#include "core/game/OpenedLevel.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelHeader.h"
#include "core/settings/FolderNames.h"
#include "core/settings/Settings.h"

namespace sortwhirl {

class LevelPaths {
public:
    // The game folder is asked for at every call: the level browser may switch it.
    LevelPaths(const Settings& settings, bool demoMode) : settings_(settings), demoMode_(demoMode) {}

    // From now on the level of `level` is its file, and its game folder the
    // level's own folder, until LeaveOpenedLevel.
    void PlayOpenedLevel(OpenedLevel level) { opened_ = std::move(level); }
    // Back to the game folder of the settings; gives the level it played.
    std::optional<OpenedLevel> LeaveOpenedLevel() { return std::exchange(opened_, std::nullopt); }
    bool PlayingOpenedLevel() const { return opened_.has_value(); }
    // The game folder whose files are read and written.
    std::string Folder() const { return opened_ ? opened_->folder : settings_.GameFolder(); }

    std::string Prefix() const { return FilePrefix(demoMode_); }
    // prefix + level number + extension, e.g. Duze0012.rec.
    std::string FileNameFor(int number, const std::string& extension) const {
        return LevelFileNameFor(Prefix(), number, extension);
    }
    // The file to open, or nothing when there is none: a level of the game
    // folder, the demonstration level of the program's folder, a saved game
    // always of the game folder (where "s" writes it, also in the
    // demonstration).
    std::optional<std::filesystem::path> Find(const std::string& fileName) const {
        const std::size_t ext = kSavedGameExtension.size();
        const bool savedGame =
            fileName.size() >= ext && fileName.compare(fileName.size() - ext, ext, kSavedGameExtension) == 0;
        if (demoMode_ && !savedGame) return settings_.Folders().FindShippedFile(fileName);
        if (opened_ && fileName == FileNameFor(opened_->number, kLevelExtension)) return opened_->file;
        return settings_.Folders().FindForReading(Folder(), fileName);
    }
    // The player's own recording of the level numbered `number`.
    std::optional<std::filesystem::path> Recording(int number) const {
        return settings_.Folders().FindPlayers(Folder(), FileNameFor(number, kRecordingExtension));
    }
    // A solution of a level that the player has not recorded.
    struct SolutionFile {
        std::filesystem::path path;
        bool foundByEditor = false;  // found by the player's level editor, not shipped
    };
    // The solutions of the level numbered `number` the player has not made,
    // in the order they are offered: the one the editor found for the
    // player, the one the game ships with, a recording lying in the shipped
    // game folder itself (as an older version of the game kept its solutions).
    std::vector<SolutionFile> Solutions(int number) const {
        const GameFolders& folders = settings_.Folders();
        const std::string name = FileNameFor(number, kRecordingExtension);
        const std::string kept = kSolutionsFolder + "/" + name;
        const GameFolders shippedOnly{folders.shipped, {}};
        std::vector<SolutionFile> found;
        if (auto file = folders.FindPlayers(Folder(), kept)) found.push_back({*file, true});
        if (auto file = shippedOnly.FindForReading(Folder(), kept)) found.push_back({*file, false});
        if (auto file = shippedOnly.FindForReading(Folder(), name)) found.push_back({*file, false});
        return found;
    }
    // Where the saved game or recording of the level numbered `number` is
    // written: the player's game folder, made when missing; nothing for a
    // game folder name that reaches outside.
    std::optional<std::filesystem::path> WriteTarget(int number, const std::string& extension) const {
        return settings_.Folders().WriteTarget(Folder(), FileNameFor(number, extension));
    }
    // The same path as the player is shown it when the write fails.
    std::string ShownWritePath(int number, const std::string& extension) const {
        return settings_.Folders().ShownWritePath(Folder(), FileNameFor(number, extension));
    }

private:
    const Settings& settings_;
    bool demoMode_;
    std::optional<OpenedLevel> opened_;
};

// The level numbered `number` as its file is now: its board at the start and
// its title. Nothing when the file is missing or cannot be read.
struct LevelOnDisk {
    Board board;
    std::string title;
};
inline std::optional<LevelOnDisk> ReadLevelOnDisk(const LevelPaths& paths, int number) {
    const auto levelFile = paths.Find(paths.FileNameFor(number, kLevelExtension));
    if (!levelFile) return std::nullopt;
    LevelOnDisk level;
    LevelHeader header;
    const auto content = ReadLevelFile(*levelFile, header, level.board);
    if (!content) return std::nullopt;
    level.title = content->title;
    return level;
}

}  // namespace sortwhirl
