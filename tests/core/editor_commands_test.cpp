/*
 * Runs the LevelEditor's New, Info, Load, Save and Quit commands inside an EditorFixture, whose
 * fake port, dialogs and level store stand in for the user and the disk. A test scripts the user
 * ahead of time: messageAnswers answer message boxes in turn, browseAnswers name the file the
 * browser returns, and infoScripts drive each level information dialog. It then checks what the
 * fakes recorded: boxes shown, reads, writes and dialogs opened. board.levelChanged decides
 * whether New, Load and Quit ask before discarding work, and a successful load or save clears it.
 */
#include <gtest/gtest.h>

#include "editor_fakes.h"

namespace sortwhirl::editor::testing {
namespace {

using Fixture = EditorFixture;

// A level file: walls along the bottom, Carl at (14, 3), a letter at (14, 18).
FakeLevelStore::Level SampleLevel() {
    // Every tile starts open and every under layer blank before the walls, Carl and the letter are
    // laid.
    FakeLevelStore::Level l;
    l.tiles = std::string(kCells, code::Open);
    l.under = std::string(kCells, ' ');
    // Column c counts from 1, hence c - 1. Row kRows - 1 counted from 0 is the bottom row.
    for (int c = 1; c <= kCols; ++c) l.tiles[(kRows - 1) * kCols + c - 1] = code::Wall;
    // Index 13 * kCols + 2 is row 14, column 3 in the 1-based Board coordinates; the letter at +
    // 17 lands in column 18.
    l.tiles[13 * kCols + 2] = code::Carl;
    l.tiles[13 * kCols + 17] = code::Letter;
    l.header.LevelTitle = "Up";
    l.header.LevelAuthor = "Al";
    l.header.LevelHint = "Go";
    l.header.LevelSkill = 2;
    l.header.SecretMessage = "abc";
    return l;
}

// Level 12 loaded, then a box laid.
void LoadSampleThenChangeIt(Fixture& f) {
    // The file is stored under its name and picked by the browse answer. The box laid afterwards
    // leaves the loaded level with unsaved changes.
    f.store.files["Duze0012.lev"] = SampleLevel();
    f.dialogs.browseAnswers = {"Duze0012.lev"};
    ASSERT_TRUE(f.commands().Load());
    f.Lay(item::Box, 2, 2);
}

// Building the editor clears the board, title, author and hint, and marks nothing as changed. It
// numbers the level with the store's next free number, 1 here, yet keeps skill 3 and the secret.
TEST(EditorOpening, BeginsANewLevelKeepingSkillAndSecretUnderTheNextFreeNumber) {
    Board board;
    board.SetTile(3, 3, item::Wall);
    LevelHeader header = Header(7, 3, "T", "A", "H", "sec");
    PlacementAnchor anchor;
    sortwhirl::testing::FakePort port;
    FakeDialogs dialogs;
    FakeLevelStore store;
    LevelEditor editor(board, header, anchor, port, dialogs, store);

    // Without a loaded or given title, the caption carries no " - " part.
    EXPECT_EQ(editor.caption(), "Sortwhirl Editor");
    EXPECT_EQ(editor.statusText(), " Current Selection:  Open Space");
    EXPECT_EQ(board.TileString(), std::string(kCells, code::Open));
    EXPECT_FALSE(board.levelChanged);
    EXPECT_EQ(board.carlRow, 0);
    EXPECT_EQ(header.LevelTitle, "");
    EXPECT_EQ(header.LevelAuthor, "");
    EXPECT_EQ(header.LevelHint, "");
    EXPECT_EQ(header.LevelNumber, 1);  // not the 7 last edited: the folder is empty
    EXPECT_EQ(header.LevelSkill, 3);
    EXPECT_EQ(header.SecretMessage, "sec");
    EXPECT_TRUE(port.messageBoxes.empty());
}

// Answering No to the question leaves the loaded level, its header and the pending change in
// place.
TEST(EditorNew, AnsweredNoChangesNothing) {
    Fixture f;
    LoadSampleThenChangeIt(f);
    std::string tiles = f.board.TileString();

    f.port.messageAnswers = {Answer::No};
    f.commands().New();
    EXPECT_EQ(f.board.TileString(), tiles);
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - Up");
    EXPECT_EQ(f.header.LevelNumber, 12);
    EXPECT_EQ(f.header.LevelTitle, "Up");
    EXPECT_TRUE(f.board.levelChanged);
}

// After Yes, the level goes back to number 0, not yet numbered, and the item choice returns to
// open space. With levelChanged cleared, Quit closes without asking.
TEST(EditorNew, AnsweredYesAfterALoadStartsAfresh) {
    Fixture f;
    LoadSampleThenChangeIt(f);

    f.port.messageAnswers = {Answer::Yes};
    f.commands().New();
    EXPECT_EQ(f.board.TileString(), std::string(kCells, code::Open));
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor");
    EXPECT_EQ(f.header.LevelTitle, "");
    EXPECT_EQ(f.header.LevelAuthor, "");
    EXPECT_EQ(f.header.LevelHint, "");
    EXPECT_EQ(f.header.LevelNumber, 0);
    EXPECT_EQ(f.header.LevelSkill, 2);  // the next save preselects it
    EXPECT_EQ(f.board.carlRow, 0);
    EXPECT_EQ(f.placer().currentItem(), item::Open);
    EXPECT_FALSE(f.board.levelChanged);
    std::size_t boxes = f.port.messageBoxes.size();
    EXPECT_TRUE(f.commands().Quit());
    EXPECT_EQ(f.port.messageBoxes.size(), boxes);  // no question
}

// Info never marks the level changed, and the caption is rebuilt from the header's title after
// every Info. Cancel drops the typed "Attic", so the caption keeps "Cellar". A third Info with no
// script left closes as by its frame and still shows the cleared title.
TEST(EditorInfo, CaptionFollowsTheTitleWhateverWasPressedAndNothingCountsAsChanged) {
    Fixture f;
    f.dialogs.infoScripts = {[](LevelInfoDialog& d) {
                                 d.SetTitle("Cellar");
                                 d.Confirm();
                             },
                             [](LevelInfoDialog& d) {
                                 d.SetTitle("Attic");
                                 d.Cancel();
                             }};
    f.commands().Info();
    EXPECT_EQ(f.dialogs.infoDialogs.at(0).mode, InfoMode::Information);
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - Cellar");
    EXPECT_FALSE(f.board.levelChanged);
    EXPECT_TRUE(f.commands().Quit());

    f.commands().Info();
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - Cellar");
    f.header.LevelTitle.clear();
    f.commands().Info();  // closed by its frame
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - ");
}

// With unsaved changes, Load asks first. No returns false before the browser opens; Yes browses
// and replaces the box with the sample.
TEST(EditorLoad, WithUnsavedChangesAsksFirst) {
    Fixture f;
    f.store.files["Duze0012.lev"] = SampleLevel();
    f.Lay(item::Box, 2, 2);

    f.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(f.commands().Load());
    ASSERT_EQ(f.port.messageBoxes.size(), 1u);
    EXPECT_EQ(f.port.messageBoxes[0].text,
              "Are you sure you want to load a new level\rwithout saving changes to the current level?");
    EXPECT_EQ(f.port.messageBoxes[0].style, BoxStyle::YesNoExclamation);
    EXPECT_EQ(f.port.messageBoxes[0].title, "Sortwhirl Editor");
    EXPECT_EQ(f.dialogs.browses, 0);
    EXPECT_EQ(f.board.Code(2, 2), code::Box);

    f.port.messageAnswers = {Answer::Yes};
    f.dialogs.browseAnswers = {"Duze0012.lev"};
    EXPECT_TRUE(f.commands().Load());
    EXPECT_EQ(f.board.Code(2, 2), code::Open);
}

// With nothing unsaved, Load asks nothing and reads the chosen file once. The level number 12
// comes from the file, and Carl's position from its tiles. The selected item and the grid survive
// the load.
TEST(EditorLoad, WithoutChangesOpensTheBrowserAtOnceAndReadsTheLevel) {
    Fixture f;
    f.store.files["Duze0012.lev"] = SampleLevel();
    f.placer().SelectItem(item::Letter);
    f.field().ToggleGrid();
    f.dialogs.browseAnswers = {"Duze0012.lev"};

    EXPECT_TRUE(f.commands().Load());
    EXPECT_TRUE(f.port.messageBoxes.empty());
    EXPECT_EQ(f.header.LevelNumber, 12);
    EXPECT_EQ(f.store.reads, std::vector<std::string>{"Duze0012.lev"});
    EXPECT_EQ(f.board.TileString(), SampleLevel().tiles);
    EXPECT_EQ(f.board.carlRow, 14);
    EXPECT_EQ(f.board.carlCol, 3);
    EXPECT_FALSE(f.board.levelChanged);
    EXPECT_EQ(f.placer().currentItem(), item::Letter);
    EXPECT_TRUE(f.field().gridOn());  // the grid stays on
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - Up");
}

// The browser returns nothing, since no answer is scripted, so Load returns false with the board,
// the change flag and the caption untouched.
TEST(EditorLoad, ChoosingNothingChangesNothing) {
    Fixture f;
    f.Lay(item::Box, 2, 2);
    f.port.messageAnswers = {Answer::Yes};
    EXPECT_FALSE(f.commands().Load());
    EXPECT_EQ(f.dialogs.browses, 1);
    EXPECT_EQ(f.board.Code(2, 2), code::Box);
    EXPECT_TRUE(f.board.levelChanged);
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor");
}

// The first box is the unsaved-changes question and the second reports the unreadable file. The
// header number and title, Carl and the change flag are all kept.
TEST(EditorLoad, AnUnreadableFileIsReportedAndChangesNothing) {
    Fixture f;
    f.Lay(item::Carl, 3, 3);
    f.header.LevelNumber = 5;
    f.header.LevelTitle = "Mine";
    f.dialogs.browseAnswers = {"Duze0044.lev"};  // not in the store
    f.port.messageAnswers = {Answer::Yes};

    EXPECT_FALSE(f.commands().Load());
    ASSERT_EQ(f.port.messageBoxes.size(), 2u);
    EXPECT_EQ(f.port.messageBoxes[1].text, "Duze0044.lev could not be read; the level in the editor is unchanged.");
    EXPECT_EQ(f.header.LevelNumber, 5);
    EXPECT_EQ(f.header.LevelTitle, "Mine");
    EXPECT_EQ(f.board.carlRow, 3);
    EXPECT_TRUE(f.board.levelChanged);
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor");
}

// A board with one Carl, changed since the last save.
void DrawOneCarl(Fixture& f) {
    f.Lay(item::Wall, 15, 1);
    f.Lay(item::Carl, 14, 1);
    f.Lay(item::Wall, 15, 2);
    f.Lay(item::Letter, 14, 2);
}

// A second Carl is written with SetCell, since SetTile would move the first one instead. Either
// count stops Save before the information dialog opens and before any write.
TEST(EditorSave, NeedsExactlyOnePostalEmployee) {
    for (int carls : {0, 2}) {
        Fixture f;
        f.Lay(item::Letter, 5, 5);
        if (carls == 2) {  // as a hand-made file may hold them
            f.Lay(item::Carl, 1, 1);
            f.board.SetCell(1, 2, code::Carl, 0);
        }
        std::string caption = f.editor.caption();
        EXPECT_FALSE(f.commands().Save());
        ASSERT_EQ(f.port.messageBoxes.size(), 1u) << carls;
        EXPECT_EQ(f.port.messageBoxes[0].text, "You must have 1 (and only 1) postal employee on the board.");
        EXPECT_EQ(f.port.messageBoxes[0].style, BoxStyle::OkInformation);
        EXPECT_TRUE(f.dialogs.infoDialogs.empty());
        EXPECT_TRUE(f.store.writes.empty());
        EXPECT_TRUE(f.board.levelChanged);
        if (carls == 0) {
            EXPECT_EQ(f.editor.caption(), caption);
        }
    }
}

// Both a Cancel press and a dialog closed with no script stop the save. Number 0 takes the next
// free number, 4 after 1 to 3, when the dialog opens and keeps it. Since nothing was saved, Quit
// still asks.
TEST(EditorSave, CancelledWritesNothingAndQuitStillAsks) {
    for (bool byFrame : {false, true}) {
        Fixture f;
        f.store.existing = {1, 2, 3};
        f.header.LevelNumber = 0;  // not numbered yet
        DrawOneCarl(f);
        if (!byFrame) f.dialogs.infoScripts = {PressCancel};
        EXPECT_FALSE(f.commands().Save());
        EXPECT_EQ(f.dialogs.infoDialogs.at(0).mode, InfoMode::Save);
        EXPECT_TRUE(f.store.writes.empty());
        EXPECT_TRUE(f.board.levelChanged);
        EXPECT_EQ(f.header.LevelNumber, 4);  // numbered on opening, kept
        EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - ");
        f.port.messageAnswers = {Answer::No};
        EXPECT_FALSE(f.commands().Quit());
        EXPECT_EQ(f.port.messageBoxes.back().text, "Are you sure you want to quit without saving changes?");
    }
}

// The dialog's title is trimmed of outer spaces, and its number 42 decides where the level is
// written. A good write clears levelChanged, so Quit asks nothing.
TEST(EditorSave, ConfirmedWritesUnderTheChosenNumberAndQuitClosesWithoutAsking) {
    Fixture f;
    DrawOneCarl(f);
    f.dialogs.infoScripts = {[](LevelInfoDialog& d) {
        d.SetTitle("  Up  ");
        d.SetLevelNumber(42);
        d.Confirm();
    }};
    EXPECT_TRUE(f.commands().Save());
    ASSERT_EQ(f.store.writes.size(), 1u);
    EXPECT_EQ(f.store.writes[0].number, 42);
    EXPECT_EQ(f.store.writes[0].content.title, "Up");
    EXPECT_EQ(f.store.writes[0].tiles, f.board.TileString());
    EXPECT_FALSE(f.board.levelChanged);
    EXPECT_EQ(f.editor.caption(), "Sortwhirl Editor - Up");
    EXPECT_TRUE(f.commands().Quit());
    EXPECT_TRUE(f.port.messageBoxes.empty());
}

// Declined comes from number 3 already existing and No answered to overwriting, so nothing is
// written. Failed comes from a write that was attempted but refused by the store. Either way the
// changes stay unsaved and Quit asks again.
TEST(EditorSave, ADeclinedOrFailedWriteKeepsTheChangesUnsaved) {
    for (WriteResult outcome : {WriteResult::Declined, WriteResult::Failed}) {
        Fixture f;
        f.header.LevelNumber = 3;
        DrawOneCarl(f);
        const bool declined = outcome == WriteResult::Declined;
        if (declined) {
            f.store.existing = {3};
            f.port.messageAnswers = {Answer::No};  // do not overwrite
        } else {
            f.store.writeSucceeds = false;
        }
        f.dialogs.infoScripts = {PressConfirm};
        EXPECT_FALSE(f.commands().Save());
        EXPECT_EQ(f.store.writes.size(), declined ? 0u : 1u);
        EXPECT_TRUE(f.board.levelChanged);
        ASSERT_EQ(f.port.messageBoxes.size(), 1u);  // the question, or the failure told
        EXPECT_EQ(f.port.messageBoxes[0].text, declined
                                                   ? "/levels/Duze3.lev already exists. Do you wish to overwrite it?"
                                                   : "/levels/Duze3.lev could not be saved.");
        f.port.messageAnswers = {Answer::Yes};
        EXPECT_TRUE(f.commands().Quit());
        EXPECT_EQ(f.port.messageBoxes.back().text, "Are you sure you want to quit without saving changes?");
    }
}

// An unchanged level quits at once. With a change, No keeps the editor and its box, Yes closes,
// and neither answer writes anything.
TEST(EditorQuit, AsksOnlyWithUnsavedChanges) {
    Fixture f;
    EXPECT_TRUE(f.commands().Quit());
    EXPECT_TRUE(f.port.messageBoxes.empty());

    f.Lay(item::Box, 1, 1);
    f.port.messageAnswers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(f.commands().Quit());
    EXPECT_EQ(f.port.messageBoxes[0].style, BoxStyle::YesNoExclamation);
    EXPECT_EQ(f.port.messageBoxes[0].title, "Sortwhirl Editor");
    EXPECT_EQ(f.board.Code(1, 1), code::Box);
    EXPECT_TRUE(f.commands().Quit());
    EXPECT_TRUE(f.store.writes.empty());
}

// Shifting the field counts as a change even with no tile laid by hand.
TEST(EditorShift, CountsAsAnUnsavedChange) {
    Fixture f;
    f.field().Shift(ShiftDirection::Up);
    f.port.messageAnswers = {Answer::No};
    EXPECT_FALSE(f.commands().Quit());
}

}  // namespace
}  // namespace sortwhirl::editor::testing
