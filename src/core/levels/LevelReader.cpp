/*
 * Turns the lines of a level file into a LevelContent and applies it to a header and a board.
 * ParseLevelLines checks the line count and the under-layer, tile, state and secret lines before
 * it copies any field. On failure it returns the error kind and the 1-based line at fault.
 * ReadLevelContent reads the file and treats it as a demonstration level only when its file name
 * is the demo name. ReadLevelFile touches the header and the board only when parsing succeeded.
 */
#include <algorithm>

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace {

// Line numbers (from 1) of the fields.
enum Line : std::size_t {
    // Starting at 1 makes each enumerator equal the file's line number; line(n) below subtracts
    // one to index the vector.
    kHeadingLine = 1,
    kSpareLine,
    kUnderLine,
    kTileLine,
    kStateLine,
    kAuthorLine,
    kHintLine,
    kSecretLine,
    kKeysLine,
    kCountLine,
    kFirstMessageLine,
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
        // Stopping as soon as the value passes the limit keeps a long run of digits from
        // overflowing; for example, "999" with limit 26 stops at 99 and returns 26.
        if (value > limit) break;
    }
    // A negative count reads as no messages, so "-5" gives 0.
    if (negative) return 0;
    return static_cast<int>(std::min<long>(value, limit));
}

}  // namespace

FileResult<LevelContent> ParseLevelLines(const std::vector<std::string>& lines, bool demo) {
    auto line = [&](std::size_t n) -> const std::string& { return lines[n - 1]; };
    if (lines.size() < kLevelFileLines) return {FileError::TooFewLines, lines.size() + 1};
    if (!IsUnderLayerString(line(kUnderLine))) return {FileError::Malformed, kUnderLine};
    if (!IsTileString(line(kTileLine))) return {FileError::Malformed, kTileLine};
    // An empty state line is what a failed read used to leave; a file with one cannot be used.
    if (line(kStateLine).empty()) return {FileError::Malformed, kStateLine};
    // The secret is checked in the decoding direction, so the Scramble call below never has to
    // wrap a code.
    if (!ScrambleStaysInRange(line(kSecretLine), false)) return {FileError::Malformed, kSecretLine};

    LevelContent c;
    const std::string heading = HeadingOfFirstLine(line(kHeadingLine));
    c.skill = SkillOfHeading(heading);
    c.title = TitleOfHeading(heading);
    c.under = line(kUnderLine);
    c.tiles = line(kTileLine);
    c.state = line(kStateLine);
    c.author = line(kAuthorLine);
    c.hint = line(kHintLine);
    // The field holds plain text; the scrambled form exists only in the file.
    c.secret = Scramble(line(kSecretLine), false);

    if (demo) {
        // A demo file needs its keystroke line and its count line as well, so at least ten lines.
        if (lines.size() < kCountLine) return {FileError::TooFewLines, lines.size() + 1};
        DemoScript script;
        script.keys = line(kKeysLine);
        const int count = CountOf(line(kCountLine), kMaxDemoMessages);
        if (lines.size() < kCountLine + static_cast<std::size_t>(count))
            return {FileError::TooFewLines, lines.size() + 1};
        for (int i = 0; i < count; ++i) script.messages.push_back(line(kFirstMessageLine + i));
        c.demo = std::move(script);
    }
    return c;
}

FileResult<LevelContent> ReadLevelContent(const std::filesystem::path& file) {
    auto lines = ReadTextLines(file);
    if (!lines) return lines.error();
    // Demo mode comes from the file name alone, not from the content.
    return ParseLevelLines(*lines, file.filename().string() == kDemoLevelFileName);
}

void DrawLevelContent(const LevelContent& c, LevelHeader& header, Board& board) {
    header.LevelSkill = c.skill;
    header.LevelTitle = c.title;
    header.LevelAuthor = c.author;
    header.LevelHint = c.hint;
    header.SecretMessage = c.secret;
    board.DrawLevel(c.tiles, c.under);
    // Cleared after DrawLevel, so the freshly drawn board starts out as not changed.
    board.levelChanged = false;
}

FileResult<LevelContent> ReadLevelFile(const std::filesystem::path& file, LevelHeader& header, Board& board) {
    auto content = ReadLevelContent(file);
    if (content) DrawLevelContent(*content, header, board);
    return content;
}

}  // namespace sortwhirl
