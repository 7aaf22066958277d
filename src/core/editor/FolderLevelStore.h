#pragma once
// The editor's level folder on disk: level files "Duze" + four digits +
// ".lev", read and written in the level file layout.

#include <filesystem>
#include <functional>

#include "core/editor/LevelStore.h"

namespace sortwhirl::editor {

class FolderLevelStore : public LevelStore {
public:
    // `folder` gives the editor's level folder as it is at each call (the
    // level browser may switch it).
    explicit FolderLevelStore(std::function<std::filesystem::path()> folder) : folder_(std::move(folder)) {}

    bool Exists(int number) const override;
    std::string ShownPath(int number) const override;
    FileResult<LevelContent> Read(const std::string& fileName) override;
    bool Write(int number, const LevelContent& content) override;

private:
    std::filesystem::path PathOf(int number) const;

    std::function<std::filesystem::path()> folder_;
};

}  // namespace sortwhirl::editor
