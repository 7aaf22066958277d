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

// A level that starts with Carl inside an elevator (ContainerItem is 0 at
// level start) and something on his head: when he walks out, the elevator
// comes back under the object, which must stay there, not vanish.
TEST(EngineRegression, WhatRestsOnCarlInAContainerSurvivesHimWalkingOut) {
    for (const char* onHead : {"$", "d", "j"}) {
        SCOPED_TRACE(onHead);
        Table<Board> t;
        t.Start({std::string(".") + onHead + ".$", ".@..", "####"}, {".h..", "...."});
        const int letters = t.play.lettersLeft;
        t.Keys("e");
        EXPECT_EQ(t.board.carlCol, 3);
        EXPECT_EQ(t.board.Code(14, 2), code::UpElevator);
        EXPECT_EQ(t.board.Code(13, 2), CodeFromSymbol(onHead[0])) << "the object stays on the elevator";
        EXPECT_EQ(t.play.lettersLeft, letters);
        EXPECT_EQ(t.play.lettersLeft, LettersOn(t.board));
        t.Keys("u");
        EXPECT_EQ(t.board.Code(14, 2), code::Carl);
        EXPECT_EQ(t.board.Under(14, 2), "h");
    }
}

}  // namespace
}  // namespace sortwhirl::testing
