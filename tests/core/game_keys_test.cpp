#include <gtest/gtest.h>

#include "core/game/Keys.h"

namespace sortwhirl {
namespace {

TEST(CharacterCommands, EachLetterInEitherCase) {
    struct Case {
        char ch;
        GameCommand command;
    };
    for (const Case& c : std::vector<Case>{{'l', GameCommand::BrowseLevels},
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
                                           {'?', GameCommand::ShowHelp},
                                           {'t', GameCommand::Tip},
                                           {'x', GameCommand::None},
                                           {'e', GameCommand::None},
                                           {'1', GameCommand::None}}) {
        SCOPED_TRACE(std::string(1, c.ch));
        EXPECT_EQ(CommandForCharacter(c.ch, false), c.command);
        if (c.ch >= 'a' && c.ch <= 'z') {
            EXPECT_EQ(CommandForCharacter(static_cast<char>(c.ch - 32), false), c.command);
        }
        EXPECT_EQ(CommandForCharacter(c.ch, true), GameCommand::None);
    }
}

TEST(CharacterCommands, TheSpaceBarOnlyStepsAPlayback) {
    EXPECT_EQ(CommandForCharacter(' ', false), GameCommand::None);
    EXPECT_EQ(CommandForCharacter(' ', true), GameCommand::PlaybackKey);
}

}  // namespace
}  // namespace sortwhirl
