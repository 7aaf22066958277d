#include "core/editor/FolderLevelStore.h"

#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"
#include "core/settings/FolderNames.h"
#include "core/text/Cp1252.h"

namespace sortwhirl::editor {

std::filesystem::path FolderLevelStore::PathOf(int number) const {
    return FileInFolder(folder_(), LevelFileNameFor(kLevelPrefix, number, kLevelExtension));
}

bool FolderLevelStore::Exists(int number) const { return TextFileExists(PathOf(number)); }

std::string FolderLevelStore::ShownPath(int number) const {
    const std::filesystem::path path = PathOf(number);
    // A refused folder name gives no path: the file is named on its own.
    return Utf8ToCp1252(path.empty() ? LevelFileNameFor(kLevelPrefix, number, kLevelExtension) : path.string());
}

FileResult<LevelContent> FolderLevelStore::Read(const std::string& fileName) {
    return ReadLevelContent(FileInFolder(folder_(), fileName));
}

bool FolderLevelStore::Write(int number, const LevelContent& content) {
    return WriteLevelFile(PathOf(number), content);
}

}  // namespace sortwhirl::editor
