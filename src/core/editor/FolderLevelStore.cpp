/*
 * Maps level numbers to file names and asks GameFolders where each file lives, calling folderName_
 * afresh each time so that a folder switch takes effect at once. Lookups for reading find the
 * player's copy or else the shipped one; writing and the shown write path use the player's folder.
 * Paths shown to the user are converted to Windows-1252 for the editor's texts.
 */
#include "core/editor/FolderLevelStore.h"

#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"
#include "core/settings/FolderNames.h"
#include "core/text/Cp1252.h"

namespace sortwhirl::editor {

namespace {
std::string NameOf(int number) { return LevelFileNameFor(kLevelPrefix, number, kLevelExtension); }
}  // namespace

bool FolderLevelStore::Exists(int number) const {
    return folders_.FindForReading(folderName_(), NameOf(number)).has_value();
}

std::string FolderLevelStore::ShownPath(int number) const {
    return Utf8ToCp1252(folders_.ShownWritePath(folderName_(), NameOf(number)));
}

std::string FolderLevelStore::ShownExistingPath(int number) const {
    auto file = folders_.FindForReading(folderName_(), NameOf(number));
    return file ? Utf8ToCp1252(file->string()) : ShownPath(number);
}

bool FolderLevelStore::ShippedOnly(int number) const {
    const std::string name = NameOf(number);
    // True only when the player has no file of that name but a shipped one can be read.
    return !folders_.FindPlayers(folderName_(), name) && folders_.FindForReading(folderName_(), name).has_value();
}

FileResult<LevelContent> FolderLevelStore::Read(const std::string& fileName) {
    auto file = folders_.FindForReading(folderName_(), fileName);
    if (!file) return FileError::Missing;
    return ReadLevelContent(*file);
}

bool FolderLevelStore::Write(int number, const LevelContent& content) {
    // The player's folder only: a shipped level is never replaced in place.
    auto file = folders_.WriteTarget(folderName_(), NameOf(number));
    return file && WriteLevelFile(*file, content);
}

}  // namespace sortwhirl::editor
