// The data the game ships: every level of GamePack01 reads back through the
// game's reader and is completed by its own recording, the pack is numbered
// without a gap, and the demonstration plays to its end showing every message.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"
#include "core/rules/MoveCycle.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

const std::filesystem::path kDataDir = SORTWHIRL_DATA_DIR;
const std::filesystem::path kPackDir = kDataDir / "GamePack01";
constexpr int kPackSize = 30;

std::string PackLevelName(int n, const std::string& extension = kLevelExtension) {
    return LevelFileNameFor(kLevelPrefix, n, extension);
}

// The level numbers of every Duze*.lev file in the pack.
std::set<int> PackNumbers() {
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(kPackDir)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 12 && name.starts_with(kLevelPrefix) && name.ends_with(kLevelExtension))
            numbers.insert(std::stoi(name.substr(4, 4)));
    }
    return numbers;
}

TEST(GamePack, IsNumberedFromOneWithoutAGap) {
    const std::set<int> numbers = PackNumbers();
    ASSERT_GE(numbers.size(), static_cast<std::size_t>(kPackSize));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << "a number is missing";
}

class PackLevel : public ::testing::TestWithParam<int> {
protected:
    bool Read() {
        auto read = ReadLevelFile(kPackDir / PackLevelName(GetParam()), header, board);
        if (read) {
            stateLine = read->state;
            demo = read->demo.has_value();
        }
        return static_cast<bool>(read);
    }
    Board board;
    LevelHeader header;
    std::string stateLine;
    bool demo = false;
};

TEST_P(PackLevel, ReadsBackWithItsTexts) {
    ASSERT_TRUE(Read());
    EXPECT_EQ(stateLine, "n");
    EXPECT_FALSE(header.LevelTitle.empty());
    EXPECT_EQ(header.LevelAuthor, "Sortwhirl");
    EXPECT_FALSE(header.LevelHint.empty());
    EXPECT_GT(board.carlRow, 0);
    EXPECT_FALSE(demo) << "only the demonstration carries keystrokes";
}

// The recording beside the level, played through the move cycle as the
// game's playback does, completes the level.
TEST_P(PackLevel, IsCompletedByItsRecording) {
    ASSERT_TRUE(Read());
    const auto rec = ReadTextLines(kPackDir / PackLevelName(GetParam(), kRecordingExtension));
    ASSERT_TRUE(rec && rec->size() >= 2) << "no recording";
    EXPECT_EQ((*rec)[0], header.LevelTitle) << "\"k\" would ask about a title mismatch";

    FakePort port;
    PlayState play;
    Effects effects(&port, kDataDir.string());
    UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    ASSERT_EQ(play.gameState, game_state::Playing);
    int played = 0;
    for (char letter : (*rec)[1]) {
        if (play.gameState != game_state::Playing) break;
        cycle.DispatchLetter(letter);
        ++played;
    }
    EXPECT_EQ(play.gameState, game_state::Completed);
    EXPECT_EQ(play.lettersLeft, 0);
    EXPECT_EQ(played, static_cast<int>((*rec)[1].size())) << "keys left over after the level was completed";
}

INSTANTIATE_TEST_SUITE_P(GamePack01, PackLevel, ::testing::Range(1, kPackSize + 1),
                         [](const auto& info) { return "Duze" + std::to_string(info.param); });

TEST(GamePack, SkillsRiseThroughAllFour) {
    int previous = 0;
    std::set<int> skills;
    for (int n : PackNumbers()) {
        Board board;
        LevelHeader header;
        ASSERT_TRUE(ReadLevelFile(kPackDir / PackLevelName(n), header, board)) << n;
        EXPECT_GE(header.LevelSkill, previous) << "level " << n << " is easier than the one before";
        previous = header.LevelSkill;
        skills.insert(header.LevelSkill);
    }
    EXPECT_EQ(skills, (std::set<int>{0, 1, 2, 3}));
}

// The demonstration from the start menu: the space bar plays every keystroke,
// each "s" shows the next message, and the completed level closes the window.
class ShippedDemo : public GameTest {};

TEST_F(ShippedDemo, PlaysToTheEndShowingEveryMessage) {
    std::filesystem::copy_file(kDataDir / kDemoLevelFileName, program / kDemoLevelFileName);
    Open(true);
    ASSERT_TRUE(session->Script());
    const std::vector<std::string>& messages = session->Script()->messages;
    ASSERT_GT(messages.size(), 0u);
    ASSERT_LE(messages.size(), static_cast<std::size_t>(kMaxDemoMessages));
    const std::string keys = session->Script()->keys;
    EXPECT_EQ(static_cast<std::size_t>(std::count(keys.begin(), keys.end(), 's')), messages.size());

    std::vector<std::string> shown;
    for (std::size_t i = 0; i < keys.size() && !session->Closing(); ++i) {
        Type(" ");
        const std::string& text = session->View().demo.text;
        if (keys[i] == 's') shown.push_back(text);
    }
    EXPECT_TRUE(session->Closing()) << "the demonstration did not complete its level";
    EXPECT_EQ(port.messageWindows.size(), 1u) << "one congratulation, no lost letter";
    EXPECT_EQ(shown, messages);
}

}  // namespace
}  // namespace sortwhirl::testing
