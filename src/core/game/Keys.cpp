#include "core/game/Keys.h"

#include <array>
#include <utility>

namespace sortwhirl {

GameCommand CommandForCharacter(char ch, bool inPlayback) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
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
        if (c == ' ' && !inPlayback) return GameCommand::None;
        return command;
    }
    return GameCommand::None;
}

}  // namespace sortwhirl
