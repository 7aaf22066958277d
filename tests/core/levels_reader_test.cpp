/*
 * Tests reading a level file onto a Board and a LevelHeader through ReadLevelFile. SampleLines
 * builds the eight lines of a small level, and the tests write them with CR LF, with bare LF, cut
 * short or altered. The eight lines are a first line with skill and title, a line holding "n", the
 * under-layer and tile lines of kCells characters each, a state line, the author, the hint and a
 * scrambled secret message. Before fills a board and header with other content, so each failed
 * read can be checked to leave them exactly as they were. A file named Demo0001.lev may carry more
 * lines: keystrokes, a message count and that many messages.
 */
#include <gtest/gtest.h>

#include "core/board/Board.h"
#include "core/levels/LevelFile.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

using testing::CrLfLines;
using testing::TempFolder;
using testing::WriteBytes;

// Turns a 1-based row and column into the 0-based index within a row-major line of kCells
// characters; (14, 3) gives 13 * kCols + 2.
int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }

// A small level: a floor along row 15, Carl at (14, 3) inside an
// up-elevator, a letter at (14, 10).
std::vector<std::string> SampleLines() {
    // Every cell starts as open floor over a blank under-layer, so the under line is all blanks
    // except beneath Carl.
    std::string tiles(kCells, code::Open);
    std::string under(kCells, ' ');
    for (int col = 1; col <= kCols; ++col) tiles[Index(15, col)] = code::Wall;
    tiles[Index(14, 3)] = code::Carl;
    // This 'h' is what the first test reads back as code::UpElevator under Carl.
    under[Index(14, 3)] = 'h';
    tiles[Index(14, 10)] = code::Letter;
    return {"QUARL:2Up", "n", under, tiles, "n", "Al", "Go", "QRS"};
}

// A board and header with something on them, to see that a failed read
// leaves them alone.
struct Before {
    Board board;
    LevelHeader header;
    // Carl is set at (7, 8) over a down-elevator so a failed read can be seen to keep Carl's
    // position and the under-layer; the failure test expects levelChanged to be set after these
    // calls.
    Before() {
        board.SetTile(2, 2, item::Bomb);
        board.SetTile(7, 8, item::Carl);
        board.SetUnder(7, 8, code::DownElevator);
        header.LevelNumber = 42;
        header.LevelSkill = 1;
        header.LevelTitle = "Old title";
        header.LevelAuthor = "Old author";
        header.LevelHint = "Old hint";
        header.SecretMessage = "Old secret";
    }
};

TEST(ReadLevelFile, ReadsEveryFieldOntoTheBoardAndHeader) {
    TempFolder folder;
    WriteBytes(folder / "Duze0007.lev", CrLfLines(SampleLines()));
    Before b;

    const auto read = ReadLevelFile(folder / "Duze0007.lev", b.header, b.board);
    ASSERT_TRUE(read);

    EXPECT_EQ(b.header.LevelSkill, 2);
    EXPECT_EQ(b.header.LevelTitle, "Up");
    // The state comes back in the result, not in the header.
    EXPECT_EQ(read->state, "n");
    EXPECT_EQ(b.header.LevelAuthor, "Al");
    EXPECT_EQ(b.header.LevelHint, "Go");
    EXPECT_EQ(b.header.SecretMessage, "abc");
    EXPECT_EQ(b.header.LevelNumber, 42) << "the caller derives the number from the file name";
    EXPECT_FALSE(read->demo) << "only the demonstration level carries keystrokes";
    // Both layers must reach the board unchanged, character for character.
    EXPECT_EQ(b.board.TileString(), SampleLines()[3]);
    EXPECT_EQ(b.board.UnderString(), SampleLines()[2]);
    EXPECT_EQ(b.board.carlRow, 14);
    EXPECT_EQ(b.board.carlCol, 3);
    // A freshly read level counts as unchanged, although Before had changed the board.
    EXPECT_FALSE(b.board.levelChanged);
    // Carl stands inside an up-elevator (the window shows its colours and frame).
    EXPECT_EQ(b.board.Under(14, 3), code::UpElevator);
}

TEST(ReadLevelFile, AcceptsBareLineFeedsAndAMissingLastLineEnd) {
    TempFolder folder;
    std::string bytes;
    for (const auto& l : SampleLines()) bytes += l + "\n";
    // Drops the last LF, so the final line has no ending at all.
    bytes.pop_back();
    WriteBytes(folder / "Duze0001.lev", bytes);
    Before b;
    ASSERT_TRUE(ReadLevelFile(folder / "Duze0001.lev", b.header, b.board));
    EXPECT_EQ(b.header.SecretMessage, "abc");
    EXPECT_EQ(b.board.TileString(), SampleLines()[3]);
}

TEST(ReadLevelFile, FirstLineGivesSkillAndTitle) {
    struct Case {
        std::string line1;
        int skill;
        std::string title;
    };
    // The seventh character is read as the skill and the rest as the title; a non-digit or
    // out-of-range seventh character still counts as consumed, and a first line of six characters
    // or fewer still reads as skill 0 with no title.
    const Case cases[] = {
        {"QUARL:3", 3, ""},
        {"QUARL:xHello there", 0, "Hello there"},
        {"QUARL:0Zero", 0, "Zero"},
        {"ABCDEF1Any tag", 1, "Any tag"},  // the first six characters are skipped, whatever they are
        {"QUARL:7Seven", 0, "Seven"},      // skills run 0..3; anything else reads as Beginner
        {"QUARL", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        auto lines = SampleLines();
        lines[0] = c.line1;
        WriteBytes(folder / "Duze0001.lev", CrLfLines(lines));
        Before b;
        ASSERT_TRUE(ReadLevelFile(folder / "Duze0001.lev", b.header, b.board)) << c.line1;
        EXPECT_EQ(b.header.LevelSkill, c.skill) << c.line1;
        EXPECT_EQ(b.header.LevelTitle, c.title) << c.line1;
    }
}

TEST(ReadLevelFile, UnusableFilesChangeNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        FileProblem why;
    };
    auto with = [](std::size_t line, std::string text) {
        auto lines = SampleLines();
        lines[line - 1] = std::move(text);
        return CrLfLines(lines);
    };
    auto firstLines = [](std::size_t n) {
        auto lines = SampleLines();
        lines.resize(n);
        return CrLfLines(lines);
    };
    const std::string tiles = SampleLines()[3];
    const std::string under = SampleLines()[2];
    const Case cases[] = {
        {"empty file", "", {FileError::TooFewLines, 1}},
        {"truncated after line 7", firstLines(7), {FileError::TooFewLines, 8}},
        {"truncated after line 4", firstLines(4), {FileError::TooFewLines, 5}},
        {"truncated inside the tile line", CrLfLines(SampleLines()).substr(0, 400), {FileError::TooFewLines, 5}},
        {"empty tile line", with(4, ""), {FileError::Malformed, 4}},
        {"tile line of 299", with(4, tiles.substr(1)), {FileError::Malformed, 4}},
        {"tile line of 301", with(4, tiles + "a"), {FileError::Malformed, 4}},
        {"tile outside the alphabet", with(4, "k" + tiles.substr(1)), {FileError::Malformed, 4}},
        {"under-layer line of 299", with(3, under.substr(1)), {FileError::Malformed, 3}},
        {"under-layer line of 301", with(3, under + " "), {FileError::Malformed, 3}},
        {"under-layer outside f, h, i", with(3, "d" + under.substr(1)), {FileError::Malformed, 3}},
        {"empty state line", with(5, ""), {FileError::Malformed, 5}},
        {"secret message decoding past 255", with(8, "\xF5"), {FileError::Malformed, 8}},
        {"binary", CrLfLines(SampleLines()) + std::string("\0\x01\x02", 3), {FileError::Binary}},
        {"huge", CrLfLines(SampleLines()) + std::string(2 * 1024 * 1024, 'x'), {FileError::TooBig}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "Duze0042.lev", c.bytes);
        Before b;
        Before untouched;
        // Before must leave levelChanged set, or the later check that a failed read keeps it set
        // would prove nothing.
        ASSERT_TRUE(b.board.levelChanged);

        const auto read = ReadLevelFile(folder / "Duze0042.lev", b.header, b.board);
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error(), c.why) << c.what;

        // A refused file must leave the header, both layers, the cell under Carl, Carl's position
        // and the changed flag as Before left them.
        EXPECT_EQ(b.header, untouched.header) << c.what;
        EXPECT_EQ(b.board.TileString(), untouched.board.TileString()) << c.what;
        EXPECT_EQ(b.board.UnderString(), untouched.board.UnderString()) << c.what;
        EXPECT_EQ(b.board.Under(7, 8), untouched.board.Under(7, 8)) << c.what;
        EXPECT_EQ(b.board.carlRow, 7) << c.what;
        EXPECT_EQ(b.board.carlCol, 8) << c.what;
        EXPECT_TRUE(b.board.levelChanged) << c.what;
    }
}

TEST(ReadLevelFile, MissingFileOrFolderFails) {
    TempFolder folder;
    Before b;
    const auto missing = ReadLevelFile(folder / "Duze0042.lev", b.header, b.board);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, FileError::Missing);
    // A missing folder and a folder in the file's place fail too, and none of the three reads
    // touched the header.
    EXPECT_FALSE(ReadLevelFile(folder / "NoSuchFolder" / "Duze0042.lev", b.header, b.board));
    std::filesystem::create_directory(folder / "Duze0042.lev");
    EXPECT_FALSE(ReadLevelFile(folder / "Duze0042.lev", b.header, b.board)) << "a folder is not a level file";
    EXPECT_EQ(b.header.LevelTitle, "Old title");
}

// Appends the demonstration lines after the eight level lines: one keystroke line, the count line
// as given, and messages numbered from 0.
std::vector<std::string> DemoLines(const std::string& count, int messages) {
    auto lines = SampleLines();
    lines.push_back("eeexwn");
    lines.push_back(count);
    for (int i = 0; i < messages; ++i) lines.push_back("Message " + std::to_string(i));
    return lines;
}

TEST(ReadLevelFile, DemonstrationLevelGivesKeystrokesAndMessages) {
    TempFolder folder;
    WriteBytes(folder / "Demo0001.lev", CrLfLines(DemoLines("2", 3)));
    Before b;
    const auto read = ReadLevelFile(folder / "Demo0001.lev", b.header, b.board);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->demo);
    EXPECT_EQ(read->demo->keys, "eeexwn");
    EXPECT_EQ(read->demo->messages, (std::vector<std::string>{"Message 0", "Message 1"}))
        << "only as many messages as the count says";
}

TEST(ReadLevelFile, DemonstrationMessagesAreCappedAt26) {
    TempFolder folder;
    // The count asks for 40 while 26 message lines follow, and all 26 are read.
    WriteBytes(folder / "Demo0001.lev", CrLfLines(DemoLines("40", 26)));
    Before b;
    const auto read = ReadLevelFile(folder / "Demo0001.lev", b.header, b.board);
    ASSERT_TRUE(read && read->demo);
    ASSERT_EQ(read->demo->messages.size(), 26u);
    EXPECT_EQ(read->demo->messages[25], "Message 25");
}

TEST(ReadLevelFile, DemonstrationCountReadsItsLeadingNumber) {
    struct Case {
        std::string count;
        int expected;
    };
    // Leading blanks are skipped and reading stops at the first non-digit; an empty, non-numeric
    // or negative count gives no messages.
    const Case cases[] = {{"", 0}, {"x", 0}, {" 3", 3}, {"3 messages", 3}, {"-2", 0}};
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "Demo0001.lev", CrLfLines(DemoLines(c.count, 3)));
        Before b;
        const auto read = ReadLevelFile(folder / "Demo0001.lev", b.header, b.board);
        ASSERT_TRUE(read && read->demo) << c.count;
        EXPECT_EQ(static_cast<int>(read->demo->messages.size()), c.expected) << c.count;
    }
}

TEST(ReadLevelFile, DemonstrationWithMissingLinesFails) {
    // With 0 the file has keystrokes but no count line; with 1 the count asks for 2 messages while
    // only one follows; both reads must fail and leave the header as it was.
    for (int messages : {0, 1}) {
        TempFolder folder;
        auto lines = messages == 0 ? SampleLines() : DemoLines("2", messages);
        if (messages == 0) lines.push_back("eeexwn");  // no count line
        WriteBytes(folder / "Demo0001.lev", CrLfLines(lines));
        Before b;
        Before untouched;
        EXPECT_FALSE(ReadLevelFile(folder / "Demo0001.lev", b.header, b.board)) << messages;
        EXPECT_EQ(b.header, untouched.header);
        EXPECT_EQ(b.header.LevelTitle, "Old title");
    }
}

TEST(ReadLevelFile, OnlyDemo0001CarriesDemonstrationLines) {
    TempFolder folder;
    WriteBytes(folder / "Demo0002.lev", CrLfLines(DemoLines("2", 2)));
    WriteBytes(folder / "Duze0001.lev", CrLfLines(SampleLines()));  // ends after line 8
    Before b;
    const auto read = ReadLevelFile(folder / "Demo0002.lev", b.header, b.board);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->demo);
    EXPECT_TRUE(ReadLevelFile(folder / "Duze0001.lev", b.header, b.board));
}

}  // namespace
}  // namespace sortwhirl
