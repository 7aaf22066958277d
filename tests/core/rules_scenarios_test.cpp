// Whole moves on small boards: each scenario is a level, a key string and
// the outcome.

#include <gtest/gtest.h>

#include <optional>

#include "rules_harness.h"

namespace sortwhirl::testing {
namespace {

// One row of the rules table: the board before, the keys typed, and everything that must hold
// afterwards. Every field except carl and pauses is compared on each run, so leaving a field at
// its default asserts zero, Playing or an empty list rather than skipping that check.
struct Scenario {
    std::string name;
    // Rows are strings with one character per cell, top row first. Going by the scenarios, '@' is
    // Carl, '#' is solid wall, '.' is empty and '$' is a letter, and dropping a 'j' is what plays
    // Bomb.wav.
    Rows start;
    // Each character is one key. e and w step or turn east and west, n is the up arrow, x lifts or
    // drops, and u undoes. An empty string checks only what the level start does by itself, as in
    // the Gravity cases with keys "".
    std::string keys;
    // May have more rows than start because the two line up at their bottom row. In
    // LiftsTheBoxInFront the lifted box sits in a new top row, while Carl stays on the row above
    // the floor.
    Rows expected;             // the board afterwards
    // Letters still on the board at the end, not counting the parked one. IntoALetterCollectsIt
    // starts with two, takes one and expects 1, which Check compares with a lettersLeft of 2.
    int letters = 0;
    // Only accepted moves count. A refused key beeps without adding one, and a key that only turns
    // Carl adds none: FirstKeyTurnsSecondWalks types ww and expects 1. Each u takes one back, so
    // RideUndoneStepByStep ends at 0.
    int moves = 0;
    // Once Lost, keys stop counting: BlownUpLetterLosesAndStopsMoves adds a final e to the keys of
    // LostLevelUndone, and that e adds neither a move nor a beep.
    GameState state = GameState::Playing;
    // One per refused key: EdgeOfTheBoardRefusesEverything types three keys at the right edge and
    // expects 3.
    int beeps = 0;
    // Wave names in the order they played, repeats kept. Three objects settling at level start
    // give three thunk.wav entries.
    std::vector<std::string> sounds = {};
    std::string carl = "";     // "ROW COL facing carrying container"; "" = not checked
    // nullopt leaves pauses unchecked, while an empty vector asserts that none happened, as in
    // WallRefuses. OffALedgeFalls drops Carl two rows and expects one F per row.
    std::optional<std::vector<double>> pauses = std::nullopt;
    // Layer under the objects at the start, in the same row layout as start. {} means nothing lies
    // underneath; StartingInsideAnElevatorHeStaysInsideUntilHeWalksOut uses it to put an 'h'
    // beneath Carl.
    Rows startUnder = {};
    // Always compared, so a scenario that leaves anything underneath must list it, as
    // RidesUpToTheNextElevator does for the elevator Carl now stands in.
    Rows expectedUnder = {};
    // The parked letter keeps lettersLeft above zero, so taking the last visible letter does not
    // end the level. LastLetterCompletesTheLevel turns it off to reach Completed.
    bool parked = true;        // add the parked letter (letters counts it not)
};

// GoogleTest prints a failing parameter through this, so a failure names the scenario instead of
// dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Scenario& s) { return os << s.name; }

// Sets up the table, plays every key, then compares the outcome. EXPECT rather than ASSERT lets
// one run report every field that differs.
void Check(const Scenario& s, Table& t) {
    // The parked letter goes into the start board here and into the expected board below, so both
    // pictures carry it in the same place.
    t.Start(s.parked ? WithParkedLetter(s.start) : s.start, s.startUnder);
    t.Keys(s.keys);
    // The expected rows pass through WithParkedLetter or Full before being compared with the
    // picture of the whole board, so short scenario rows can be matched against it.
    EXPECT_EQ(Picture(t.board), s.parked ? WithParkedLetter(s.expected) : Full(s.expected));
    // The under layer is compared even when expectedUnder stays {}; Full({}) then has to match a
    // board with nothing underneath.
    EXPECT_EQ(Picture(t.board, true), Full(s.expectedUnder));
    EXPECT_EQ(t.play.lettersLeft, s.letters + (s.parked ? 1 : 0));
    EXPECT_EQ(t.play.moves, s.moves);
    EXPECT_EQ(t.play.gameState, s.state);
    EXPECT_EQ(t.port.beeps, s.beeps);
    EXPECT_EQ(t.port.WaveNames(), s.sounds);
    if (!s.carl.empty()) {
        EXPECT_EQ(t.Carl(), s.carl);
    }
    // Checked only when the scenario sets pauses, so most scenarios never fail on timing alone.
    if (s.pauses) {
        EXPECT_EQ(t.port.pauses, *s.pauses);
    }
}

// Empty fixture: the parameter alone carries each case. Each INSTANTIATE_TEST_SUITE_P block below
// adds its own prefix to the same OnBoard test.
class Scenarios : public ::testing::TestWithParam<Scenario> {};

TEST_P(Scenarios, OnBoard) {
    // A fresh Table for each run, so no board, counter, sound or pause carries over from the
    // previous scenario.
    Table t;
    Check(GetParam(), t);
}

// Short names for the three pause lengths keep the expected pause lists readable.
// ReelIntoBombWithTwoBoxesOnIt, for example, mixes four falls with one reel step.
const double F = kFallPause, R = kReelPause, E = kElevatorPause;

// ---------------------------------------------------------------- walking
INSTANTIATE_TEST_SUITE_P(Walk, Scenarios, ::testing::Values(
    Scenario{.name = "StepsOntoOpenFloor",
             .start = {"@....", "#####"}, .keys = "e",
             .expected = {".@...", "#####"}, .moves = 1, .carl = "14 2 e n 0"},
    Scenario{.name = "WallRefuses",
             .start = {"@#", "##"}, .keys = "e",
             .expected = {"@#", "##"}, .beeps = 1, .pauses = std::vector<double>{}},
    Scenario{.name = "FirstKeyTurnsSecondWalks",
             .start = {".@..", "####"}, .keys = "ww",
             .expected = {"@...", "####"}, .moves = 1, .carl = "14 1 w n 0"},
    Scenario{.name = "OffALedgeFalls",
             .start = {"@...", "#...", "#...", "####"}, .keys = "e",
             .expected = {"....", "#...", "#@..", "####"}, .moves = 1,
             .pauses = std::vector<double>{F, F}},
    Scenario{.name = "IntoALetterCollectsIt",
             .start = {"@$$#", "####"}, .keys = "e",
             .expected = {".@$#", "####"}, .letters = 1, .moves = 1},
    Scenario{.name = "LastLetterCompletesTheLevel",
             .start = {"@$#", "###"}, .keys = "ee",
             .expected = {".@#", "###"}, .letters = 0, .moves = 1, .state = GameState::Completed,
             .parked = false},
    Scenario{.name = "WhatRestedOnHisHeadFalls",
             .start = {"d..", "@..", "###"}, .keys = "e",
             .expected = {"...", "d@.", "###"}, .moves = 1, .sounds = {"thunk.wav"},
             .pauses = std::vector<double>{F}},
    Scenario{.name = "LeavingAFalseFloorBreaksIt",
             .start = {"@..", "c##", "...", "###"}, .keys = "e",
             .expected = {".@.", ".##", "...", "###"}, .moves = 1},
    Scenario{.name = "EdgeOfTheBoardRefusesEverything",
             .start = {"...................@", "####################"}, .keys = "enx",
             .expected = {"...................@", "####################"}, .beeps = 3},
    Scenario{.name = "CarryingCannotEnterAContainer",
             .start = {"@df.", "####"}, .keys = "xee",
             .expected = {".d..", ".@f.", "####"}, .moves = 2, .beeps = 1, .carl = "14 2 e y 0"},
    Scenario{.name = "CarryingIntoALetterNeedsRoomAboveIt",
             .start = {"..#", "@d$", "###"}, .keys = "xee",
             .expected = {".d#", ".@$", "###"}, .letters = 1, .moves = 2, .beeps = 1},
    Scenario{.name = "CarryingCollectsALetterWithRoomAboveIt",
             .start = {"@d$$#", "#####"}, .keys = "xee",
             .expected = {"..d..", "..@$#", "#####"}, .letters = 1, .moves = 3},
    Scenario{.name = "FallingWhileCarryingKeepsTheObjectAbove",
             .start = {"@d.", "##.", "##.", "###"}, .keys = "xee",
             .expected = {"...", "...", "##d", "##@", "###"}, .moves = 3, .carl = "14 3 e y 0",
             .pauses = std::vector<double>{F, F}}));

// ---------------------------------------------------------------- up arrow
INSTANTIATE_TEST_SUITE_P(Jump, Scenarios, ::testing::Values(
    Scenario{.name = "ClimbsOntoTheBoxInFront",
             .start = {"@d.", "###"}, .keys = "n",
             .expected = {".@.", ".d.", "###"}, .moves = 1, .carl = "13 2 e n 0"},
    Scenario{.name = "LeapsForwardAndFalls",
             .start = {"@..", "#.#", "###"}, .keys = "n",
             .expected = {"...", "#@#", "###"}, .moves = 1, .pauses = std::vector<double>{F}},
    Scenario{.name = "SomethingOnHisHeadRefuses",
             .start = {"d..", "@d.", "###"}, .keys = "n",
             .expected = {"d..", "@d.", "###"}, .beeps = 1},
    Scenario{.name = "LettersAreClimbedNotCollected",
             .start = {"@$.", "###"}, .keys = "n",
             .expected = {".@.", ".$.", "###"}, .letters = 1, .moves = 1},
    Scenario{.name = "JumpingOffAFalseFloorBreaksIt",
             .start = {"@d", "c#", "##"}, .keys = "n",
             .expected = {".@", ".d", ".#", "##"}, .moves = 1},
    Scenario{.name = "CarryingClimbsWithTwoFreeCellsAbove",
             .start = {"@dd", "###"}, .keys = "xen",
             .expected = {"..d", "..@", "..d", "###"}, .moves = 3, .carl = "13 3 e y 0"},
    Scenario{.name = "CarryingClimbRefusedWithoutRoom",
             .start = {".#.", "...", "@dd", "###"}, .keys = "xen",
             .expected = {".#.", ".d.", ".@d", "###"}, .moves = 2, .beeps = 1}));

// ---------------------------------------------------------------- lift and drop
INSTANTIATE_TEST_SUITE_P(LiftAndDrop, Scenarios, ::testing::Values(
    Scenario{.name = "LiftsTheBoxInFront",
             .start = {"@d.", "###"}, .keys = "x",
             .expected = {"d..", "@..", "###"}, .moves = 1, .carl = "14 1 e y 0"},
    Scenario{.name = "ReelsAndLettersAreNotLiftable",
             .start = {"$@g#", "####"}, .keys = "xwx",
             .expected = {"$@g#", "####"}, .letters = 1, .beeps = 2, .carl = "14 2 w n 0"},
    Scenario{.name = "WallsAndFalseFloorsAreNotLiftable",
             .start = {"#@c", "###"}, .keys = "xwx",
             .expected = {"#@c", "###"}, .beeps = 2},
    Scenario{.name = "LiftingOffAFalseFloorBreaksIt",
             .start = {"@d.", "#c.", "###"}, .keys = "x",
             .expected = {"d..", "@..", "#..", "###"}, .moves = 1},
    Scenario{.name = "BoxDroppedIntoAPitThunks",
             .start = {".@d", ".##", "###"}, .keys = "xwx",
             .expected = {".@.", "d##", "###"}, .moves = 2, .sounds = {"thunk.wav"},
             .carl = "13 2 w n 0", .pauses = std::vector<double>{F}},
    Scenario{.name = "FragileBoxDroppedIntoAPitBreaks",
             .start = {".@e", ".##", "###"}, .keys = "xwx",
             .expected = {".@.", ".##", "###"}, .moves = 2, .sounds = {"thunk.wav"}},
    Scenario{.name = "FragileBoxPutDownAtHisOwnHeightSurvives",
             .start = {"@e.", "###"}, .keys = "xx",
             .expected = {"@e.", "###"}, .moves = 2, .carl = "14 1 e n 0"},
    Scenario{.name = "FragileBoxDroppedOntoTheObjectInFrontSurvives",
             .start = {"d@e", "###"}, .keys = "xwx",
             .expected = {"e..", "d@.", "###"}, .moves = 2},
    Scenario{.name = "NoRoomInFrontKeepsTheObject",
             .start = {"#..", ".@d", "###"}, .keys = "xwx",
             .expected = {"#d.", ".@.", "###"}, .moves = 1, .beeps = 1, .carl = "14 2 w y 0"},
    Scenario{.name = "DroppedBombDestroysTheObjectInFront",
             .start = {"d@j", "###"}, .keys = "xwx",
             .expected = {"...", ".@.", "###"}, .moves = 2, .sounds = {"Bomb.wav"}},
    Scenario{.name = "BombDroppedIntoAPitBlowsTheFloor",
             .start = {".@j", ".##", "###"}, .keys = "xwx",
             .expected = {".@.", ".##", ".##"}, .moves = 2, .sounds = {"Bomb.wav"}},
    Scenario{.name = "PickUpKeyInsideAContainerDoesNothing",
             .start = {"@f.", "###"}, .keys = "exn",
             .expected = {".@.", "###"}, .moves = 1, .carl = "14 2 e n 6",
             .expectedUnder = {".f.", "..."}}));

// ---------------------------------------------------------------- gravity and bombs
INSTANTIATE_TEST_SUITE_P(Gravity, Scenarios, ::testing::Values(
    Scenario{.name = "LevelStartSettlesAndCountsWhereLettersRest",
             .start = {"d$e", "...", "...", "###"}, .keys = "",
             .expected = {"...", "...", "d$.", "###"}, .letters = 1,
             .sounds = {"thunk.wav", "thunk.wav", "thunk.wav"}},
    Scenario{.name = "FallStopsOnAFalseFloorWithoutBreakingIt",
             .start = {"d", ".", "c", "#"}, .keys = "",
             .expected = {".", "d", "c", "#"}, .sounds = {"thunk.wav"}},
    Scenario{.name = "FragileBoxInAFallingStackBreaks",
             .start = {"e..", "@..", "###"}, .keys = "e",
             .expected = {"...", ".@.", "###"}, .moves = 1, .sounds = {"thunk.wav"}},
    Scenario{.name = "BombLandingInAStackExplodesThenTheRestFalls",
             .start = {"d..", "j..", "@..", "###"}, .keys = "e",
             .expected = {"...", "...", ".@.", "d##"}, .moves = 1,
             .sounds = {"Bomb.wav", "thunk.wav"}, .pauses = std::vector<double>{F, F, F, F}},
    Scenario{.name = "ReelIntoBombWithTwoBoxesOnIt",
             .start = {"..d..", "..d..", "@gj..", "####.", "#####"}, .keys = "e",
             .expected = {".....", ".....", "@gd..", "##d#.", "#####"}, .moves = 1, .beeps = 1,
             .sounds = {"Bomb.wav", "thunk.wav"}, .pauses = std::vector<double>{F, F, F, F, R}},
    Scenario{.name = "ThreeBombsGoOffInAChain",
             .start = {"@gj##", "##j##", "##j##", "#####", "#####"}, .keys = "e",
             .expected = {"@g.##", "##.##", "##.##", "##.##", "#####"}, .moves = 1, .beeps = 1,
             .sounds = {"Bomb.wav"}},
    Scenario{.name = "BombInTheBottomRowDestroysNothingBelow",
             .start = {"@gj"}, .keys = "e",
             .expected = {"@g."}, .moves = 1, .beeps = 1, .sounds = {"Bomb.wav"}},
    Scenario{.name = "BlownUpLetterLosesAndStopsMoves",
             .start = {"$@j", "###"}, .keys = "xwxe",
             .expected = {"...", ".@.", "###"}, .letters = 0, .moves = 2, .state = GameState::Lost,
             .beeps = 1, .sounds = {"Bomb.wav"}},
    Scenario{.name = "LostLevelUndone",
             .start = {"$@j", "###"}, .keys = "xwxu",
             .expected = {".j.", "$@.", "###"}, .letters = 1, .moves = 1, .beeps = 1,
             .sounds = {"Bomb.wav"}, .carl = "14 2 w y 0"}));

// ---------------------------------------------------------------- containers, elevators, reels
INSTANTIATE_TEST_SUITE_P(Containers, Scenarios, ::testing::Values(
    Scenario{.name = "RidesUpToTheNextElevator",
             .start = {"##h..", "#####", "#####", "#####", "#####", "@.h..", "#####"}, .keys = "ee",
             .expected = {"##@..", "#####", "#####", "#####", "#####", "..h..", "#####"}, .moves = 2,
             .sounds = {"Elevator.wav"}, .carl = "9 3 e n 8", .pauses = std::vector<double>{E},
             .expectedUnder = {"..h..", ".....", ".....", ".....", ".....", ".....", "....."}},
    Scenario{.name = "WalksOutAndTheElevatorStays",
             .start = {"##h..", "#####", "#####", "#####", "#####", "@.h..", "#####"}, .keys = "eee",
             .expected = {"##h@.", "#####", "#####", "#####", "#####", "..h..", "#####"}, .moves = 3,
             .sounds = {"Elevator.wav"}, .carl = "9 4 e n 0"},
    Scenario{.name = "RideUndoneStepByStep",
             .start = {"##h..", "#####", "#####", "#####", "#####", "@.h..", "#####"}, .keys = "eeeuuu",
             .expected = {"##h..", "#####", "#####", "#####", "#####", "@.h..", "#####"},
             .sounds = {"Elevator.wav"}, .carl = "14 1 e n 0"},
    Scenario{.name = "NoElevatorFurtherStaysWithoutSound",
             .start = {"@h.", "###"}, .keys = "enxww",
             .expected = {"@h.", "###"}, .moves = 2, .carl = "14 1 w n 0"},
    Scenario{.name = "PassesAnOccupiedElevator",
             .start = {"##h##", "#####", "#####", "#####", "##g##", "#####", "#####", "@.h..", "#####"},
             .keys = "ee",
             .expected = {"##@##", "#####", "#####", "#####", "##g##", "#####", "#####", "..h..", "#####"},
             .moves = 2, .sounds = {"Elevator.wav"}, .carl = "7 3 e n 8",
             .startUnder = {".....", ".....", ".....", ".....", "..h..", ".....", ".....", ".....", "....."},
             .expectedUnder = {"..h..", ".....", ".....", ".....", "..h..", ".....", ".....", ".....", "....."}},
    Scenario{.name = "DownElevatorRidesDown",
             .start = {"@i.", "###", "#h#", "###"}, .keys = "e",
             .expected = {".i.", "###", "#@#", "###"}, .moves = 1, .sounds = {"Elevator.wav"},
             .carl = "14 2 e n 8", .expectedUnder = {"...", "...", ".h.", "..."}},
    Scenario{.name = "ReelThroughABoxAndOverAGap",
             .start = {"@gf...#", "####..#", "#######"}, .keys = "e",
             .expected = {"@.f...#", "####.g#", "#######"}, .moves = 1, .beeps = 1,
             .pauses = std::vector<double>{R, R, F, R, R, R}},
    Scenario{.name = "ReelIntoAReelHandsOn",
             .start = {"@gg.#", "#####"}, .keys = "e",
             .expected = {"@g.g#", "#####"}, .moves = 1, .beeps = 1,
             .pauses = std::vector<double>{R, R, R}},
    Scenario{.name = "ReelWithABoxOnTopStaysSilently",
             .start = {".d.", "@g.", "###"}, .keys = "e",
             .expected = {".d.", "@g.", "###"}, .pauses = std::vector<double>{}},
    Scenario{.name = "ReelStopsAtALetter",
             .start = {"@g$", "###"}, .keys = "e",
             .expected = {"@g$", "###"}, .letters = 1, .beeps = 1},
    Scenario{.name = "ReelRidesAnElevatorAndRollsOut",
             .start = {"@gi..", "#####", "#####", "#####", "##h.#", "#####"}, .keys = "e",
             .expected = {"@.i..", "#####", "#####", "#####", "##hg#", "#####"}, .moves = 1, .beeps = 1,
             .sounds = {"Elevator.wav"}, .carl = "10 1 e n 0", .pauses = std::vector<double>{E, R, R, R}},
    Scenario{.name = "ReelStaysInAnElevatorWithNoOtherOne",
             .start = {"@gh#", "####"}, .keys = "e",
             .expected = {"@.g#", "####"}, .moves = 1, .beeps = 1, .carl = "14 1 e n 0",
             .expectedUnder = {"..h.", "...."}},
    Scenario{.name = "ReelRollsOutOfTheElevatorItStoppedIn",
             .start = {"@gh..#", "######"}, .keys = "eee",
             .expected = {".@h.g#", "######"}, .moves = 3, .beeps = 2, .carl = "14 2 e n 0"},
    Scenario{.name = "StartingInsideAnElevatorHeStaysInsideUntilHeWalksOut",
             .start = {".@..", "####"}, .keys = "nxe",
             .expected = {".h@.", "####"}, .moves = 1, .carl = "14 3 e n 0",
             .startUnder = {".h..", "...."}},
    Scenario{.name = "StartingInsideAnEmptyBoxHeKeepsItsLookWhenHeTurns",
             .start = {".@..", "####"}, .keys = "w",
             .expected = {".@..", "####"}, .carl = "14 2 w n 6",
             .startUnder = {".f..", "...."}, .expectedUnder = {".f..", "...."}},
    Scenario{.name = "PushingNeverMovesCarl",
             .start = {"@g#", "###"}, .keys = "e",
             .expected = {"@g#", "###"}, .beeps = 1, .carl = "14 1 e n 0"}));

}  // namespace
}  // namespace sortwhirl::testing
