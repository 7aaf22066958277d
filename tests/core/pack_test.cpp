// The data the game ships: every level of GamePack01 reads back through the
// game's reader with its hint and secret message and is completed by its
// shipped solution (solutions/DuzeNNNN.rec), the pack is numbered without a
// gap, LEVELS.md lists the levels as they are, no two levels nearly repeat
// each other, and the demonstration plays to its end showing every message.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/DemoMessages.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

const std::filesystem::path kDataDir = SORTWHIRL_DATA_DIR;
const std::filesystem::path kPackDir = kDataDir / "GamePack01";
const std::filesystem::path kSolutionDir = kPackDir / "solutions";
constexpr int kPackSize = 60;
// Levels up to this one may teach with one key pressed again and again.
constexpr int kLastTeachingLevel = 5;
const std::array<const char*, 4> kSkillNames = {"Beginner", "Intermediate", "Advanced", "Expert"};

std::string PackLevelName(int n, const std::string& extension = kLevelExtension) {
    return LevelFileNameFor(kLevelPrefix, n, extension);
}

// The level numbers of every Duze*.lev file in the pack (none when the
// folder cannot be read).
std::set<int> PackNumbers() {
    std::set<int> numbers;
    std::error_code error;
    for (std::filesystem::directory_iterator it(kPackDir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == 12 && name.starts_with(kLevelPrefix) && name.ends_with(kLevelExtension) &&
            std::isdigit(static_cast<unsigned char>(name[4])))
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
    EXPECT_NE(header.SecretMessage, "n") << "every level keeps a secret message";
    EXPECT_FALSE(header.SecretMessage.empty());
    EXPECT_GT(board.carlRow, 0);
    EXPECT_FALSE(demo) << "only the demonstration carries keystrokes";
}

// The shipped solution, played through the move cycle as the game's
// playback does, completes the level; past the first levels it is more than
// one key pressed again and again.
TEST_P(PackLevel, IsCompletedByItsShippedSolution) {
    ASSERT_TRUE(Read());
    const auto rec = ReadTextLines(kSolutionDir / PackLevelName(GetParam(), kRecordingExtension));
    ASSERT_TRUE(rec && rec->size() >= 2) << "no solution";
    EXPECT_EQ((*rec)[0], header.LevelTitle) << "\"k\" would ask about a title mismatch";
    const std::set<char> keys((*rec)[1].begin(), (*rec)[1].end());
    if (GetParam() > kLastTeachingLevel) {
        EXPECT_GE(keys.size(), 2u) << "solved by one key repeated";
    }

    FakePort port;
    PlayState play;
    Effects effects(&port, kDataDir.string());
    UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    ASSERT_EQ(play.gameState, GameState::Playing);
    int played = 0;
    for (char letter : (*rec)[1]) {
        if (play.gameState != GameState::Playing) break;
        cycle.DispatchLetter(letter);
        ++played;
    }
    EXPECT_EQ(play.gameState, GameState::Completed);
    EXPECT_EQ(play.lettersLeft, 0);
    EXPECT_EQ(played, static_cast<int>((*rec)[1].size())) << "keys left over after the level was completed";
}

// Every level the pack holds, at least the first kPackSize.
std::vector<int> LevelsToCheck() {
    std::set<int> numbers = PackNumbers();
    for (int n = 1; n <= kPackSize; ++n) numbers.insert(n);
    return {numbers.begin(), numbers.end()};
}

INSTANTIATE_TEST_SUITE_P(GamePack01, PackLevel, ::testing::ValuesIn(LevelsToCheck()),
                         [](const auto& info) { return "Duze" + std::to_string(info.param); });

// The 300 tile codes of a level, read as the game reads them.
std::string Tiles(int n) {
    Board board;
    LevelHeader header;
    if (!ReadLevelFile(kPackDir / PackLevelName(n), header, board)) return {};
    std::string tiles;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) tiles += board.Code(r, c);
    return tiles;
}

std::string Mirrored(const std::string& tiles) {
    std::string out = tiles;
    for (int r = 0; r < kRows; ++r) std::reverse(out.begin() + r * kCols, out.begin() + (r + 1) * kCols);
    return out;
}

int CellsApart(const std::string& a, const std::string& b) {
    int apart = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) apart += a[i] != b[i];
    return apart;
}

// Two levels whose boards differ in a handful of cells teach the same thing
// twice; a board's mirror image is the same board.
TEST(GamePack, NoTwoBoardsNearlyAlike) {
    constexpr int kMinCellsApart = 5;
    std::vector<std::pair<int, std::string>> boards;
    for (int n : PackNumbers()) boards.emplace_back(n, Tiles(n));
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            const auto& [a, tilesA] = boards[i];
            const auto& [b, tilesB] = boards[j];
            const int apart = std::min(CellsApart(tilesA, tilesB), CellsApart(tilesA, Mirrored(tilesB)));
            EXPECT_GE(apart, kMinCellsApart) << "levels " << a << " and " << b;
        }
}

// How alike two solutions are: twice their longest common subsequence over
// their total length (1 for equal keys).
double Likeness(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return 0;
    std::vector<int> previous(b.size() + 1, 0), current(b.size() + 1, 0);
    for (char x : a) {
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = x == b[j - 1] ? previous[j - 1] + 1 : std::max(previous[j], current[j - 1]);
        std::swap(previous, current);
    }
    return 2.0 * previous[b.size()] / double(a.size() + b.size());
}

std::string MirroredKeys(std::string keys) {
    for (char& k : keys) k = k == 'e' ? 'w' : k == 'w' ? 'e' : k;
    return keys;
}

// Long solutions that are nearly the same keys mean one level played twice.
TEST(GamePack, NoTwoLongSolutionsNearlyAlike) {
    constexpr std::size_t kLongSolution = 20;
    constexpr double kTooAlike = 0.9;
    std::vector<std::pair<int, std::string>> solutions;
    for (int n : PackNumbers()) {
        const auto rec = ReadTextLines(kSolutionDir / PackLevelName(n, kRecordingExtension));
        ASSERT_TRUE(rec && rec->size() >= 2) << n;
        if ((*rec)[1].size() >= kLongSolution) solutions.emplace_back(n, (*rec)[1]);
    }
    for (std::size_t i = 0; i < solutions.size(); ++i)
        for (std::size_t j = i + 1; j < solutions.size(); ++j) {
            const auto& [a, keysA] = solutions[i];
            const auto& [b, keysB] = solutions[j];
            const double alike = std::max(Likeness(keysA, keysB), Likeness(keysA, MirroredKeys(keysB)));
            EXPECT_LT(alike, kTooAlike) << "solutions of levels " << a << " and " << b;
        }
}

// LEVELS.md has one row per level, in order, with the level's title, skill
// and the length of its shipped solution: a stale table fails here.
TEST(GamePack, LevelsTableMatchesTheLevels) {
    std::ifstream in(kPackDir / "LEVELS.md");
    ASSERT_TRUE(in) << "no LEVELS.md";
    std::map<int, std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[0] != '|' || line[2] < '0' || line[2] > '9') continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line.substr(1));
        std::string cell;
        while (std::getline(cellsIn, cell, '|')) {
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        if (cells.size() == 7) rows[std::stoi(cells[0])] = cells;
    }
    const std::set<int> numbers = PackNumbers();
    ASSERT_EQ(rows.size(), numbers.size());
    for (int n : numbers) {
        ASSERT_TRUE(rows.count(n)) << "level " << n << " is not in LEVELS.md";
        const auto& cells = rows[n];
        Board board;
        LevelHeader header;
        ASSERT_TRUE(ReadLevelFile(kPackDir / PackLevelName(n), header, board)) << n;
        EXPECT_EQ(cells[1], header.LevelTitle) << n;
        EXPECT_EQ(cells[2], kSkillNames.at(header.LevelSkill)) << n;
        EXPECT_FALSE(cells[3].empty()) << "level " << n << " names no idea";
        const auto rec = ReadTextLines(kSolutionDir / PackLevelName(n, kRecordingExtension));
        ASSERT_TRUE(rec && rec->size() >= 2) << n;
        EXPECT_EQ(cells[5], std::to_string((*rec)[1].size())) << "keystrokes of level " << n;
    }
}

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
// each "s" shows the next message, a letter is lost to a bomb and "u" wins it
// back, and the completed level closes the window.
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
    for (const std::string& message : messages)
        EXPECT_LE(message.size(), kCentredDemoMessageLength) << "not centred in the banner: " << message;

    std::vector<std::string> shown;
    int losses = 0, undosOfALoss = 0;
    for (std::size_t i = 0; i < keys.size() && !session->Closing(); ++i) {
        const bool wasLost = session->Play().gameState == GameState::Lost;
        Type(" ");
        const std::string& text = session->View().demo.text;
        if (keys[i] == 's') shown.push_back(text);
        if (!wasLost && session->Play().gameState == GameState::Lost) ++losses;
        if (keys[i] == 'u' && wasLost) {
            ++undosOfALoss;
            EXPECT_EQ(session->Play().gameState, GameState::Playing);
        }
    }
    EXPECT_TRUE(session->Closing()) << "the demonstration did not complete its level";
    EXPECT_EQ(losses, 1) << "the demonstration loses one letter on purpose";
    EXPECT_EQ(undosOfALoss, 1) << "and takes that move back";
    EXPECT_EQ(port.messageWindows.size(), 2u) << "one lost letter and one congratulation";
    if (!port.messageWindows.empty()) {
        EXPECT_EQ(port.messageWindows.front(), kLostLetterMessage);
    }
    EXPECT_EQ(shown, messages);
}

}  // namespace
}  // namespace sortwhirl::testing
