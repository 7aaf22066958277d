/*
 * Keeps the record of finished levels as a ProgressBook and moves it to and from a text file.
 * ParseProgressLines reads each line of level, how, moves and keystrokes into a record and merges
 * it through Add. Every other non-blank line is kept exactly as it was, so writing back loses
 * nothing. ProgressFileLines writes the two heading lines, one aligned line per level and then the
 * kept lines. Add keeps one best record per level: a finish whose how compares higher replaces the
 * record, a lower one is ignored, and an equal one keeps the fewer moves and the fewer keystrokes.
 */
#include "core/progress/ProgressFile.h"

#include <sstream>

#include "core/levels/LevelFileNames.h"
#include "core/levels/TextFile.h"

namespace sortwhirl {

namespace {

const char* const kHeading = "; Sortwhirl: the levels of this game folder you have finished.";
const char* const kColumns = "; level  how      moves  keystrokes";
constexpr int kHighestLevel = 9999;
constexpr int kHighestCount = 99999999;

// A whole number 0..highest of at most eight digits; nothing otherwise.
std::optional<int> Count(const std::string& word, int highest) {
    // Eight digits at most keeps n within int before the range check; "00012" gives 12, while
    // "123456789" is refused.
    if (word.empty() || word.size() > 8) return std::nullopt;
    int n = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > highest) return std::nullopt;
    return n;
}

std::optional<Finish> FinishFromWord(const std::string& word) {
    for (Finish how : {Finish::Own, Finish::Tips, Finish::Watched})
        if (word == FinishWord(how)) return how;
    return std::nullopt;
}

// "-" for none, else a count.
bool ReadCount(const std::string& word, std::optional<int>& count) {
    if (word == "-") {
        count.reset();
        return true;
    }
    count = Count(word, kHighestCount);
    return count.has_value();
}

std::string Column(const std::string& text, std::size_t width) {
    // A text as wide as the column still gets one blank, so columns never run together; "tips" in
    // a width of 9 gets five blanks.
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string CountText(const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; }

// The fewer of two counts, a known one before an unknown one.
std::optional<int> Fewer(const std::optional<int>& a, const std::optional<int>& b) {
    // For example, Fewer(nothing, 5) is 5 and Fewer(3, 5) is 3.
    if (!a) return b;
    if (!b) return a;
    return *a < *b ? a : b;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

const char* FinishWord(Finish how) {
    switch (how) {
    case Finish::Own: return "own";
    case Finish::Tips: return "tips";
    // Watched falls through to the return after the switch, which also answers for any other
    // value.
    case Finish::Watched: break;
    }
    return "watched";
}

ProgressColumn ProgressColumnOf(const LevelProgress& record, std::optional<int> shortest) {
    ProgressColumn column;
    // A record that is not Solved shows an empty column.
    if (!record.Solved()) return column;
    // A tips finish, or one without a move count, shows its word instead of a number.
    if (record.how == Finish::Tips || !record.moves) {
        column.text = FinishWord(record.how);
        return column;
    }
    column.text = std::to_string(*record.moves);
    if (shortest) {
        column.text += " / " + std::to_string(*shortest);
        // For example, 23 moves against a shortest of 25 shows "23 / 25" and counts as at the
        // shortest.
        column.atShortest = *record.moves <= *shortest;
    }
    return column;
}

bool ProgressBook::Add(int level, const LevelProgress& finish) {
    LevelProgress shown = finish;
    // Counts of a finish that is not Solved are dropped before comparing, so they never reach the
    // book.
    if (!shown.Solved()) shown.moves.reset(), shown.keys.reset();
    const auto it = levels.find(level);
    if (it == levels.end()) {
        levels.emplace(level, shown);
        return true;
    }
    LevelProgress& best = it->second;
    // A lower finish never changes the stored record.
    if (shown.how < best.how) return false;
    const LevelProgress before = best;
    if (shown.how > best.how) {
        best = shown;
    } else {
        best.moves = Fewer(best.moves, shown.moves);
        best.keys = Fewer(best.keys, shown.keys);
    }
    // True only when something changed; an equal finish with more moves returns false.
    return !(best == before);
}

ProgressBook ParseProgressLines(const std::vector<std::string>& lines) {
    ProgressBook book;
    for (const std::string& line : lines) {
        // Blank lines and the two heading lines are dropped, because ProgressFileLines writes the
        // headings afresh.
        if (IsBlank(line) || line == kHeading || line == kColumns) continue;
        std::istringstream words(line);
        std::string number, how, moves, keys, extra;
        words >> number >> how >> moves >> keys;
        // A line needs exactly four words: with fewer, keys stays empty, and a fifth word makes
        // the line incomplete.
        const bool complete = !keys.empty() && !(words >> extra);
        const std::optional<int> level = complete ? Count(number, kHighestLevel) : std::nullopt;
        const std::optional<Finish> finish = FinishFromWord(how);
        LevelProgress record;
        if (level && finish && ReadCount(moves, record.moves) && ReadCount(keys, record.keys)) {
            record.how = *finish;
            // A solved level has its moves; a watched one has no counts.
            if (record.Solved() == record.moves.has_value() && (record.Solved() || !record.keys)) {
                // A level listed twice is merged the same way a new finish would be.
                book.Add(*level, record);
                continue;
            }
        }
        // A line that fails any check is kept word for word and written back after the records.
        book.keptLines.push_back(line);
    }
    return book;
}

std::vector<std::string> ProgressFileLines(const ProgressBook& book) {
    std::vector<std::string> lines{kHeading, kColumns};
    for (const auto& [level, record] : book.levels) {
        lines.push_back(Column(FourDigits(level), 9) + Column(FinishWord(record.how), 9) +
                        Column(CountText(record.moves), 7) + CountText(record.keys));
    }
    // Kept lines go last, in the order they were read.
    lines.insert(lines.end(), book.keptLines.begin(), book.keptLines.end());
    return lines;
}

FileResult<ProgressBook> ReadProgressFile(const std::filesystem::path& file) {
    auto lines = ReadTextLines(file);
    if (!lines) return lines.error();
    return ParseProgressLines(*lines);
}

bool WriteProgressFile(const std::filesystem::path& file, const ProgressBook& book) {
    return WriteTextLinesAtomically(file, ProgressFileLines(book));
}

}  // namespace sortwhirl
