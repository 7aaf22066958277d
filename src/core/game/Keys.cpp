/*
 * Translates between the window's keys, the moves they play and the letters a playback replays,
 * and turns a typed character into the command it asks for. MoveOfKey and KeyOfMove are inverse
 * over the four move keys, and KeyOfLetter builds on both.
 */
#include "core/game/Keys.h"

#include <array>
#include <utility>

#include "core/levels/RecordingFile.h"

namespace sortwhirl {

std::optional<Move> MoveOfKey(GameKey key) {
    switch (key) {
    case GameKey::Right: return Move::East;
    case GameKey::Left: return Move::West;
    case GameKey::Up: return Move::Up;
    case GameKey::PickDrop: return Move::PickDrop;
    default: return std::nullopt;
    }
}

GameKey KeyOfMove(Move move) {
    switch (move) {
    case Move::East: return GameKey::Right;
    case Move::West: return GameKey::Left;
    case Move::Up: return GameKey::Up;
    case Move::PickDrop: return GameKey::PickDrop;
    }
    // Reached only for a Move value outside its four enumerators, since the switch returns for
    // each of them.
    return GameKey::Other;
}

std::optional<GameKey> KeyOfLetter(char letter) {
    // "s" is replayed as the down arrow, not as a move; every other letter goes through
    // MoveOfLetter and then KeyOfMove.
    if (letter == 's') return GameKey::Down;
    if (const std::optional<Move> move = MoveOfLetter(letter)) return KeyOfMove(*move);
    return std::nullopt;
}

GameCommand CommandForCharacter(char ch, bool inPlayback) {
    // ASCII capitals are folded to lower case ('Q' becomes 'q'); every other byte, Windows-1252
    // letters included, stays as it is.
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // During a playback even 'k' gives None: only the space bar reaches the table.
    if (inPlayback && ch != ' ') return GameCommand::None;
    // Tested in this order, as the game always has.
    static constexpr std::array<std::pair<char, GameCommand>, 14> table{{
        {'l', GameCommand::BrowseLevels},
        {'q', GameCommand::QuitGame},
        {'h', GameCommand::ShowHint},
        {'b', GameCommand::RestartLevel},
        {'s', GameCommand::SaveGame},
        {'r', GameCommand::RestoreGame},
        {'u', GameCommand::UndoMove},
        {'n', GameCommand::NextLevel},
        {'p', GameCommand::PreviousLevel},
        {'c', GameCommand::ToggleRecording},
        {'k', GameCommand::PlaybackKey},
        {' ', GameCommand::PlaybackKey},
        {'?', GameCommand::ShowHelp},
        {'t', GameCommand::Tip},
    }};
    for (const auto& [c, command] : table) {
        if (c != ch) continue;
        // The space bar outside a playback gives None, while 'k' still gives PlaybackKey there.
        if (c == ' ' && !inPlayback) return GameCommand::None;
        return command;
    }
    return GameCommand::None;
}

}  // namespace sortwhirl
