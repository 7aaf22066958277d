#include "core/levels/LevelFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace {

// Line numbers (from 1) of the fields.
enum Line : std::size_t {
    kHeadingLine = 1, kSpareLine, kUnderLine, kTileLine, kStateLine, kAuthorLine, kHintLine, kSecretLine,
    kKeysLine, kCountLine, kFirstMessageLine,
};

// Everything a level file gives, checked, before any of it is applied.
struct LevelContent {
    int skill = 0;
    std::string title, spare, under, tiles, state, author, hint, secret;
    bool demo = false;
    std::string keys;
    int messageCount = 0;
    std::vector<std::string> messages;
};

// The leading whole number of a line, as a count: blanks skipped, an optional
// sign, then digits; anything else ends it. Kept within 0..limit.
int CountOf(const std::string& line, int limit) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > limit) break;
    }
    if (negative) return 0;
    return static_cast<int>(std::min<long>(value, limit));
}

std::optional<LevelContent> Parse(const std::vector<std::string>& lines, bool demo) {
    auto line = [&](std::size_t n) -> const std::string& { return lines[n - 1]; };
    if (lines.size() < kLevelFileLines) return std::nullopt;
    if (!IsUnderLayerString(line(kUnderLine)) || !IsTileString(line(kTileLine))) return std::nullopt;
    // An empty state line is how a failed read shows; a file with one cannot be used.
    if (line(kStateLine).empty()) return std::nullopt;
    if (!ScrambleStaysInRange(line(kSecretLine), false)) return std::nullopt;

    LevelContent c;
    const std::string heading = HeadingOfFirstLine(line(kHeadingLine));
    c.skill = SkillOfHeading(heading);
    c.title = TitleOfHeading(heading);
    c.spare = line(kSpareLine);
    c.under = line(kUnderLine);
    c.tiles = line(kTileLine);
    c.state = line(kStateLine);
    c.author = line(kAuthorLine);
    c.hint = line(kHintLine);
    c.secret = Scramble(line(kSecretLine), false);

    if (demo) {
        if (lines.size() < kCountLine) return std::nullopt;
        c.demo = true;
        c.keys = line(kKeysLine);
        c.messageCount = CountOf(line(kCountLine), kMaxDemoMessages);
        if (lines.size() < kCountLine + static_cast<std::size_t>(c.messageCount)) return std::nullopt;
        for (int i = 0; i < c.messageCount; ++i) c.messages.push_back(line(kFirstMessageLine + i));
    }
    return c;
}

void Apply(const LevelContent& c, LevelHeader& header, Board& board) {
    header.LevelSkill = c.skill;
    header.LevelTitle = c.title;
    header.StateLine = c.state;
    header.LevelAuthor = c.author;
    header.LevelHint = c.hint;
    header.SecretMessage = c.secret;
    if (c.demo) {
        header.PlaybackKeys = c.keys;
        header.DemoMessageCount = c.messageCount;
        for (int i = 0; i < c.messageCount; ++i) header.DemoMessages[i] = c.messages[i];
    }
    board.DrawLevel(c.tiles, c.under, c.spare);
    board.levelChanged = false;
}

}  // namespace

bool ReadLevelFile(const std::filesystem::path& folder, LevelHeader& header, Board& board) {
    std::optional<LevelContent> content;
    if (!header.LevelFileName.empty()) {
        if (auto lines = ReadTextLines(folder / header.LevelFileName))
            content = Parse(*lines, header.LevelFileName == kDemoLevelFileName);
    }
    if (!content) {
        header.StateLine.clear();
        return false;
    }
    Apply(*content, header, board);
    return true;
}

}  // namespace sortwhirl
