/*
 * Lets a level file from anywhere be played. OpenOutsideLevel first checks the file as a level,
 * then reads its raw bytes. It hashes them with OpenedLevelFolder to name the folder its saved
 * games and recordings use. It takes the level number from the file name when that name has a
 * level's form.
 */
#include "core/game/OpenedLevel.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

std::string OpenedLevelFolder(const std::string& bytes) {
    // 64-bit FNV-1a: stable across runs, builds and machines.
    std::uint64_t hash = 14695981039346656037ULL;
    // Each byte is XORed in and then multiplied; taking it as unsigned char keeps bytes above 127
    // from sign-extending and changing the hash.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string folder = ".level-";
    // The shifts 60, 56, …, 0 give sixteen hex digits, the most significant first.
    for (int shift = 60; shift >= 0; shift -= 4) folder += kDigits[(hash >> shift) & 0xF];
    return folder;
}

FileResult<OpenedLevel> OpenOutsideLevel(const std::filesystem::path& file) {
    // Read as a level first: that refuses folders, huge and binary files.
    const auto content = ReadLevelContent(file);
    if (!content) return content.error();
    // The file is read a second time, as raw bytes, so the hash covers exactly what lies on disk.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file also sets failbit, so only a failure without eof counts as
    // Unreadable.
    if (!in.good() && !in.eof()) return FileError::Unreadable;
    OpenedLevel level;
    level.file = file;
    level.folder = OpenedLevelFolder(bytes);
    const std::string name = file.filename().string();
    const int number = LevelNumberFromFileName(name);
    const std::size_t ext = kLevelExtension.size();
    // The name must be exactly eight characters followed by the extension (Mail0012.lev gives 12);
    // any other name, or a number below 1, keeps the default number 1.
    const bool levelName = name.size() == 8 + ext && name.compare(8, ext, kLevelExtension) == 0;
    if (levelName && number >= 1) level.number = number;
    return level;
}

std::string OpenedLevelUnreadableMessage(const std::filesystem::path& file, const FileProblem& problem) {
    // The file name is converted from UTF-8 to Windows-1252 to match the rest of the message box
    // text.
    return Utf8ToCp1252(file.filename().string()) + " could not be read as a level: " + Describe(problem) + ".";
}

}  // namespace sortwhirl
