#pragma once
// The editor's level folder on disk: level files "Duze" + four digits +
// ".lev", read and written in the level file layout.

#include <filesystem>
#include <functional>

#include "core/editor/LevelStore.h"
#include "core/port/Port.h"

namespace sortwhirl::editor {

class FolderLevelStore : public LevelStore {
public:
    // `folder` gives the editor's level folder as it is at each call (the
    // level browser may switch it); the program's folder holds the sounds.
    FolderLevelStore(std::function<std::filesystem::path()> folder, std::filesystem::path programFolder,
                     Port& port)
        : folder_(std::move(folder)), programFolder_(std::move(programFolder)), port_(port) {}

    bool Exists(int number) const override;
    bool Read(const std::string& fileName, Board& board, LevelHeader& header) override;
    WriteResult Write(const Board& board, LevelHeader& header) override;

private:
    std::function<std::filesystem::path()> folder_;
    std::filesystem::path programFolder_;
    Port& port_;
};

}  // namespace sortwhirl::editor
