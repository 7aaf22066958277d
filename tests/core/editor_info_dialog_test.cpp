/*
 * Checks LastLevelNumber and LevelInfoDialog against a FakeLevelStore whose `existing` set lists
 * the level numbers on file. The dialog starts from the header it is given and keeps its own
 * copies of the fields. Confirm writes those copies back into the header and Cancel leaves the
 * header alone, except for a new level's number, which is written in when the dialog opens. Save
 * mode shows the number spin and Information mode hides it.
 */
#include <gtest/gtest.h>

#include "editor_fakes.h"

namespace sortwhirl::editor::testing {
namespace {

// Builds a header with only the number set, so every other field keeps its default.
LevelHeader Numbered(int number) {
    LevelHeader header;
    header.LevelNumber = number;
    return header;
}

TEST(LastLevelNumber, StopsAtTheFirstGap) {
    struct Case {
        std::set<int> files;
        int last;
    };
    // The count runs up from 1 and stops before the first missing number: {1,2,3,5} gives 3
    // because 4 is absent, and {2,3} gives 0 because 1 is absent.
    const Case cases[] = {{{1, 2, 3}, 3}, {{}, 0}, {{1, 2, 3, 5}, 3}, {{2, 3}, 0}};
    for (const auto& k : cases) {
        FakeLevelStore store;
        store.existing = k.files;
        EXPECT_EQ(LastLevelNumber(store), k.last);
    }
}

TEST(LevelInfoDialog, ANewLevelIsNumberedOnOpeningAndKeepsItAfterCancel) {
    struct Case {
        std::set<int> files;
        int headerNumber;
        int shown;
    };
    // A header number of 0 marks a new level, which is shown as LastLevelNumber plus one:
    // {1,2,3,5} gives 3 + 1 = 4. A nonzero number is kept as it is.
    const Case cases[] = {
        {{1, 2, 3}, 0, 4}, {{}, 0, 1}, {{1, 2, 3, 5}, 0, 4}, {{1, 2, 3}, 7, 7},  // a loaded level keeps its number
    };
    for (const auto& k : cases) {
        FakeLevelStore store;
        store.existing = k.files;
        LevelHeader header;
        header.LevelNumber = k.headerNumber;
        LevelInfoDialog d(header, InfoMode::Save, store);
        EXPECT_EQ(d.levelNumber(), k.shown);
        EXPECT_EQ(d.levelText(), std::to_string(k.shown));
        d.Cancel();
        EXPECT_FALSE(d.confirmed());
        // The number chosen on opening is already in the header, so it stays after Cancel.
        EXPECT_EQ(header.LevelNumber, k.shown);
    }
}

TEST(LevelInfoDialog, ModesDifferInButtonAndSpin) {
    FakeLevelStore store;
    LevelHeader header;
    LevelInfoDialog save(header, InfoMode::Save, store);
    EXPECT_TRUE(save.spinVisible());
    EXPECT_EQ(save.confirmText(), "Save");
    EXPECT_EQ(save.confirmAccessKey(), 'S');
    LevelInfoDialog info(header, InfoMode::Information, store);
    EXPECT_FALSE(info.spinVisible());
    EXPECT_EQ(info.confirmText(), "Okay");
    EXPECT_EQ(info.confirmAccessKey(), 'O');
    EXPECT_EQ(LevelInfoDialog::Caption(), "Sortwhirl Level Information");
}

TEST(LevelInfoDialog, SpinRunsFromOneTo9999AndTheLabelFollows) {
    FakeLevelStore store;
    LevelHeader header = Numbered(5);
    LevelInfoDialog d(header, InfoMode::Save, store);
    // Each pair is the value set and the value shown afterwards. Values are clamped into 1..9999,
    // so 0 and -3 show 1 and 10000 shows 9999.
    const std::pair<int, int> turns[] = {{6, 6}, {0, 1}, {-3, 1}, {9999, 9999}, {10000, 9999}, {123, 123}};
    for (auto [value, shown] : turns) {
        d.SetLevelNumber(value);
        EXPECT_EQ(d.levelNumber(), shown);
        EXPECT_EQ(d.levelText(), std::to_string(shown));
    }
    EXPECT_EQ(header.LevelNumber, 5);  // only confirming changes the level
    d.Confirm();
    EXPECT_EQ(header.LevelNumber, 123);
}

TEST(LevelInfoDialog, InInformationModeOkayKeepsTheNumber) {
    FakeLevelStore store;
    LevelHeader header = Numbered(8);
    LevelInfoDialog d(header, InfoMode::Information, store);
    // Information mode has no spin, so Confirm leaves the number at 8 and ignores the 99.
    d.SetLevelNumber(99);
    d.Confirm();
    EXPECT_EQ(header.LevelNumber, 8);
}

TEST(LevelInfoDialog, ConfirmTrimsTextsAndTurnsLineBreaksIntoBlanks) {
    FakeLevelStore store;
    LevelHeader header = Numbered(1);
    LevelInfoDialog d(header, InfoMode::Information, store);
    d.SetTitle("  Two  Rooms ");
    d.SetAuthor("\r\nAl\n");
    // Each "\r" and each "\n" turns into one blank before the text is trimmed. So "\r\n" becomes
    // two blanks, and the blanks inside the title are kept.
    d.SetHint(" Go left\r\nthen up\rfast ");
    d.SetSkill(3);
    d.Confirm();
    EXPECT_TRUE(d.confirmed());
    EXPECT_EQ(header.LevelTitle, "Two  Rooms");
    EXPECT_EQ(header.LevelAuthor, "Al");
    EXPECT_EQ(header.LevelHint, "Go left  then up fast");
    EXPECT_EQ(header.LevelSkill, 3);
}

TEST(LevelInfoDialog, CancelKeepsTheHeader) {
    FakeLevelStore store;
    // Edits made in the dialog, including the number, are dropped on Cancel.
    LevelHeader header = Header(3, 1, "T", "A", "H", "n");
    LevelInfoDialog d(header, InfoMode::Save, store);
    EXPECT_EQ(d.title(), "T");
    EXPECT_EQ(d.author(), "A");
    EXPECT_EQ(d.hint(), "H");
    d.SetTitle("X");
    d.SetSkill(0);
    d.SetLevelNumber(9);
    d.Cancel();
    EXPECT_EQ(header.LevelTitle, "T");
    EXPECT_EQ(header.LevelSkill, 1);
    EXPECT_EQ(header.LevelNumber, 3);
}

TEST(LevelInfoDialog, SkillIsAlwaysOneOfTheFour) {
    FakeLevelStore store;
    // Each pair is the stored skill and the entry selected. A stored skill outside 0..3 selects 0,
    // and SetSkill with a value not in the list keeps the current selection.
    const std::pair<int, int> cases[] = {{2, 2}, {0, 0}, {-1, 0}, {4, 0}};
    for (auto [stored, selected] : cases) {
        LevelHeader header;
        header.LevelSkill = stored;
        LevelInfoDialog d(header, InfoMode::Information, store);
        EXPECT_EQ(d.skill(), selected) << stored;
        d.SetSkill(7);  // not in the list
        EXPECT_EQ(d.skill(), selected);
        d.Confirm();
        EXPECT_EQ(header.LevelSkill, selected);
    }
}

TEST(LevelInfoDialog, TitleAndAuthorHoldAtMost100Characters) {
    FakeLevelStore store;
    LevelHeader header;
    LevelInfoDialog d(header, InfoMode::Information, store);
    // Title and author are cut to 100 characters, while the hint has no such limit and keeps all
    // 300.
    d.SetTitle(std::string(150, 't'));
    d.SetAuthor(std::string(101, 'a'));
    d.SetHint(std::string(300, 'h'));
    d.Confirm();
    EXPECT_EQ(header.LevelTitle.size(), 100u);
    EXPECT_EQ(header.LevelAuthor.size(), 100u);
    EXPECT_EQ(header.LevelHint.size(), 300u);
}

}  // namespace
}  // namespace sortwhirl::editor::testing
