#include "core/editor/FolderLevelStore.h"

#include <system_error>

#include "core/levels/LevelFileNames.h"

namespace sortwhirl::editor {

bool FolderLevelStore::Exists(int number) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_() / LevelFileNameFor(kLevelPrefix, number, kLevelExtension),
                                            ec);
}

bool FolderLevelStore::Read(const std::string& fileName, Board& board, LevelHeader& header) {
    header.LevelFileName = fileName;
    return ReadLevelFile(folder_(), header, board);
}

WriteResult FolderLevelStore::Write(const Board& board, LevelHeader& header) {
    return WriteLevelFile({folder_(), kLevelPrefix, programFolder_}, kLevelExtension, "n", header, board, port_);
}

}  // namespace sortwhirl::editor
