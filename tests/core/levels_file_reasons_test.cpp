// Why a recording or a saved game could not be used: the reason a read
// gives, and how it is put into words.

#include <gtest/gtest.h>

#include "core/game/SavedGames.h"
#include "core/levels/RecordingFile.h"
#include "game_fixture.h"
#include "levels_temp_folder.h"

namespace sortwhirl {
namespace {

using testing::CrLfLines;
using testing::LevelLines;
using testing::TempFolder;
using testing::TestLevel;
using testing::WriteBytes;

TEST(RecordingFileReasons, EachRefusalSaysWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        FileProblem why;
    };
    // The binary case passes its length, 13, so the string keeps the NUL that a plain literal
    // would stop at; the huge case holds over two megabytes of keys after the title.
    const Case cases[] = {
        {"title only", "Stairs\r\n", {FileError::TooFewLines, 2}},
        {"empty", "", {FileError::TooFewLines, 1}},
        {"binary", std::string("Stairs\r\ne\0w\r\n", 13), {FileError::Binary}},
        {"huge", "Stairs\r\n" + std::string(2 * 1024 * 1024, 'e'), {FileError::TooBig}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "Duze0001.rec", c.bytes);
        const auto read = ReadRecordingFile(folder / "Duze0001.rec");
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error(), c.why) << c.what;
    }
    TempFolder folder;
    EXPECT_EQ(ReadRecordingFile(folder / "Duze0001.rec").error().kind, FileError::Missing);
    WriteBytes(folder / "Duze0001.rec", "Stairs\r\neeex\r\n");
    const auto read = ReadRecordingFile(folder / "Duze0001.rec");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "Stairs");
    EXPECT_EQ(read->keys, "eeex");
}

TEST(SavedGameReasons, AStateThatIsNoneOrDoesNotFitItsBoardIsRefusedAtItsLine) {
    struct Case {
        const char* what;
        std::string row14, state;
        FileProblem why;
    };
    const Case cases[] = {
        {"a level's n", "b@a$", "n", {FileError::Malformed, 5}},
        {"carrying nothing liftable", "b@a$", "y0e3", {FileError::Malformed, 4}},
        {"inside a container it is not in", "b@a$", "n8e3", {FileError::Malformed, 4}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / "Duze0001.sav", CrLfLines(LevelLines(TestLevel().Row(c.row14), c.state)));
        const auto read = ReadSavedGame(folder / "Duze0001.sav");
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error(), c.why) << c.what;
    }
    TempFolder folder;
    // The state "n0w12" reads back as facing West with 12 moves, and the title comes from the
    // level's first line.
    WriteBytes(folder / "Duze0001.sav", CrLfLines(LevelLines(TestLevel().Row("b@a$"), "n0w12")));
    const auto read = ReadSavedGame(folder / "Duze0001.sav");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state.facing, Facing::West);
    EXPECT_EQ(read->state.moves, 12);
    EXPECT_EQ(read->content.title, "Stairs");
}

TEST(FileProblem, IsPutIntoWords) {
    struct Case {
        FileProblem problem;
        const char* words;
    };
    // Problems that carry a line number put it into their words; the others carry none.
    const Case cases[] = {
        {{FileError::Missing}, "no such file"},
        {{FileError::TooBig}, "the file is too big"},
        {{FileError::Binary}, "the file is binary (it holds a NUL byte)"},
        {{FileError::TooFewLines, 8}, "the file ends before line 8"},
        {{FileError::Malformed, 4}, "line 4 is malformed"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(c.problem), c.words);
}

}  // namespace
}  // namespace sortwhirl
