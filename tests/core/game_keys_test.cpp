/*
 * Checks the fixed tables that turn typed characters into game commands, and recorded letters into
 * keys and moves. Outside a playback, each command letter works in either case; inside one, every
 * character except the space is ignored, and the space steps the playback. Recorded letters map
 * both ways: a letter to its key, that key to its move, and the move back to the same key and
 * letter. "s" is a key with no move, and "u" has neither.
 */
#include <gtest/gtest.h>

#include "core/game/Keys.h"
#include "core/levels/RecordingFile.h"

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
            // Subtracting 32 from an ASCII lowercase letter gives its capital.
            EXPECT_EQ(CommandForCharacter(static_cast<char>(c.ch - 32), false), c.command);
        }
        // In a playback no character here is a command, not even "k"; only the space steps.
        EXPECT_EQ(CommandForCharacter(c.ch, true), GameCommand::None);
    }
}

TEST(CharacterCommands, TheSpaceBarOnlyStepsAPlayback) {
    EXPECT_EQ(CommandForCharacter(' ', false), GameCommand::None);
    EXPECT_EQ(CommandForCharacter(' ', true), GameCommand::PlaybackKey);
}

// A playback turns each recorded letter into the key that was recorded, and
// a key into its move; the letter of that move is the one recorded.
TEST(GameKeys, RecordedLettersPlayAsTheirKeys) {
    struct Case {
        char letter;
        std::optional<GameKey> key;
        std::optional<Move> move;
    };
    // Only lowercase letters are recorded, so "E" and the NUL character map to nothing.
    for (const Case& c : std::vector<Case>{{'e', GameKey::Right, Move::East},
                                           {'w', GameKey::Left, Move::West},
                                           {'n', GameKey::Up, Move::Up},
                                           {'x', GameKey::PickDrop, Move::PickDrop},
                                           {'s', GameKey::Down, std::nullopt},
                                           {'u', std::nullopt, std::nullopt},
                                           {'E', std::nullopt, std::nullopt},
                                           {'\0', std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        EXPECT_EQ(KeyOfLetter(c.letter), c.key);
        EXPECT_EQ(MoveOfLetter(c.letter), c.move);
        // The round trip stops at a letter with no key. "s" goes one step further and shows that
        // Down, as a key, has no move.
        if (!c.key) continue;
        EXPECT_EQ(MoveOfKey(*c.key), c.move);
        if (!c.move) continue;
        EXPECT_EQ(KeyOfMove(*c.move), *c.key);
        EXPECT_EQ(MoveLetter(*c.move), c.letter);
    }
    // Keys that only steer the game or a playback produce no move.
    for (GameKey other : {GameKey::Other, GameKey::Escape, GameKey::K, GameKey::Space})
        EXPECT_EQ(MoveOfKey(other), std::nullopt);
}

}  // namespace
}  // namespace sortwhirl
