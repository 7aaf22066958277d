#pragma once
// The two homes of the game folders. The game ships its folders (GamePack01
// and its solutions) in its data folder, which the player may not be able to
// write; everything the game writes (saved games, recordings, the editor's
// levels, solutions found in the editor) goes to the player's own folder
// instead ($XDG_DATA_HOME/sortwhirl, found by the program). A file of a game
// folder is looked for in the player's folder first, so a player's level
// stands in for the shipped level of the same name. Game folders are known
// by their bare name ("GamePack01"); a name that could reach anywhere else
// names no folder. Paths are UTF-8 file-system text.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sortwhirl {

// Where a level's shipped (and the editor's) solutions lie inside its game folder.
inline const std::string kSolutionsFolder = "solutions";

struct GameFolders {
    std::filesystem::path shipped;  // read only
    std::filesystem::path player;   // every write; created on the first one

    // `name` inside game folder `folder` (a file name, or one below a plain
    // sub-folder such as "solutions/Duze0001.rec"): the player's file when
    // there is one, else the shipped one; nothing when neither exists or
    // the names reach outside the folder. Something that is no file (a
    // folder, a FIFO, a device, a link to nothing) counts as there: reading
    // it then fails with the reason.
    std::optional<std::filesystem::path> FindForReading(const std::string& folder, const std::string& name) const;
    // The player's file only.
    std::optional<std::filesystem::path> FindPlayers(const std::string& folder, const std::string& name) const;
    // Where `name` of game folder `folder` is written: always in the
    // player's folder, whose folders up to the file are made when missing.
    // Nothing for names that reach outside the folder.
    std::optional<std::filesystem::path> WriteTarget(const std::string& folder, const std::string& name) const;
    // The path a write of `name` is shown as, even when it could not be made.
    std::string ShownWritePath(const std::string& folder, const std::string& name) const;

    // A file the game ships beside its game folders (the demonstration
    // level): only ever the shipped one; nothing when it is missing.
    std::optional<std::filesystem::path> FindShippedFile(const std::string& name) const;

    // Whether a game folder of that name is in either home.
    bool FolderExists(const std::string& folder) const;
    // The game folders of both homes, each name once, sorted by character
    // codes (case-sensitive).
    std::vector<std::string> ListFolders() const;
    // The level files (prefix + four digits + ".lev") of game folder
    // `folder` in both homes, by name; of two files of one name, the player's.
    std::vector<std::filesystem::path> ListLevels(const std::string& folder, const std::string& prefix) const;
};

}  // namespace sortwhirl
