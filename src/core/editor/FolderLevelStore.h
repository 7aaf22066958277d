#pragma once
// The editor's level folder on disk: level files "Duze" + four digits +
// ".lev" of one game folder, read from the player's copy of it or else the
// shipped one, and always written to the player's.

#include <filesystem>
#include <functional>
#include <string>

#include "core/editor/LevelStore.h"
#include "core/settings/GameFolders.h"

namespace sortwhirl::editor {

class FolderLevelStore : public LevelStore {
public:
    // `folderName` gives the editor's game folder as it is at each call (the
    // level browser may switch it).
    FolderLevelStore(GameFolders folders, std::function<std::string()> folderName)
        : folders_(std::move(folders)), folderName_(std::move(folderName)) {}

    bool Exists(int number) const override;
    std::string ShownPath(int number) const override;
    std::string ShownExistingPath(int number) const override;
    bool ShippedOnly(int number) const override;
    FileResult<LevelContent> Read(const std::string& fileName) override;
    bool Write(int number, const LevelContent& content) override;

private:
    GameFolders folders_;
    std::function<std::string()> folderName_;
};

}  // namespace sortwhirl::editor
