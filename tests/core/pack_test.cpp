// The data the game ships: every level of both packs (GamePack01 and the
// second pack, GamePack02, for players who finished the first) reads back
// through the game's reader with its hint and secret message and is
// completed by its shipped solution (solutions/DuzeNNNN.rec) in the moves
// LEVELS.md gives, each pack is numbered without a gap, LEVELS.md lists the
// levels as they are, no two levels of either pack nearly repeat each other,
// finishing the first pack ends with the all-levels message, and the
// demonstration plays to its end showing every message.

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

#include "core/browser/LevelBrowser.h"
#include "core/game/DemoMessages.h"
#include "core/game/LevelTexts.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

const std::filesystem::path kDataDir = SORTWHIRL_DATA_DIR;
const std::array<const char*, 4> kSkillNames = {"Beginner", "Intermediate", "Advanced", "Expert"};

// A shipped game folder and what it promises its players.
struct ShippedPack {
    const char* name;
    int size;               // at least this many levels
    int lastTeachingLevel;  // levels up to this one may teach with one key pressed again and again
    std::set<int> skills;   // the skills its levels climb through
};
const std::array<ShippedPack, 2> kPacks = {{
    {"GamePack01", 60, 5, {0, 1, 2, 3}},
    // For players who finished the first pack: no lessons, no beginners.
    {"GamePack02", 40, 0, {1, 2, 3}},
}};

std::filesystem::path PackDir(const ShippedPack& pack) { return kDataDir / pack.name; }

std::string PackLevelName(int n, const std::string& extension = kLevelExtension) {
    return LevelFileNameFor(kLevelPrefix, n, extension);
}

std::filesystem::path SolutionPath(const ShippedPack& pack, int n) {
    return PackDir(pack) / "solutions" / PackLevelName(n, kRecordingExtension);
}

// The level numbers of every Duze*.lev file in the pack (none when the
// folder cannot be read).
std::set<int> PackNumbers(const ShippedPack& pack) {
    std::set<int> numbers;
    std::error_code error;
    for (std::filesystem::directory_iterator it(PackDir(pack), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == 12 && name.starts_with(kLevelPrefix) && name.ends_with(kLevelExtension) &&
            std::isdigit(static_cast<unsigned char>(name[4])))
            numbers.insert(std::stoi(name.substr(4, 4)));
    }
    return numbers;
}

TEST(GamePack, EachIsNumberedFromOneWithoutAGap) {
    for (const ShippedPack& pack : kPacks) {
        SCOPED_TRACE(pack.name);
        const std::set<int> numbers = PackNumbers(pack);
        ASSERT_GE(numbers.size(), static_cast<std::size_t>(pack.size));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << "a number is missing";
    }
}

// (the pack's index in kPacks, the level's number)
class PackLevel : public ::testing::TestWithParam<std::pair<std::size_t, int>> {
protected:
    const ShippedPack& Pack() const { return kPacks.at(GetParam().first); }
    int Number() const { return GetParam().second; }
    bool Read() {
        auto read = ReadLevelFile(PackDir(Pack()) / PackLevelName(Number()), header, board);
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

// The moves column of the pack's LEVELS.md row for level n: the length of
// the shortest solution sortwhirl-solve found (-1 when there is no row).
int ShortestMoves(const ShippedPack& pack, int n);

// The shipped solution, played through the move cycle as the game's
// playback does, completes the level in as many moves as the shortest the
// solver found; past the first levels it is more than one key pressed again
// and again.
TEST_P(PackLevel, IsCompletedByItsShippedSolution) {
    ASSERT_TRUE(Read());
    const auto rec = ReadTextLines(SolutionPath(Pack(), Number()));
    ASSERT_TRUE(rec && rec->size() >= 2) << "no solution";
    EXPECT_EQ((*rec)[0], header.LevelTitle) << "\"k\" would ask about a title mismatch";
    const std::set<char> keys((*rec)[1].begin(), (*rec)[1].end());
    if (Number() > Pack().lastTeachingLevel) {
        EXPECT_GE(keys.size(), 2u) << "solved by one key repeated";
    }

    FakePort port;
    PlayState play;
    Effects effects(&port);
    UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    ASSERT_EQ(play.gameState, GameState::Playing);
    int played = 0;
    for (char letter : (*rec)[1]) {
        if (play.gameState != GameState::Playing) break;
        cycle.PlayLetter(letter);
        ++played;
    }
    EXPECT_EQ(play.gameState, GameState::Completed);
    EXPECT_EQ(play.lettersLeft, 0);
    EXPECT_EQ(played, static_cast<int>((*rec)[1].size())) << "keys left over after the level was completed";
    EXPECT_EQ(play.moves, ShortestMoves(Pack(), Number())) << "not the shortest solution the solver found";
}

// Every level of every pack, at least the first `size` of each.
std::vector<std::pair<std::size_t, int>> LevelsToCheck() {
    std::vector<std::pair<std::size_t, int>> levels;
    for (std::size_t p = 0; p < kPacks.size(); ++p) {
        std::set<int> numbers = PackNumbers(kPacks[p]);
        for (int n = 1; n <= kPacks[p].size; ++n) numbers.insert(n);
        for (int n : numbers) levels.emplace_back(p, n);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PackLevel, ::testing::ValuesIn(LevelsToCheck()), [](const auto& info) {
    return std::string(kPacks.at(info.param.first).name) + "_Duze" + std::to_string(info.param.second);
});

// The 300 tile codes of a level, read as the game reads them.
std::string Tiles(const ShippedPack& pack, int n) {
    Board board;
    LevelHeader header;
    if (!ReadLevelFile(PackDir(pack) / PackLevelName(n), header, board)) return {};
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

// "GamePack02 level 7"
std::string LevelName(const ShippedPack& pack, int n) { return std::string(pack.name) + " level " + std::to_string(n); }

// Two levels whose boards differ in a handful of cells teach the same thing
// twice, in one pack or across the two; a board's mirror image is the same
// board.
TEST(GamePack, NoTwoBoardsNearlyAlike) {
    constexpr int kMinCellsApart = 5;
    std::vector<std::pair<std::string, std::string>> boards;
    for (const ShippedPack& pack : kPacks)
        for (int n : PackNumbers(pack)) boards.emplace_back(LevelName(pack, n), Tiles(pack, n));
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            const auto& [a, tilesA] = boards[i];
            const auto& [b, tilesB] = boards[j];
            const int apart = std::min(CellsApart(tilesA, tilesB), CellsApart(tilesA, Mirrored(tilesB)));
            EXPECT_GE(apart, kMinCellsApart) << a << " and " << b;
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
    std::vector<std::pair<std::string, std::string>> solutions;
    for (const ShippedPack& pack : kPacks)
        for (int n : PackNumbers(pack)) {
            const auto rec = ReadTextLines(SolutionPath(pack, n));
            ASSERT_TRUE(rec && rec->size() >= 2) << LevelName(pack, n);
            if ((*rec)[1].size() >= kLongSolution) solutions.emplace_back(LevelName(pack, n), (*rec)[1]);
        }
    for (std::size_t i = 0; i < solutions.size(); ++i)
        for (std::size_t j = i + 1; j < solutions.size(); ++j) {
            const auto& [a, keysA] = solutions[i];
            const auto& [b, keysB] = solutions[j];
            const double alike = std::max(Likeness(keysA, keysB), Likeness(keysA, MirroredKeys(keysB)));
            EXPECT_LT(alike, kTooAlike) << "solutions of " << a << " and " << b;
        }
}

// The rows of a pack's LEVELS.md by level number, each row's cells trimmed.
std::map<int, std::vector<std::string>> LevelsTable(const ShippedPack& pack) {
    std::ifstream in(PackDir(pack) / "LEVELS.md");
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
    return rows;
}

int ShortestMoves(const ShippedPack& pack, int n) {
    const auto rows = LevelsTable(pack);
    const auto row = rows.find(n);
    return row == rows.end() ? -1 : std::stoi(row->second[4]);
}

// LEVELS.md has one row per level, in order, with the level's title, skill
// and the length of its shipped solution: a stale table fails here.
TEST(GamePack, LevelsTableMatchesTheLevels) {
    for (const ShippedPack& pack : kPacks) {
        SCOPED_TRACE(pack.name);
        auto rows = LevelsTable(pack);
        const std::set<int> numbers = PackNumbers(pack);
        ASSERT_EQ(rows.size(), numbers.size());
        for (int n : numbers) {
            ASSERT_TRUE(rows.count(n)) << "level " << n << " is not in LEVELS.md";
            const auto& cells = rows[n];
            Board board;
            LevelHeader header;
            ASSERT_TRUE(ReadLevelFile(PackDir(pack) / PackLevelName(n), header, board)) << n;
            EXPECT_EQ(cells[1], header.LevelTitle) << n;
            EXPECT_EQ(cells[2], kSkillNames.at(header.LevelSkill)) << n;
            EXPECT_FALSE(cells[3].empty()) << "level " << n << " names no idea";
            const auto rec = ReadTextLines(SolutionPath(pack, n));
            ASSERT_TRUE(rec && rec->size() >= 2) << n;
            EXPECT_EQ(cells[5], std::to_string((*rec)[1].size())) << "keystrokes of level " << n;
        }
    }
}

// Skills never fall from one level to the next; the first pack climbs
// through all four, the second from Intermediate on.
TEST(GamePack, SkillsRiseThroughThePack) {
    for (const ShippedPack& pack : kPacks) {
        SCOPED_TRACE(pack.name);
        int previous = 0;
        std::set<int> skills;
        for (int n : PackNumbers(pack)) {
            Board board;
            LevelHeader header;
            ASSERT_TRUE(ReadLevelFile(PackDir(pack) / PackLevelName(n), header, board)) << n;
            EXPECT_GE(header.LevelSkill, previous) << "level " << n << " is easier than the one before";
            previous = header.LevelSkill;
            skills.insert(header.LevelSkill);
        }
        EXPECT_EQ(skills, pack.skills);
    }
}

// A player who finishes the last level of the first pack is told that all
// the levels are completed; the second pack waits in the folder list, the
// game does not wander into it on its own.
class FinishingThePack : public GameTest {};

TEST_F(FinishingThePack, TheLastLevelOfGamePack01EndsWithTheAllLevelsMessage) {
    const ShippedPack& first = kPacks[0];
    const std::set<int> numbers = PackNumbers(first);
    ASSERT_FALSE(numbers.empty()) << "no " << first.name;
    const int last = *numbers.rbegin();
    for (int n : {last - 1, last}) std::filesystem::copy_file(PackDir(first) / PackLevelName(n), LevelPath(n));
    std::filesystem::create_directories(program / kPacks[1].name);
    std::filesystem::copy_file(PackDir(kPacks[1]) / PackLevelName(1), program / kPacks[1].name / PackLevelName(1));
    settings.run.rememberedLevel = std::to_string(last);
    Open();
    ASSERT_EQ(session->Header().LevelNumber, last);
    const auto rec = ReadTextLines(SolutionPath(first, last));
    ASSERT_TRUE(rec && rec->size() >= 2);
    port = FakePort{};
    for (char letter : (*rec)[1]) Keys({KeyOfLetter(letter).value_or(GameKey::Other)});
    EXPECT_EQ(port.messageWindows.size(), 1u) << "the congratulation";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kAllLevelsCompleted});
    EXPECT_EQ(session->Play().gameState, GameState::NoMoreLevels);
    EXPECT_EQ(session->Header().LevelNumber, last);
    EXPECT_EQ(settings.run.gameFolderName, first.name);
}

// The level browser, opened on the shipped data as the game's folder, offers
// both packs, and choosing the second lists its levels from Intermediate on.
TEST(GamePack, TheBrowserOffersTheSecondPack) {
    TempFolder player;
    std::vector<std::string> stored;
    LevelBrowser::Setup setup;
    setup.folders = {kDataDir, player.path()};
    setup.prefix = kLevelPrefix;
    setup.gameFolderName = kPacks[0].name;
    setup.levelNumber = 1;
    setup.saveFolderSetting = [&](const std::string& name) { stored.push_back(name); };
    LevelBrowser browser(std::move(setup));
    const auto& folders = browser.Folders();
    for (const ShippedPack& pack : kPacks)
        EXPECT_NE(std::find(folders.begin(), folders.end(), pack.name), folders.end()) << pack.name;
    const auto second = std::find(folders.begin(), folders.end(), kPacks[1].name);
    ASSERT_NE(second, folders.end());
    browser.ChooseFolder(static_cast<int>(second - folders.begin()));
    EXPECT_EQ(stored, std::vector<std::string>{kPacks[1].name});
    ASSERT_EQ(browser.Rows().size(), PackNumbers(kPacks[1]).size());
    ASSERT_FALSE(browser.Rows().empty());
    EXPECT_EQ(browser.Rows().front().number, "0001");
    EXPECT_EQ(browser.Rows().front().skillName, "Intermediate");
    ASSERT_TRUE(browser.Load());
    EXPECT_EQ(browser.LevelFileName(), PackLevelName(1));
    EXPECT_EQ(browser.GameFolderName(), kPacks[1].name);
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
