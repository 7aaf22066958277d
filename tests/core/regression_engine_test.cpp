// Findings of the engine fuzz target, each kept as the smallest board that
// showed it.

#include <gtest/gtest.h>

#include "rules_harness.h"

namespace sortwhirl::testing {
namespace {

int LettersOn(const Board& board) {
    int n = 0;
    for (char c : board.TileString()) n += c == code::Letter;
    return n;
}

// Carl inside an elevator with something on his head: when he walks out,
// the elevator comes back under the object, which must stay there, not
// vanish. A level that starts so puts him in the elevator; a saved game whose
// state line says he is in no container (forced here) must not lose the
// object either: the settling that follows his step stops at the elevator.
TEST(EngineRegression, WhatRestsOnCarlInAContainerSurvivesHimWalkingOut) {
    for (bool stateSaysNoContainer : {false, true}) {
        for (const char* onHead : {"$", "d", "j"}) {
            SCOPED_TRACE(std::string(onHead) + (stateSaysNoContainer ? " no container" : " level start"));
            Table t;
            t.Start({std::string(".") + onHead + ".$", ".@..", "####"}, {".h..", "...."});
            EXPECT_EQ(t.play.containerItem, item::UpElevator);
            if (stateSaysNoContainer) t.play.containerItem = 0;
            const int letters = t.play.lettersLeft;
            const auto soundsBefore = t.port.sounds;
            t.Keys("e");
            EXPECT_EQ(t.board.carlCol, 3);
            EXPECT_EQ(t.board.Code(14, 2), code::UpElevator);
            EXPECT_EQ(t.board.Code(13, 2), CodeFromLetter(onHead[0])) << "the object stays on the elevator";
            EXPECT_EQ(t.play.lettersLeft, letters);
            EXPECT_EQ(t.play.lettersLeft, LettersOn(t.board));
            EXPECT_EQ(t.port.sounds, soundsBefore) << "nothing fell";
            t.Keys("u");
            EXPECT_EQ(t.board.Code(14, 2), code::Carl);
            EXPECT_EQ(t.board.Under(14, 2), 'h');
        }
    }
}

}  // namespace
}  // namespace sortwhirl::testing
