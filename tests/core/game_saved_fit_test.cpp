// A saved game is restored only when its player state fits its board, and
// every position the game lets the player save restores exactly.

#include "core/game/SavedGameState.h"
#include "game_fixture.h"

namespace sortwhirl::testing {
namespace {

// Tiles of the fixture's level (row 14 from `row14`), with single cells
// changed: {row, col, code}.
struct CellEdit {
    // Rows and columns count from 1, as in the board's Code(row, col).
    int row, col;
    char code;
};

std::string EditedTiles(const std::string& row14, std::initializer_list<CellEdit> edits) {
    std::string tiles = TilesFor(row14);
    // Tiles are stored row by row, so row 13, column 2 lands at 12 * kCols + 1, the cell just
    // above Carl.
    for (const auto& e : edits) tiles[static_cast<std::size_t>((e.row - 1) * kCols + (e.col - 1))] = e.code;
    return tiles;
}

// An under-layer string with `code` at one cell (0: none anywhere).
std::string UnderWith(int row, int col, char code) {
    std::string under(kCells, ' ');
    // Code 0 skips the write, which also keeps the (0, 0) call from indexing at -kCols - 1.
    if (code) under[static_cast<std::size_t>((row - 1) * kCols + (col - 1))] = code;
    return under;
}

// One saved player state, in the string form ParseSavedGameState reads, set against a tile and
// under-layer pair, and whether the two may go together.
struct FitCase {
    const char* name;
    std::string state;
    std::string tiles;
    std::string under;
    bool fits;
};

std::vector<FitCase> FitCases() {
    const std::string plain = TilesFor("b@a$");  // Carl at row 14, column 2
    const std::string none = UnderWith(0, 0, 0);
    // State strings read carrying (y or n), container digit, facing, moves; a carried thing sits
    // in row 13 above Carl, and containers 6, 8 and 9 must match the under-layer code at Carl's
    // own cell.
    return {
        {"free-handed on a plain board", "n0e3", plain, none, true},
        {"carrying a box", "y0w3", EditedTiles("b@a$", {{13, 2, code::Box}}), none, true},
        {"carrying a bomb", "y0e0", EditedTiles("b@a$", {{13, 2, code::Bomb}}), none, true},
        {"carrying an empty elevator", "y0e0", EditedTiles("b@a$", {{13, 2, code::UpElevator}}), none, true},
        {"carrying a wall", "y0e0", EditedTiles("b@a$", {{13, 2, code::Wall}}), none, false},
        {"carrying open space", "y0e0", plain, none, false},
        {"carrying a letter", "y0e0", EditedTiles("b@a$", {{13, 2, code::Letter}}), none, false},
        {"carrying a reel", "y0e0", EditedTiles("b@a$", {{13, 2, code::Reel}}), none, false},
        {"carrying in row 1", "y0e0", EditedTiles("bba$", {{1, 2, code::Carl}}), none, false},
        {"carrying inside an empty box", "y6e0", EditedTiles("b@a$", {{13, 2, code::Box}}),
         UnderWith(14, 2, code::EmptyBox), false},
        {"in an empty box", "n6e5", plain, UnderWith(14, 2, code::EmptyBox), true},
        {"in an up-elevator", "n8w5", plain, UnderWith(14, 2, code::UpElevator), true},
        {"in a down-elevator", "n9e5", plain, UnderWith(14, 2, code::DownElevator), true},
        {"in an empty box that is not there", "n6e5", plain, none, false},
        {"in an up-elevator that is a down-elevator", "n8e5", plain, UnderWith(14, 2, code::DownElevator), false},
        {"in a down-elevator that is an empty box", "n9e5", plain, UnderWith(14, 2, code::EmptyBox), false},
        {"in an elevator under somebody else", "n8e5", plain, UnderWith(14, 3, code::UpElevator), false},
        // A level may open with Carl standing in an elevator; he is not in it
        // until he walks into one, and such a position saves as container 0.
        {"placed in an elevator by the level", "n0e0", plain, UnderWith(14, 2, code::UpElevator), true},
        {"without Carl", "n0e0", TilesFor("baa$"), none, false},
        {"with two Carls", "n0e0", TilesFor("b@@$"), none, false},
        {"without a letter", "n0e0", TilesFor("b@aa"), none, false},
    };
}

TEST(SavedGameFit, StateMustFitTheBoard) {
    for (const auto& c : FitCases()) {
        // Every case must parse, so a false result below is a misfit and never a format error.
        auto state = ParseSavedGameState(c.state);
        ASSERT_TRUE(state) << c.name;
        EXPECT_EQ(SavedGameFitsBoard(*state, c.tiles, c.under), c.fits) << c.name;
    }
}

class SavedGameFitTest : public GameTest {
protected:
    // Starts from a level file's lines carrying the given player state, then swaps in the
    // under-layer and tiles, so the title becomes Saved.
    void WriteSave(int n, const std::string& state, const std::string& tiles, const std::string& under) {
        auto lines = LevelLines(TestLevel().Title("Saved"), state);
        lines[2] = under;
        lines[3] = tiles;
        ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(n, kSavedGameExtension), lines));
    }

    // Everything a restore could touch: board layers, play state, the three panel labels and the
    // undo depth, compared field by field by the defaulted ==.
    struct Snapshot {
        std::string tiles, under;
        PlayState play;
        std::string caption, moves, letters;
        int undoSteps;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        const PlayState play = session->Play();
        return {board.TileString(),      board.UnderString(),        play,
                session->View().caption, session->View().movesLabel, session->View().lettersLabel,
                session->UndoSteps()};
    }
};

TEST_F(SavedGameFitTest, ASavedGameThatDoesNotFitItsBoardIsRefused) {
    // Two letters, so the single Right before each restore moves Carl without finishing the level.
    WriteLevel(1, TestLevel().Row("b@a$a$"));
    for (const auto& c : FitCases()) {
        if (c.fits) continue;
        Open();
        Keys({GameKey::Right});  // one move made, one undo step
        const Snapshot before = Take();
        // A fresh port leaves only the restore attempt's beeps and boxes to count.
        port = FakePort{};
        WriteSave(1, c.state, c.tiles, c.under);
        Type("r");
        EXPECT_EQ(port.beeps, 0) << c.name;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The saved game of level 1 could not be read."}) << c.name;
        // A refused restore leaves the position, labels and the one undo step exactly as they
        // were.
        EXPECT_TRUE(Take() == before) << c.name;
        EXPECT_FALSE(session->Play().carrying) << c.name;
    }
}

TEST_F(SavedGameFitTest, ASavedGameThatFitsIsRestoredWithItsState) {
    WriteLevel(1, TestLevel().Row("b@a$a$"));
    for (const auto& c : FitCases()) {
        // Each fitting save's tiles come from row b@a$, unlike the level's own row, so the board
        // check shows the saved tiles were taken.
        if (!c.fits) continue;
        Open();
        Keys({GameKey::Right});
        // Only beeps are reset here; message boxes from earlier cases are not checked.
        port.beeps = 0;
        WriteSave(1, c.state, c.tiles, c.under);
        Type("r");
        EXPECT_EQ(port.beeps, 0) << c.name;
        auto state = ParseSavedGameState(c.state);
        EXPECT_EQ(session->Play().carrying, state->carrying) << c.name;
        EXPECT_EQ(session->Play().containerItem, state->containerItem) << c.name;
        EXPECT_EQ(session->Play().facing, state->facing) << c.name;
        EXPECT_EQ(session->Play().moves, state->moves) << c.name;
        EXPECT_EQ(board.TileString(), c.tiles) << c.name;
        // The caption takes its title from the saved file, not from the level.
        EXPECT_EQ(session->View().caption, "Level #1 by Ann:  Saved") << c.name;
    }
}

// After every key of a walk through boxes and containers, "s" then "r"
// comes back to exactly the position that was saved.
TEST_F(SavedGameFitTest, EveryPositionTheGameSavesRestores) {
    // Carl, a box to lift, a gap, an empty box, a gap, an up-elevator, letters.
    WriteLevel(1, TestLevel().Row("@dafaha$$"));
    Open();
    const GameKey keys[] = {GameKey::PickDrop, GameKey::Right, GameKey::Right, GameKey::Left, GameKey::Right,
                            GameKey::PickDrop, GameKey::Right, GameKey::Right, GameKey::Left, GameKey::Right,
                            GameKey::Right,    GameKey::Right, GameKey::Right, GameKey::Up,   GameKey::Left};
    int step = 0;
    for (GameKey k : keys) {
        Keys({k});
        ++step;
        // Every key must leave the game playing, since saving after a loss only beeps.
        ASSERT_EQ(session->Play().gameState, GameState::Playing) << "after key " << step;
        const Snapshot saved = Take();
        port.beeps = 0;
        Type("s");
        Type("r");
        // No beep means both the save and the restore were accepted.
        EXPECT_EQ(port.beeps, 0) << "after key " << step;
        Snapshot restored = Take();
        restored.undoSteps = saved.undoSteps;  // restoring empties the history
        EXPECT_EQ(restored.tiles, saved.tiles) << "after key " << step;
        EXPECT_EQ(restored.under, saved.under) << "after key " << step;
        EXPECT_EQ(restored.play.carrying, saved.play.carrying) << "after key " << step;
        EXPECT_EQ(restored.play.containerItem, saved.play.containerItem) << "after key " << step;
        EXPECT_EQ(restored.play.facing, saved.play.facing) << "after key " << step;
        EXPECT_EQ(restored.play.moves, saved.play.moves) << "after key " << step;
        EXPECT_EQ(restored.play.lettersLeft, saved.play.lettersLeft) << "after key " << step;
    }
    EXPECT_EQ(board.carlRow, 13);  // up on the last letter
}

// The saved line after each key shows the walk reaching carrying (y), the empty box (6) and the
// up-elevator (8): lift, two moves, drop, then into the box, out, and into the elevator.
TEST_F(SavedGameFitTest, TheWalkCoversCarryingAndBothContainers) {
    WriteLevel(1, TestLevel().Row("@dafaha$$"));
    Open();
    std::vector<std::string> states;
    for (GameKey k : {GameKey::PickDrop, GameKey::Right, GameKey::Right, GameKey::PickDrop, GameKey::Right,
                      GameKey::Right, GameKey::Right}) {
        Keys({k});
        Type("s");
        auto lines = ReadTextLines(LevelPath(1, kSavedGameExtension));
        ASSERT_TRUE(lines);
        // Line index 4 of a saved game file holds the player state.
        states.push_back((*lines)[4]);
    }
    // Moves count every key here, the lift and the drop included, so the last digits run 1 to 7.
    EXPECT_EQ(states, (std::vector<std::string>{"y0e1", "y0e2", "y0e3", "n0e4", "n6e5", "n0e6", "n8e7"}));
}

TEST_F(SavedGameFitTest, APositionWithoutCarlCannotBeSaved) {
    // The bomb falls onto Carl as the level opens and blows him up; the
    // letter survives, so the level goes on without him.
    std::string tiles = EditedTiles("b@a$", {{10, 2, code::Bomb}});
    // Written by hand so the bomb stands in column 2 of row 10, above Carl, with a blank
    // under-layer.
    ASSERT_TRUE(WriteTextLinesAtomically(LevelPath(1),
                                         {"QUARL:0Boom", "n", std::string(kCells, ' '), tiles, "n", "Ann", "", "^"}));
    Open();
    ASSERT_EQ(session->Play().gameState, GameState::Playing);
    // Row 0 marks that no Carl is left on the board.
    ASSERT_EQ(board.carlRow, 0);
    port.beeps = 0;
    port.sounds.clear();
    Type("s");
    EXPECT_EQ(port.beeps, 1);
    // The refused save plays no save sound and leaves no file.
    EXPECT_TRUE(port.sounds.empty());
    EXPECT_FALSE(std::filesystem::exists(LevelPath(1, kSavedGameExtension)));
}

}  // namespace
}  // namespace sortwhirl::testing
