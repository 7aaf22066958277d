/*
 * Formats and parses the state line of a saved game: a carrying flag, a container digit, a facing
 * letter and the move count. Parsing checks each position in turn and refuses the whole line at
 * the first character that does not fit.
 */
#include "core/levels/SavedGameFile.h"

namespace sortwhirl {

std::string FormatSavedGameState(const SavedGameState& s) {
    return std::string(1, s.carrying ? 'y' : 'n') + std::to_string(s.containerItem) +
           std::string(1, FacingLetter(s.facing)) + std::to_string(s.moves);
}

std::optional<SavedGameState> ParseSavedGameState(const std::string& line) {
    // At most nine digits of moves, so the count always fits.
    if (line.size() < 4 || line.size() > 12) return std::nullopt;
    SavedGameState s;
    if (line[0] != 'y' && line[0] != 'n') return std::nullopt;
    s.carrying = line[0] == 'y';
    // Only 0, 6, 8 and 9 are container items; any other character refuses the line.
    switch (line[1]) {
    case '0':
    case '6':
    case '8':
    case '9': s.containerItem = line[1] - '0'; break;
    default: return std::nullopt;
    }
    if (line[2] != 'e' && line[2] != 'w') return std::nullopt;
    s.facing = line[2] == 'w' ? Facing::West : Facing::East;
    // Every character from the fourth on must be a digit; "n8w23" gives 23 moves, while "n8w" is
    // already refused as too short.
    for (std::size_t i = 3; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') return std::nullopt;
        s.moves = s.moves * 10 + (line[i] - '0');
    }
    return s;
}

}  // namespace sortwhirl
