// The move cycle around the rules: moves and letters, counting, recording, the undo
// ring, the lost and blown-up states, and the container codes the window
// draws an occupant's container look from.

#include <gtest/gtest.h>

#include "rules_harness.h"

namespace sortwhirl::testing {
namespace {

// Carl starts at row 14, column 1, with open floor up to the wall in column 20. The parked letter
// keeps the level in play, since a level without letters is completed as soon as it starts.
const Rows kCorridor = WithParkedLetter({"@..................#", "####################"});

// Counts the cycle's calls to the session. When `recording` is set, it copies the recorded keys at
// the moment of completion, before the cycle turns recording off.
struct Hooks : SessionHooks {
    int completed = 0, ended = 0;
    std::string keysAtCompletion;
    KeyRecording* recording = nullptr;
    void LevelCompleted() override {
        ++completed;
        if (recording) keysAtCompletion = recording->keys;
    }
    void PlayEnded() override { ++ended; }
};

TEST(PlayMove, PlaysEachMoveAndRecordsItsLetter) {
    Table t;
    t.Start(WithParkedLetter({"@d.", "###"}));
    t.cycle.Recording().on = true;
    t.cycle.Play(Move::East);  // walks into the box: refused
    EXPECT_EQ(t.port.beeps, 1);
    t.cycle.Play(Move::PickDrop);
    EXPECT_TRUE(t.play.carrying);
    t.cycle.Play(Move::PickDrop);
    EXPECT_FALSE(t.play.carrying);
    t.cycle.Play(Move::Up);
    EXPECT_EQ(t.board.carlRow, 13);
    t.cycle.Play(Move::West);  // a turn
    EXPECT_EQ(t.play.facing, Facing::West);
    // Three moves are counted: the pick-up, the drop and the step up. Neither the refused walk nor
    // the turn counts.
    EXPECT_EQ(t.play.moves, 3);
    EXPECT_EQ(t.cycle.Recording().keys, "xxnw");  // the refused step is no key
}

TEST(PlayMove, LettersThatAreNoMovesMoveNothing) {
    Table t;
    t.Start(kCorridor);
    const Rows before = Picture(t.board);
    t.cycle.PlayLetter('s');  // the down arrow is the session's
    t.cycle.PlayLetter('q');
    // An upper-case letter is not taken as its lower-case move.
    t.cycle.PlayLetter('E');
    EXPECT_EQ(Picture(t.board), before);
    EXPECT_EQ(t.port.beeps, 0);
    EXPECT_FALSE(t.cycle.LevelModified());
    EXPECT_TRUE(t.undo.Empty());
}

// Carl starts facing east, so "w" only turns him. The turn gets an undo entry and marks the level
// modified, but the move count stays 0.
TEST(PlayMove, ATurnIsKeptButNotCounted) {
    Table t;
    t.Start(kCorridor);
    t.Keys("w");
    EXPECT_TRUE(t.cycle.TurnOnly());
    EXPECT_EQ(t.play.moves, 0);
    EXPECT_EQ(t.undo.Size(), 1);
    EXPECT_TRUE(t.cycle.LevelModified());
    t.Keys("u");
    EXPECT_EQ(t.play.facing, Facing::East);
    EXPECT_TRUE(t.undo.Empty());
}

TEST(PlayMove, CompletionTellsTheSessionWhileTheRecordingHoldsTheSolution) {
    Table t;
    Hooks hooks;
    hooks.recording = &t.cycle.Recording();
    t.cycle.SetHooks(&hooks);
    t.Start({"@.$#", "####"});
    t.cycle.Recording().on = true;
    // The letter is taken on the second step, which completes the level. The third "e" comes after
    // completion, so it is neither played nor recorded.
    t.Keys("eee");
    EXPECT_EQ(t.play.gameState, GameState::Completed);
    EXPECT_EQ(hooks.completed, 1);
    EXPECT_EQ(hooks.ended, 1);
    EXPECT_EQ(hooks.keysAtCompletion, "ee");
    EXPECT_FALSE(t.cycle.Recording().on);
    EXPECT_EQ(t.play.moves, 2);
}

TEST(PlayMove, ALevelWithoutLettersIsCompletedWhenOpened) {
    Table t;
    Hooks hooks;
    t.cycle.SetHooks(&hooks);
    t.Start({"@..", "###"});
    EXPECT_EQ(t.play.gameState, GameState::Completed);
    EXPECT_EQ(hooks.completed, 1);
    // Once the level is completed, move keys no longer move Carl.
    t.Keys("e");
    EXPECT_EQ(t.board.carlCol, 1);
}

TEST(Recording, KeepsOnlyTheMovesThatStand) {
    Table t;
    t.Start(WithParkedLetter({"@.#", "###"}));
    t.cycle.Recording().on = true;
    t.Keys("e");  // walks
    t.Keys("e");  // into the wall: changes nothing, dropped
    t.Keys("w");  // a turn: kept
    t.Keys("n");  // leaps west onto the open cell
    EXPECT_EQ(t.cycle.Recording().keys, "ewn");
    t.Keys("u");
    EXPECT_EQ(t.cycle.Recording().keys, "ew");
    t.Keys("uu");
    EXPECT_EQ(t.cycle.Recording().keys, "");
    t.Keys("u");  // nothing left to take back
    // Two beeps: one for the walk into the wall and one for this last undo on an empty history.
    EXPECT_EQ(t.port.beeps, 2);
}

TEST(Undo, EmptyHistoryBeepsAndChangesNothing) {
    Table t;
    t.Start(kCorridor);
    t.Keys("u");
    EXPECT_EQ(t.port.beeps, 1);
    EXPECT_EQ(t.play.moves, 0);
    EXPECT_EQ(Picture(t.board), Full(kCorridor));
}

// Fifty "we" pairs are 100 turns, which fill the history exactly. All 100 come back without a
// beep, and only the next undo finds nothing left.
TEST(Undo, HundredMovesBackAndNoMore) {
    Table t;
    t.Start(kCorridor);
    std::string turns;
    for (int i = 0; i < 50; ++i) turns += "we";
    t.Keys(turns);
    EXPECT_EQ(t.undo.Size(), 100);
    t.Keys(std::string(100, 'u'));
    EXPECT_EQ(t.port.beeps, 0);
    t.Keys("u");
    EXPECT_EQ(t.port.beeps, 1);
}

// The step east plus 100 turns make 101 entries, so the step is pushed out. After 100 undos Carl
// still stands in column 2, and the step's count of 1 remains.
TEST(Undo, TheHundredAndFirstMoveForgetsTheFirst) {
    Table t;
    t.Start(kCorridor);
    t.Keys("e");  // the move that will be forgotten
    std::string turns;
    for (int i = 0; i < 50; ++i) turns += "we";
    t.Keys(turns);
    EXPECT_EQ(t.undo.Size(), 100);
    t.Keys(std::string(100, 'u'));
    EXPECT_EQ(t.port.beeps, 0);
    EXPECT_EQ(t.board.carlCol, 2);
    EXPECT_EQ(t.play.moves, 1);
    t.Keys("u");
    EXPECT_EQ(t.port.beeps, 1);
    EXPECT_EQ(t.board.carlCol, 2);
}

// Each round walks east to the wall, turns, walks back and turns again. Nine rounds wrap the
// 100-entry history several times, yet "eu" must still take back the newest step, leaving 99
// entries.
TEST(Undo, ARingLongerThanItsSlotsStillTakesBackTheNewest) {
    Table t;
    t.Start(kCorridor);
    std::string keys;
    for (int i = 0; i < 9; ++i) keys += "eeeeeeeeeeeeeeeeeewwwwwwwwwwwwwwwwwwwe";
    t.Keys(keys);
    const Rows after = Picture(t.board);
    t.Keys("eu");
    EXPECT_EQ(Picture(t.board), after);
    EXPECT_EQ(t.undo.Size(), 99);
}

TEST(Undo, AMoveThatTouchesACellTwiceRestoresItsFirstState) {
    // The fall rewrites every row Carl passes; undo must give back the ledge.
    Table t;
    const Rows start = WithParkedLetter({"@...", "#...", "#...", "####"});
    t.Start(start);
    t.Keys("e");
    t.Keys("u");
    EXPECT_EQ(Picture(t.board), Full(start));
    // Carl is back on the ledge at row 12, column 1, not where the fall left him.
    EXPECT_EQ(t.board.carlRow, 12);
    EXPECT_EQ(t.board.carlCol, 1);
    EXPECT_EQ(t.play.moves, 0);
}

TEST(Undo, RestoresUnderLayersAndTheContainerLook) {
    Table t;
    // In `start`, "g" is a reel in column 2 and "h" an up elevator in column 3.
    const Rows start = WithParkedLetter({"@gh..#", "######"});
    t.Start(start);
    t.Keys("e");   // the reel stops inside the elevator
    t.Keys("ee");  // Carl walks up, pushes it out again
    t.Keys("uuu");
    EXPECT_EQ(Picture(t.board), Full(start));
    // After the three undos the under-layer is empty again, just as the level started.
    EXPECT_EQ(Picture(t.board, true), Full({}));
    // An empty elevator again, standing in nothing: it looks like one.
    EXPECT_EQ(t.board.Code(14, 3), code::UpElevator);
    EXPECT_EQ(t.board.Under(14, 3), 0);
}

TEST(Undo, TakesBackALostLevel) {
    Table t;
    t.Start({"$@j$", "####"});
    t.Keys("xwx");
    EXPECT_EQ(t.play.gameState, GameState::Lost);
    EXPECT_EQ(t.play.lettersLeft, 1);
    ASSERT_EQ(t.port.messageWindows.size(), 1u);
    EXPECT_EQ(t.port.messageWindows[0], "DYou lose! One of your letters just got blown up.");
    // After a loss, move keys are refused without a beep, so Carl still faces west.
    t.Keys("e");  // refused silently
    EXPECT_EQ(t.play.facing, Facing::West);
    // A single undo brings back play, both letters, the carried item and the letter at row 14,
    // column 1.
    t.Keys("u");
    EXPECT_EQ(t.play.gameState, GameState::Playing);
    EXPECT_EQ(t.play.lettersLeft, 2);
    EXPECT_TRUE(t.play.carrying);
    EXPECT_EQ(t.board.Code(14, 1), code::Letter);
}

TEST(BlownUpCarl, MoveKeysAreRefusedWithABeepUntilALevelStarts) {
    Table t;
    t.Start(WithParkedLetter({"j..", "...", "@..", "###"}));  // the bomb falls onto him
    // Row 0 is how the board marks a blown-up Carl. The level itself stays in the Playing state.
    EXPECT_EQ(t.board.carlRow, 0);
    EXPECT_EQ(t.play.gameState, GameState::Playing);
    const Rows after = Picture(t.board);
    t.Keys("enxw");
    // Each of the four keys beeps, and none changes the board, the move count or the history.
    EXPECT_EQ(t.port.beeps, 4);
    EXPECT_EQ(Picture(t.board), after);
    EXPECT_EQ(t.play.moves, 0);
    EXPECT_TRUE(t.undo.Empty());
    // Starting a new level places Carl again, and moves work once more.
    t.Start(kCorridor);
    t.Keys("e");
    EXPECT_EQ(t.board.carlCol, 2);
}

TEST(ContainerLook, CarlInsideAnElevatorKeepsItsLookWhenHeTurns) {
    Table t;
    t.Start(WithParkedLetter({"@h.", "###"}));
    // Carl steps into the elevator in column 2.
    t.Keys("e");
    // Carl standing in the elevator: the window frames him in its colours
    // (the looks table test checks that look).
    auto expectInElevator = [&] {
        EXPECT_EQ(t.board.Code(14, 2), code::Carl);
        EXPECT_EQ(t.board.Under(14, 2), code::UpElevator);
        EXPECT_EQ(t.play.containerItem, item::UpElevator);
    };
    expectInElevator();
    t.Keys("w");
    expectInElevator();
}

TEST(ContainerLook, AReelInsideAnElevatorShowsInElevatorColours) {
    Table t;
    t.Start(WithParkedLetter({"@gh#", "####"}));
    // The reel is pushed one cell east into the elevator.
    t.Keys("e");
    EXPECT_EQ(t.board.Code(14, 3), code::Reel);
    EXPECT_EQ(t.board.Under(14, 3), code::UpElevator);
}

// The cycle here has no undo history. In "eew" the second step hits the wall, so only one move
// counts and there is one beep; the undo then gives a second beep.
TEST(Headless, WithoutHistoryMovesAreStillCountedAndUndoBeeps) {
    Board board;
    PlayState play;
    FakePort port;
    Effects fx(&port);
    MoveCycle cycle(board, play, fx);
    DrawText(board, WithParkedLetter({"@.#", "###"}));
    cycle.StartLevel();
    for (char k : std::string("eew")) cycle.PlayLetter(k);
    EXPECT_EQ(play.moves, 1);
    EXPECT_EQ(port.beeps, 1);
    cycle.UndoMove();
    EXPECT_EQ(port.beeps, 2);
}

TEST(Headless, CopiedPositionsPlayOnIndependently) {
    Board board;
    PlayState play;
    // A default-built Effects is given no port.
    Effects silent;
    MoveCycle cycle(board, play, silent);
    DrawText(board, kCorridor);
    cycle.StartLevel();
    const Board startBoard = board;
    const PlayState startPlay = play;
    cycle.PlayLetter('e');
    EXPECT_EQ(board.carlCol, 2);
    // The cycle keeps acting on these same `board` and `play` objects, so assigning the saved
    // copies back rewinds it. Two more steps then reach column 3 with 2 moves, while the copy
    // stays at column 1.
    board = startBoard;  // back to the start, still listened to
    play = startPlay;
    cycle.PlayLetter('e');
    cycle.PlayLetter('e');
    EXPECT_EQ(board.carlCol, 3);
    EXPECT_EQ(play.moves, 2);
    EXPECT_EQ(startBoard.carlCol, 1);
}

}  // namespace
}  // namespace sortwhirl::testing
