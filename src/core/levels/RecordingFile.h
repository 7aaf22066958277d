#pragma once
// The ".rec" file of a level: line 1 the title of the level it was made on,
// line 2 the move letters, each line ended by CR LF.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Moves.h"
#include "core/levels/FileResult.h"

namespace sortwhirl {

// The letter a move is recorded as: "e" east, "w" west, "n" up, "x" pick up or drop.
constexpr char MoveLetter(Move move) {
    switch (move) {
    case Move::East: return 'e';
    case Move::West: return 'w';
    case Move::Up: return 'n';
    case Move::PickDrop: return 'x';
    }
    return 0;
}

// The move a recorded letter stands for; nothing for any other letter
// (the demonstration's "s" and "u" are no moves).
constexpr std::optional<Move> MoveOfLetter(char letter) {
    switch (letter) {
    case 'e': return Move::East;
    case 'w': return Move::West;
    case 'n': return Move::Up;
    case 'x': return Move::PickDrop;
    default: return std::nullopt;
    }
}

struct RecordingFile {
    std::string title;
    std::string keys;
};

// Fails when the file is missing, unreadable, truncated (fewer than two
// lines), binary or too big to be a recording.
FileResult<RecordingFile> ReadRecordingFile(const std::filesystem::path& path);
// Replaces the file as a whole; false (the old file untouched) when it could
// not be written.
[[nodiscard]] bool WriteRecordingFile(const std::filesystem::path& path, const RecordingFile& recording);

}  // namespace sortwhirl
