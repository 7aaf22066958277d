// What the game remembers of the levels the player finished: the progress
// file's records (only ever better), its lines, the browser's column and the
// side panel's line; a game session recording its own keys, tips and watched
// solutions, and a damaged or unreadable file.

#include "core/browser/LevelBrowser.h"
#include "core/game/PlaybackControl.h"
#include "core/progress/ProgressFile.h"
#include "core/progress/ProgressRecorder.h"
#include "core/progress/Shortest.h"
#include "game_fixture.h"
#include "rules_board_text.h"

namespace sortwhirl::testing {
namespace {

// Rec builds a LevelProgress from a way of finishing and two optional counts, moves first and then
// keystrokes; an empty optional stands for a count that is unknown or not kept.
LevelProgress Rec(Finish how, std::optional<int> moves, std::optional<int> keys) { return {how, moves, keys}; }

// Moves and keystrokes improve separately, so a record of 20/25 followed by a finish of 22/24
// becomes 20/24. The ways of finishing rank own keys over tips over watched: a lower way never
// replaces a higher one however short it is, and a higher one always replaces a lower one even
// when longer. A watched finish drops whatever counts it came with.
TEST(ProgressBook, ARecordOnlyEverGetsBetter) {
    const auto own = Finish::Own, tips = Finish::Tips, watched = Finish::Watched;
    struct Case {
        const char* what;
        std::optional<LevelProgress> before;
        LevelProgress finish;
        LevelProgress after;
        bool changed;
    } cases[] = {
        {"first finish", std::nullopt, Rec(own, 20, 25), Rec(own, 20, 25), true},
        {"fewer keystrokes, more moves", Rec(own, 20, 25), Rec(own, 22, 24), Rec(own, 20, 24), true},
        {"fewer moves, more keystrokes", Rec(own, 20, 25), Rec(own, 19, 30), Rec(own, 19, 25), true},
        {"worse on both", Rec(own, 20, 25), Rec(own, 22, 30), Rec(own, 20, 25), false},
        {"the same again", Rec(own, 20, 25), Rec(own, 20, 25), Rec(own, 20, 25), false},
        {"tips after own keys, even shorter", Rec(own, 20, 25), Rec(tips, 10, 10), Rec(own, 20, 25), false},
        {"watched after own keys", Rec(own, 20, 25), Rec(watched, 18, 18), Rec(own, 20, 25), false},
        {"own keys after tips, longer", Rec(tips, 18, 20), Rec(own, 30, 40), Rec(own, 30, 40), true},
        {"tips after watching", Rec(watched, {}, {}), Rec(tips, 30, 40), Rec(tips, 30, 40), true},
        {"watched keeps no counts", std::nullopt, Rec(watched, 18, 19), Rec(watched, {}, {}), true},
        {"unknown keystrokes become known", Rec(own, 20, {}), Rec(own, 22, 24), Rec(own, 20, 24), true},
        {"unknown keystrokes lose nothing", Rec(own, 20, 25), Rec(own, 19, {}), Rec(own, 19, 25), true},
    };
    for (const Case& c : cases) {
        ProgressBook book;
        // Writing levels[7] directly sets up the earlier record without Add, so each case starts
        // from exactly the record it lists.
        if (c.before) book.levels[7] = *c.before;
        // Add reports false both for a worse finish and for one equal to the record, so an
        // unchanged book can tell the caller there is nothing to write.
        EXPECT_EQ(book.Add(7, c.finish), c.changed) << c.what;
        // Find returns null for a level without a record; the ASSERT ends the case before that
        // pointer is dereferenced.
        ASSERT_NE(book.Find(7), nullptr) << c.what;
        EXPECT_EQ(*book.Find(7), c.after) << c.what;
    }
}

// The levels are added as 12, 1, 3, 40 but their lines come out sorted by number. Numbers are
// padded to four digits, the columns are aligned, and '-' marks a count that is not known.
TEST(ProgressFile, LinesReadBackAndWhatCannotBeReadIsKept) {
    ProgressBook book;
    book.Add(12, Rec(Finish::Tips, 25, 31));
    book.Add(1, Rec(Finish::Own, 18, 20));
    book.Add(3, Rec(Finish::Watched, {}, {}));
    book.Add(40, Rec(Finish::Own, 7, {}));
    const std::vector<std::string> lines = ProgressFileLines(book);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0][0], ';');
    EXPECT_EQ(lines[2], "0001     own      18     20");
    EXPECT_EQ(lines[3], "0003     watched  -      -");
    EXPECT_EQ(lines[4], "0012     tips     25     31");
    EXPECT_EQ(lines[5], "0040     own      7      -");
    // Parsing the written lines gives back the same levels and sets no line aside, so the game's
    // own format reads back without loss.
    EXPECT_EQ(ParseProgressLines(lines).levels, book.levels);
    EXPECT_TRUE(ParseProgressLines(lines).keptLines.empty());

    // Lines a person wrote or a disk mangled: the readable ones count, the
    // others are kept word for word.
    const std::vector<std::string> bad = {
        "0002 own 18",              // a count missing
        "0002 own 18 20 extra",     // one word too many
        "0002 best 18 20",          // no such way of finishing
        "0002 own -5 20",           // not a count
        "0002 own - 20",            // solved without moves
        "0002 watched 18 20",       // watched with counts
        "12345 own 18 20",          // no level number
        "\x01\x02 garbage \xff",    // noise
        "; a note of the player's"  // a comment that is not the game's
    };
    // The blank line is dropped rather than kept, and extra spaces between words are accepted:
    // "0005  own  9  11" reads as level 5, own keys, 9 moves, 11 keystrokes. Every other line
    // lands in keptLines in its original order.
    std::vector<std::string> mixed = {"  ", "0005  own  9  11"};
    mixed.insert(mixed.end(), bad.begin(), bad.end());
    const ProgressBook read = ParseProgressLines(mixed);
    EXPECT_EQ(read.levels.size(), 1u);
    ASSERT_NE(read.Find(5), nullptr);
    EXPECT_EQ(*read.Find(5), Rec(Finish::Own, 9, 11));
    EXPECT_EQ(read.keptLines, bad);
    // The kept lines are written last and unchanged, so the final bad.size() lines of the output
    // equal the bad lines themselves.
    const std::vector<std::string> written = ProgressFileLines(read);
    EXPECT_EQ(std::vector<std::string>(written.end() - static_cast<long>(bad.size()), written.end()), bad);
}

// For own keys the text is the moves over the shortest, or the moves alone when no shortest is
// known. atShortest also holds below the shortest, as 17 against 18 shows. Tips show only the
// word, a watched finish shows nothing, and neither counts as at the shortest.
TEST(ProgressFile, TheBrowsersColumn) {
    struct Case {
        LevelProgress record;
        std::optional<int> shortest;
        const char* text;
        bool atShortest;
    } cases[] = {
        {Rec(Finish::Own, 18, 20), 18, "18 / 18", true}, {Rec(Finish::Own, 23, 30), 18, "23 / 18", false},
        {Rec(Finish::Own, 17, 30), 18, "17 / 18", true}, {Rec(Finish::Own, 23, 30), std::nullopt, "23", false},
        {Rec(Finish::Tips, 18, 20), 18, "tips", false},  {Rec(Finish::Watched, {}, {}), 18, "", false},
    };
    for (const Case& c : cases) {
        const ProgressColumn column = ProgressColumnOf(c.record, c.shortest);
        EXPECT_EQ(column.text, c.text);
        EXPECT_EQ(column.atShortest, c.atShortest) << c.text;
    }
}

// The two panel lines are joined by '\r'. A single move is written as "move", and without a
// shortest only the level line remains.
TEST(ProgressFile, TheSidePanelsLine) {
    EXPECT_EQ(ProgressPanelText(5, 23, 18), "Level 5: 23 moves\rShortest: 18");
    EXPECT_EQ(ProgressPanelText(12, 1, std::nullopt), "Level 12: 1 move");
}

// SolutionMoves counts only moves and stops at the finish. "wweeeeeww" gives 4: the first two keys
// are turns, and the two keys after the level is finished are ignored.
TEST(Shortest, MovesAreCountedAsTheGameCountsThem) {
    Board level;
    DrawText(level, {"#@.$.$", "####################"});
    EXPECT_EQ(SolutionMoves(level, "eeee"), 4);
    // Turns are keystrokes, not moves; keys after the end change nothing.
    EXPECT_EQ(SolutionMoves(level, "wweeeeeww"), 4);
    // A key sequence that leaves letters behind gives no count at all rather than a partial one,
    // and so does an empty sequence.
    EXPECT_EQ(SolutionMoves(level, "eee"), std::nullopt);
    EXPECT_EQ(SolutionMoves(level, ""), std::nullopt);
}

// --- A game session recording the player's progress ---

class ProgressTest : public GameTest {
protected:
    // The progress file lives in the player's copy of the game folder, never in the program's.
    std::filesystem::path ProgressFile() const { return player / "GamePack01" / kProgressFileName; }
    // An unreadable file and a missing record both give nullopt, so callers cannot tell the two
    // apart. Otherwise the caller gets a copy of the record.
    std::optional<LevelProgress> Recorded(int level) const {
        auto book = ReadProgressFile(ProgressFile());
        if (!book || !book->Find(level)) return std::nullopt;
        return *book->Find(level);
    }
    // The solution goes into the shipped game folder's solutions folder, named like the level file
    // but with the recording extension. A failing ASSERT here only leaves this helper, not the
    // test.
    void WriteSolution(int n, const std::string& keys) {
        std::filesystem::create_directories(program / "GamePack01" / kSolutionsFolder);
        ASSERT_TRUE(WriteTextLinesAtomically(program / "GamePack01" / kSolutionsFolder /
                                                 LevelFileNameFor(kLevelPrefix, n, kRecordingExtension),
                                             {"Stairs", keys}));
    }
    // Level 1 (row 14: a wall, Carl, two letters to his right: "eeee"
    // finishes it in four moves) and level 2 to go on to.
    void TwoLevels() {
        WriteLevel(1);
        WriteLevel(2, TestLevel().Title("Second"));
    }
};

// The keys are Left and Right (turns), Right (a move), undo, and four moves right: eight presses
// in all. The undone move and the undo itself are not counted, which leaves 6 keystrokes for 4
// moves.
TEST_F(ProgressTest, OwnKeysAreRecordedWithTheKeystrokesThatStayed) {
    TwoLevels();
    WriteSolution(1, "eeee");
    Open();
    // Two turns (keystrokes, no moves), a step taken back, then the way.
    Keys({GameKey::Left, GameKey::Right, GameKey::Right});
    Type("u");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // Being on level 2 shows that the finish was handled before the count is checked.
    ASSERT_EQ(session->Header().LevelNumber, 2);
    EXPECT_EQ(Recorded(1), Rec(Finish::Own, 4, 6));
    // After the congratulation, the side panel sets the moves against the shortest.
    EXPECT_EQ(port.messageWindows.size(), 1u);
    EXPECT_EQ(session->View().progressLabel, "Level 1: 4 moves\rShortest: 4");
    EXPECT_TRUE(port.messageBoxes.empty());
}

TEST_F(ProgressTest, TipsAreRecordedAsSuch) {
    TwoLevels();
    Open();
    // Each tip makes one move, so four tips finish the level in 4 moves and 4 keystrokes.
    Type("tttt");
    ASSERT_EQ(session->Header().LevelNumber, 2);
    EXPECT_EQ(Recorded(1), Rec(Finish::Tips, 4, 4));
    // One tip is enough to make it a finish with tips.
    Type("p");
    Keys({GameKey::Right});
    Type("t");
    Keys({GameKey::Right, GameKey::Right});
    // This second finish used tips again and is no better, so the record stays as it was.
    EXPECT_EQ(Recorded(1), Rec(Finish::Tips, 4, 4));
    // The label has no Shortest line because no solution was written for level 1 in this test.
    EXPECT_EQ(session->View().progressLabel, "Level 1: 4 moves");
}

TEST_F(ProgressTest, AWatchedSolutionIsNoSolve) {
    TwoLevels();
    WriteSolution(1, "eeee");
    Open();
    // Answering Yes to the question starts playback, and the four spaces below each play one step
    // of the solution.
    port.messageAnswers = {Answer::Yes};  // watch the solution
    Type("k");
    Type("    ");
    ASSERT_EQ(session->Header().LevelNumber, 2);
    // A finish reached by playback is stored as watched, with no counts.
    EXPECT_EQ(Recorded(1), Rec(Finish::Watched, {}, {}));
    // Playing it by hand afterwards makes it solved.
    Type("p");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // Own keys outrank a watched finish, so this replaces the record.
    EXPECT_EQ(Recorded(1), Rec(Finish::Own, 4, 4));
}

TEST_F(ProgressTest, TheBestIsNeverWorsened) {
    TwoLevels();
    Open();
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    ASSERT_EQ(Recorded(1), Rec(Finish::Own, 4, 4));
    // A longer way (there and back again), then one with tips.
    Type("p");
    // Right moves, Left turns, Left moves, Right turns, and the four Rights then move: 8
    // keystrokes for 6 moves, which is worse than the record of 4/4.
    Keys({GameKey::Right, GameKey::Left, GameKey::Left, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right,
          GameKey::Right});
    EXPECT_EQ(session->Header().LevelNumber, 2);
    // The panel shows this finish's own moves, not the stored best.
    EXPECT_EQ(session->View().progressLabel, "Level 1: 6 moves");
    Type("p");
    Type("tttt");
    // A tips finish after own keys is dropped, and so the longer own finish before it was too.
    EXPECT_EQ(Recorded(1), Rec(Finish::Own, 4, 4));
}

TEST_F(ProgressTest, ARestoredGameHasNoKnownKeystrokes) {
    TwoLevels();
    Open();
    Keys({GameKey::Right});
    Type("s");
    Type("r");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right});
    // The move made before saving still counts, 1 + 3 = 4, but restoring loses the keystroke
    // count.
    EXPECT_EQ(Recorded(1), Rec(Finish::Own, 4, std::nullopt));
}

TEST_F(ProgressTest, SwitchedOffOrInTheDemonstrationNothingIsRecorded) {
    TwoLevels();
    session = std::make_unique<GameSession>(port, dialogs, settings, board, false);
    // Recording is switched off before Start, so even the first finish writes no file and leaves
    // the panel line empty.
    session->RecordProgress(false);
    session->Start();
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    ASSERT_EQ(session->Header().LevelNumber, 2);
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
    EXPECT_EQ(session->View().progressLabel, "");

    // The demonstration's level, finished by hand once its keystrokes ran out.
    auto demo = LevelLines(TestLevel().Title("Demo"));
    demo.insert(demo.end(), {"e", "0"});
    ASSERT_TRUE(WriteTextLinesAtomically(program / kDemoLevelFileName, demo));
    Open(true);
    // One space runs the stored key and ends playback. The three Rights by hand then finish the
    // level and close the session, and still nothing is recorded.
    Type(" ");
    ASSERT_FALSE(session->PlaybackState().InPlayback());
    Keys({GameKey::Right, GameKey::Right, GameKey::Right});
    ASSERT_TRUE(session->Closing());
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
    EXPECT_EQ(session->View().progressLabel, "");
}

TEST_F(ProgressTest, ADamagedFileIsToldOnceAndWhatItHeldIsKept) {
    TwoLevels();
    // Only the first line is readable. The second line has words in place of counts, and the third
    // is control bytes.
    WriteBytes(ProgressFile(), "0005 own 9 11\r\n0006 own nine eleven\r\n\x01\x02\x03\r\n");
    Open();
    ASSERT_EQ(port.messageBoxes.size(), 1u);
    EXPECT_EQ(port.messageBoxes[0].text, ProgressDamagedMessage(ProgressFile().string()));
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    Type("p");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    // Two finishes later there is still only the one box from opening, so the damage is told once.
    EXPECT_EQ(port.messageBoxes.size(), 1u);
    const auto book = ReadProgressFile(ProgressFile());
    ASSERT_TRUE(book);
    EXPECT_EQ(book->levels.size(), 2u);
    EXPECT_EQ(*book->Find(5), Rec(Finish::Own, 9, 11));
    EXPECT_EQ(*book->Find(1), Rec(Finish::Own, 4, 4));
    // The rewrite keeps level 5, adds level 1 and carries both bad lines over unchanged, without
    // their CRLF endings.
    EXPECT_EQ(book->keptLines, (std::vector<std::string>{"0006 own nine eleven", "\x01\x02\x03"}));
}

TEST_F(ProgressTest, AFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
    TwoLevels();
    // The explicit length of 18 keeps the three NUL bytes that a plain C-string would cut off.
    // With these bytes the file counts as unreadable rather than damaged.
    const std::string binary("0005 own 9 11\r\n\0\0\0", 18);
    WriteBytes(ProgressFile(), binary);
    Open();
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    Type("p");
    Keys({GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Right});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{ProgressUnreadableMessage(ProgressFile().string())});
    // The file is left byte for byte as it was, even after two finishes.
    EXPECT_EQ(ReadBytes(ProgressFile()), binary);
    // The finish still shows on the panel, from the session rather than the file.
    EXPECT_EQ(session->View().progressLabel, "Level 1: 4 moves");
}

TEST_F(ProgressTest, TheBrowserShowsTheBestAgainstTheShortest) {
    TwoLevels();
    WriteLevel(3, TestLevel().Title("Third"));
    WriteLevel(4, TestLevel().Title("Fourth"));
    WriteSolution(1, "eeee");
    WriteSolution(2, "eeee");
    // The solution of level 4 does not finish it.
    WriteSolution(4, "ee");
    // The line for level 5 has no level file, so the browser lists four rows and never shows it.
    ASSERT_TRUE(WriteTextLinesAtomically(ProgressFile(), {"0001 own 4 4", "0002 own 6 9", "0003 tips 4 4",
                                                          "0004 own 5 5", "0005 watched - -"}));
    LevelBrowser::Setup setup;
    setup.folders = settings.Folders();
    setup.prefix = kLevelPrefix;
    setup.gameFolderName = "GamePack01";
    // The browser is given the same folders as the session's settings, so it reads the same
    // progress file.
    LevelBrowser browser(setup);
    ASSERT_EQ(browser.Rows().size(), 4u);
    std::vector<std::pair<std::string, bool>> shown;
    for (const ProgressColumn& column : browser.RowProgress()) shown.emplace_back(column.text, column.atShortest);
    // Level 2 shows 6 against the shortest of 4. Level 4 shows its moves alone because its
    // solution "ee" does not finish it, so it has no shortest.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                         {"4 / 4", true}, {"6 / 4", false}, {"tips", false}, {"5", false}}));
}

}  // namespace
}  // namespace sortwhirl::testing
