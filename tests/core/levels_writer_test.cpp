/*
 * Tests the writing of level files and saved-game files. Writing holds a scratch folder, a board,
 * the header of level 7, a FolderLevelStore aimed at that folder, and a FakePort that supplies
 * dialog answers and records the boxes and sounds it was asked for. Write sends a .lev through the
 * editor's save, which may ask whether to overwrite and asks for the secret message. Any other
 * extension goes through WriteSavedGame, which asks nothing. The tests compare exact bytes, read
 * the files back with ReadLevelFile, and check what the user was shown when a write is declined,
 * refused or fails.
 */
#include <gtest/gtest.h>

// The level file layout as the editor's Save (with its questions) and the
// game's "s" write it.

#include "core/board/Board.h"
#include "core/editor/EditorCommands.h"
#include "core/editor/FolderLevelStore.h"
#include "core/game/SavedGames.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "levels_temp_folder.h"
#include "support/FakePort.h"

namespace sortwhirl {
namespace {

namespace fs = std::filesystem;
using editor::WriteResult;
using testing::CrLfLines;
using testing::FakePort;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The two parts of the prompt are joined by a bare CR, and the test requires the prompt byte for
// byte.
const std::string kSecretPrompt =
    "Supply letter's secret message which will be revealed when the level is successfully completed:\r"
    "(Note: Hitting Cancel will still save the level, but without a secret message.)";

int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }

void Lay(Board& board, int item, int row, int col) { board.SetTile(row, col, item); }

LevelHeader Level7() {
    LevelHeader h;
    h.LevelNumber = 7;
    h.LevelSkill = 2;
    h.LevelTitle = "Up";
    h.LevelAuthor = "Al";
    h.LevelHint = "Go";
    return h;
}

struct Writing {
    TempFolder folder;
    struct Target {
        fs::path folder;
        std::string prefix;
    } target{folder.path(), "Duze"};
    Board board;
    FakePort port;
    LevelHeader header = Level7();
    // The store is built from the folder's parent and a callback that returns the folder's current
    // name, so changing target.folder changes where the editor writes.
    editor::FolderLevelStore store{GameFolders{{}, target.folder.parent_path()},
                                   [this] { return target.folder.filename().string(); }};

    // A level through the editor's Save, a saved game through the game's "s".
    WriteResult Write(const std::string& extension, const std::string& state = "n") {
        // The editor's save builds the file name itself; for other extensions the name comes from
        // the prefix and the header's number, and Written is returned only if WriteSavedGame
        // succeeds.
        if (extension == kLevelExtension) return editor::WriteLevel(store, header, board, port);
        const fs::path file = target.folder / LevelFileNameFor(target.prefix, header.LevelNumber, extension);
        return WriteSavedGame(file, LevelContentOf(header, board, state), port) ? WriteResult::Written
                                                                                : WriteResult::Failed;
    }
    std::string File(const std::string& name) const { return ReadBytes(folder / name); }
};

TEST(WriteLevelFile, WritesLevel7ByteForByte) {
    Writing w;
    Lay(w.board, item::Carl, 14, 3);
    w.port.inputAnswers = {"abc"};

    // No file exists yet, so no overwrite question comes, and the one input answer "abc" becomes
    // the secret message.
    EXPECT_EQ(w.Write(".lev"), WriteResult::Written);

    std::string tiles(kCells, 'a');
    tiles[Index(14, 3)] = '\x7f';
    const std::string expected =
        "QUARL:2Up\r\nn\r\n" + std::string(kCells, ' ') + "\r\n" + tiles + "\r\nn\r\nAl\r\nGo\r\nQRS\r\n";
    EXPECT_EQ(w.File("Duze0007.lev"), expected);
    // Exactly one input box is shown, with an empty default because the header had no secret
    // message.
    ASSERT_EQ(w.port.inputBoxes.size(), 1u);
    EXPECT_EQ(w.port.inputBoxes[0].prompt, kSecretPrompt);
    EXPECT_EQ(w.port.inputBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(w.port.inputBoxes[0].defaultAnswer, "");
    EXPECT_EQ(w.header.SecretMessage, "abc");
    EXPECT_TRUE(w.port.messageBoxes.empty());
    EXPECT_TRUE(w.port.sounds.empty());
    // Nothing but the level is left in the folder (no temporary file).
    EXPECT_EQ(std::distance(fs::directory_iterator(w.folder.path()), fs::directory_iterator()), 1);
}

TEST(WriteLevelFile, NoSecretMessageIsWrittenAsCaretAndOffersAnEmptyDefault) {
    Writing w;
    w.header.SecretMessage = "old";
    // The level is still written, the secret message becomes "n", and "n" is stored in the file as
    // "^".
    EXPECT_EQ(w.Write(".lev"), WriteResult::Written);  // Cancel
    EXPECT_EQ(w.port.inputBoxes.at(0).defaultAnswer, "old");
    EXPECT_EQ(w.header.SecretMessage, "n");
    EXPECT_NE(w.File("Duze0007.lev").find("\r\nGo\r\n^\r\n"), std::string::npos);

    LevelHeader read;
    Board board;
    ASSERT_TRUE(ReadLevelFile(w.folder / "Duze0007.lev", read, board));
    EXPECT_EQ(read.SecretMessage, "n");

    // On the second save the file exists, so Yes is needed to overwrite; the default offered is
    // now empty because "n" is taken as no message.
    w.port.messageAnswers = {Answer::Yes};
    w.Write(".lev");
    EXPECT_EQ(w.port.inputBoxes.at(1).defaultAnswer, "");
}

TEST(WriteLevelFile, AnsweringNoLeavesTheOldLevelUntouched) {
    Writing w;
    WriteBytes(w.folder / "Duze0007.lev", "old level\r\n");
    w.port.messageAnswers = {Answer::No};

    // Declining leaves the file as it was and asks for nothing more.
    EXPECT_EQ(w.Write(".lev"), WriteResult::Declined);

    EXPECT_EQ(w.File("Duze0007.lev"), "old level\r\n");
    ASSERT_EQ(w.port.messageBoxes.size(), 1u);
    EXPECT_EQ(w.port.messageBoxes[0].text,
              (w.folder / "Duze0007.lev").string() + " already exists. Do you wish to overwrite it?");
    EXPECT_EQ(w.port.messageBoxes[0].title, "Sortwhirl Editor");
    EXPECT_EQ(w.port.messageBoxes[0].style, BoxStyle::YesNoQuestion);
    EXPECT_TRUE(w.port.inputBoxes.empty());
    EXPECT_TRUE(w.port.sounds.empty());
}

TEST(WriteLevelFile, AnsweringYesReplacesTheOldLevel) {
    Writing w;
    WriteBytes(w.folder / "Duze0007.lev", "old level\r\n");
    w.port.messageAnswers = {Answer::Yes};
    w.port.inputAnswers = {"abc"};
    EXPECT_EQ(w.Write(".lev"), WriteResult::Written);
    EXPECT_EQ(w.File("Duze0007.lev").substr(0, 11), "QUARL:2Up\r\n");
}

TEST(WriteLevelFile, SavedGameReplacesWithoutAQuestionAndPlaysSave) {
    Writing w;
    w.header.SecretMessage = "abc";
    WriteBytes(w.folder / "Duze0007.sav", "old save\r\n");

    // A saved game keeps the header's secret message without asking, and it writes the given state
    // as the line before author, hint and scrambled message.
    EXPECT_EQ(w.Write(".sav", "n8w23"), WriteResult::Written);

    const std::string file = w.File("Duze0007.sav");
    EXPECT_NE(file.find("\r\nn8w23\r\nAl\r\nGo\r\nQRS\r\n"), std::string::npos);
    EXPECT_TRUE(w.port.messageBoxes.empty());
    EXPECT_TRUE(w.port.inputBoxes.empty());
    EXPECT_EQ(w.port.sounds, std::vector<Sound>{Sound::Save});
    EXPECT_EQ(w.header.SecretMessage, "abc");
}

TEST(WriteLevelFile, NamesFollowPrefixAndNumber) {
    Writing w;
    w.header.LevelNumber = 0;
    w.Write(".lev");
    EXPECT_TRUE(fs::exists(w.folder / "Duze0000.lev"));
    // Changing the prefix after a write changes where the next file goes.
    w.target.prefix = "Demo";
    w.header.LevelNumber = 3;
    w.Write(".sav");
    EXPECT_TRUE(fs::exists(w.folder / "Demo0003.sav"));
}

TEST(WriteLevelFile, CarlInsideAnUpElevatorSurvivesTheRoundTrip) {
    Writing w;
    Lay(w.board, item::Carl, 5, 6);
    w.board.SetUnder(5, 6, 'h');
    ASSERT_EQ(w.Write(".sav", "n8w0"), WriteResult::Written);

    auto lines = w.File("Duze0007.sav");
    const std::size_t line3 = lines.find("\r\nn\r\n") + 5;
    EXPECT_EQ(lines[line3 + Index(5, 6)], 'h');
    EXPECT_EQ(lines[line3 + kCells + 2 + Index(5, 6)], '\x7f');

    Board board;
    LevelHeader read;
    const auto content = ReadLevelFile(w.folder / "Duze0007.sav", read, board);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->state, "n8w0");
    // Reading back puts Carl on the tiles, and the 'h' under him reads as the up-elevator.
    EXPECT_EQ(board.Code(5, 6), code::Carl);
    EXPECT_EQ(board.Under(5, 6), code::UpElevator);
    EXPECT_EQ(board.carlRow, 5);
    EXPECT_EQ(board.carlCol, 6);
}

TEST(WriteLevelFile, LineBreaksAndNulsInTextsBecomeBlanks) {
    Writing w;
    w.header.LevelTitle = "Two\rlines";
    w.header.LevelAuthor = "A\nB";
    // The explicit length 6 keeps the NUL in the hint; each CR, LF and NUL becomes one blank, so
    // CR LF becomes two blanks.
    w.header.LevelHint = std::string("x\0y\r\nz", 6);
    ASSERT_EQ(w.Write(".lev"), WriteResult::Written);

    LevelHeader read;
    Board board;
    ASSERT_TRUE(ReadLevelFile(w.folder / "Duze0007.lev", read, board));
    EXPECT_EQ(read.LevelTitle, "Two lines");
    EXPECT_EQ(read.LevelAuthor, "A B");
    EXPECT_EQ(read.LevelHint, "x y  z");
    // With no input answer given, the message is stored as "n".
    EXPECT_EQ(read.SecretMessage, "n");
}

TEST(WriteLevelFile, SkillOutsideTheFourIsWrittenAsBeginner) {
    Writing w;
    w.header.LevelSkill = 12;
    w.Write(".lev");
    // The skill digit written after the six-character tag is 0.
    EXPECT_EQ(w.File("Duze0007.lev").substr(0, 11), "QUARL:0Up\r\n");
}

TEST(WriteLevelFile, SecretMessagesTheFileCannotHoldAreAskedForAgain) {
    const std::string refused[] = {
        "\tTab",                        // shifts below 0
        std::string(1, '\x1d') + "cr",  // scrambles into a CR
        std::string(67, 'a') + "\xff",  // shifts above 255
    };
    // The refused message is answered first and "Fine" second; one information box explains, and
    // the second prompt offers the refused text as its default.
    for (const auto& message : refused) {
        Writing w;
        w.port.inputAnswers = {message, "Fine"};
        ASSERT_EQ(w.Write(".lev"), WriteResult::Written);
        ASSERT_EQ(w.port.messageBoxes.size(), 1u);
        EXPECT_EQ(w.port.messageBoxes[0].title, "Sortwhirl");
        EXPECT_EQ(w.port.messageBoxes[0].style, BoxStyle::OkInformation);
        ASSERT_EQ(w.port.inputBoxes.size(), 2u);
        EXPECT_EQ(w.port.inputBoxes[1].defaultAnswer, message) << "the typed text is offered for mending";
        EXPECT_EQ(w.header.SecretMessage, "Fine");
    }
}

TEST(WriteLevelFile, AcceptedSecretMessagesReadBackExactly) {
    // Every character from 255 down to the blank; high codes come first,
    // where the shift lowers them.
    std::string everyPrintable;
    // Builds the characters 255 down to 32, in that order.
    for (int c = 255; c >= 32; --c) everyPrintable += static_cast<char>(c);
    const std::string messages[] = {"abc", " spaced  out ", "Caf\xe9 \x80uro", everyPrintable};
    for (const auto& message : messages) {
        Writing w;
        w.port.inputAnswers = {message};
        ASSERT_EQ(w.Write(".lev"), WriteResult::Written);
        EXPECT_TRUE(w.port.messageBoxes.empty());
        LevelHeader read;
        Board board;
        ASSERT_TRUE(ReadLevelFile(w.folder / "Duze0007.lev", read, board));
        EXPECT_EQ(read.SecretMessage, message);
    }
}

TEST(WriteLevelFile, IntoAFolderThatCannotExistFailsAndTellsTheUser) {
    Writing w;
    WriteBytes(w.folder / "plain-file", "x");
    // A path below a plain file can never be a folder, so the write fails and one box names the
    // file.
    w.target.folder = w.folder / "plain-file" / "GamePack01";
    EXPECT_EQ(w.Write(".sav", "n0e1"), WriteResult::Failed);
    ASSERT_EQ(w.port.messageBoxes.size(), 1u);
    EXPECT_EQ(w.port.messageBoxes[0].text, (w.target.folder / "Duze0007.sav").string() + " could not be saved.");
    EXPECT_EQ(w.port.messageBoxes[0].title, "Sortwhirl");
    EXPECT_EQ(w.port.messageBoxes[0].style, BoxStyle::OkInformation);
    EXPECT_TRUE(w.port.sounds.empty());
}

TEST(WriteLevelFile, AFailedWriteKeepsTheOldFile) {
    Writing w;
    const std::string old = CrLfLines({"QUARL:1Old", "n"});
    WriteBytes(w.folder / "Duze0007.lev", old);
    w.port.messageAnswers = {Answer::Yes};
    w.port.inputAnswers = {"abc"};
    WriteResult result;
    {
        // While the limit lives, files may grow to at most 100 bytes, far less than the new level
        // of over 600 bytes, so the write is cut off and fails.
        FileSizeLimit limit(100);
        result = w.Write(".lev");
    }
    EXPECT_EQ(result, WriteResult::Failed);
    EXPECT_EQ(w.File("Duze0007.lev"), old);
    // The first box is the overwrite question, and the second tells the user that the old file was
    // kept.
    ASSERT_EQ(w.port.messageBoxes.size(), 2u);
    EXPECT_EQ(w.port.messageBoxes[1].text, (w.folder / "Duze0007.lev").string() +
                                               " could not be saved.\rThe file already there has been left as it was.");
    EXPECT_EQ(std::distance(fs::directory_iterator(w.folder.path()), fs::directory_iterator()), 1)
        << "the temporary file is cleaned up";
}

}  // namespace
}  // namespace sortwhirl
