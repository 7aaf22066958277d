// The solver's packed positions: a key gives back exactly the position it
// was made from, and a position given back plays on exactly as the original
// does (the rules keep nothing between moves that a key leaves out).

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/rules/MoveCycle.h"
#include "core/solver/StartPosition.h"
#include "core/solver/StateCodec.h"
#include "rules_board_text.h"

namespace sortwhirl::testing {
namespace {

using solver::StateCodec;

// Reels through boxes and elevators, bombs, false floors, fragile boxes,
// letters and an occupant standing in a container from the start.
const Rows kRich = {
    "....................", "..........d.....$...", "..........d.....#...",
    "........h.j.........", "...$....###.....i...", "...#....##..........",
    "........##.....d....", "@d..gf..##.d...#$.e.", "###.###.h####c######",
};
const Rows kRichUnder = {"", "", "", "", "", "", "", "", "........f..........."};

struct Position {
    Board board;
    PlayState play;
};

Position Started(const Rows& rows, const Rows& under = {}) {
    Board board;
    DrawText(board, rows, under);
    const solver::StartPosition s = solver::StartLevelOf(board);
    return {s.board, s.play};
}

void ExpectSamePosition(const Position& a, const Position& b) {
    EXPECT_EQ(Picture(a.board), Picture(b.board));
    EXPECT_EQ(Picture(a.board, true), Picture(b.board, true));
    EXPECT_EQ(a.board.carlRow, b.board.carlRow);
    EXPECT_EQ(a.board.carlCol, b.board.carlCol);
    EXPECT_EQ(a.play.facing, b.play.facing);
    EXPECT_EQ(a.play.carrying, b.play.carrying);
    EXPECT_EQ(a.play.containerItem, b.play.containerItem);
    EXPECT_EQ(a.play.lettersLeft, b.play.lettersLeft);
    EXPECT_EQ(a.play.gameState, b.play.gameState);
}

// Random keys on the rich level; before every key the position goes through
// a key and back, and the key is played on both: they must stay alike. The
// key after the move, made from the key before and the cells the move
// changed (and a cell it left alone), is the key made afresh.
TEST(StateCodec, PositionsComeBackAndPlayOnAlike) {
    const Position start = Started(kRich, kRichUnder);
    const StateCodec codec(start.board);
    ASSERT_LT(codec.KeyBytes(), solver::kPackedBytes);  // the list of changed cells
    std::vector<std::uint8_t> key(codec.KeyBytes()), again(codec.KeyBytes()), fromKey(codec.KeyBytes());
    std::mt19937 random(7);
    const char letters[] = {'e', 'w', 'n', 'x'};
    Position live = start;
    Position reused;
    std::vector<std::uint8_t> held;
    Effects silent;
    MoveCycle liveCycle(live.board, live.play, silent);
    int checked = 0;
    for (int round = 0; round < 4000; ++round) {
        if (live.play.gameState != GameState::Playing || live.board.carlRow == 0) {
            live.board = start.board;
            live.play = start.play;
        }
        live.play.moves = 0;
        ASSERT_TRUE(codec.Encode(live.board, live.play, key.data()));
        Position back;
        codec.Decode(key.data(), back.board, back.play);
        ExpectSamePosition(back, live);
        // Decoding over the position of the key before gives the same.
        StateCodec::Listed listed;
        codec.Decode(key.data(), reused.board, reused.play, held.empty() ? nullptr : held.data(), &listed);
        ExpectSamePosition(reused, live);
        StateCodec::Listed listedAlone;
        codec.List(key.data(), listedAlone);
        ASSERT_EQ(listed.cells, listedAlone.cells);
        ASSERT_EQ(listed.before, listedAlone.before);
        const Board before = live.board;
        held = key;
        ASSERT_TRUE(codec.Encode(back.board, back.play, again.data()));
        ASSERT_EQ(key, again);

        const char letter = letters[random() % 4];
        MoveCycle backCycle(back.board, back.play, silent);
        liveCycle.PlayLetter(letter);
        backCycle.PlayLetter(letter);
        ExpectSamePosition(back, live);
        ASSERT_EQ(back.play.moves, live.play.moves);

        std::vector<int> changed;
        const int untouched = static_cast<int>(random() % kCells);
        for (int i = 0; i < kCells; ++i)
            if (before.Codes()[i] != live.board.Codes()[i] || before.UnderCodes()[i] != live.board.UnderCodes()[i] ||
                i == untouched)
                changed.push_back(i);
        PlayState after = live.play;
        after.moves = 0;
        const bool whole = codec.Encode(live.board, after, again.data());
        ASSERT_EQ(codec.EncodeFrom(listed, changed.data(), changed.size(), live.board, after, fromKey.data()), whole);
        if (whole) {
            ASSERT_EQ(fromKey, again) << "after " << letter;
        }
        if (::testing::Test::HasFailure()) break;
        ++checked;
    }
    EXPECT_EQ(checked, 4000);
}

TEST(StateCodec, KeysTellCarlsStateApart) {
    const Position p = Started({"@d.$", "####"});
    const StateCodec codec(p.board);
    auto keyOf = [&](const PlayState& play) {
        std::vector<std::uint8_t> key(codec.KeyBytes());
        EXPECT_TRUE(codec.Encode(p.board, play, key.data()));
        return key;
    };
    const auto base = keyOf(p.play);
    PlayState west = p.play, carrying = p.play, inBox = p.play, fewer = p.play;
    west.facing = Facing::West;
    carrying.carrying = true;
    inBox.containerItem = item::EmptyBox;
    fewer.lettersLeft = 0;
    for (const PlayState& other : {west, carrying, inBox, fewer}) EXPECT_NE(keyOf(other), base);
    PlayState scratch = p.play;  // the move counter is no part of a position
    scratch.moves = 17;
    EXPECT_EQ(keyOf(scratch), base);

    // Left out, the facing makes no difference; everything else still does.
    const StateCodec facingless(p.board, false);
    auto facinglessKey = [&](const PlayState& play) {
        std::vector<std::uint8_t> key(facingless.KeyBytes());
        EXPECT_TRUE(facingless.Encode(p.board, play, key.data()));
        return key;
    };
    const auto bare = facinglessKey(p.play);
    EXPECT_EQ(facinglessKey(west), bare);
    for (const PlayState& other : {carrying, inBox, fewer}) EXPECT_NE(facinglessKey(other), bare);
}

// A level of a few objects keys only the cells that differ from its bare
// walls: a wall blown open is kept like any other change, and more changes
// than the level could ever make are refused rather than mixed up.
TEST(StateCodec, SparseLevelsKeyOnlyTheirChanges) {
    const Rows walled = {"@..$", "####", "####", "####", "####", "####"};
    const Position plain = Started(walled);
    const StateCodec codec(plain.board);
    EXPECT_LE(codec.KeyBytes(), 16u);
    std::vector<std::uint8_t> key(codec.KeyBytes()), brokenKey(codec.KeyBytes());
    ASSERT_TRUE(codec.Encode(plain.board, plain.play, key.data()));

    Position broken = plain;
    broken.board.SetTile(15, 1, item::Open);
    broken.board.SetUnder(14, 2, code::EmptyBox);
    ASSERT_TRUE(codec.Encode(broken.board, broken.play, brokenKey.data()));
    EXPECT_NE(key, brokenKey);
    Position back;
    codec.Decode(brokenKey.data(), back.board, back.play);
    ExpectSamePosition(back, broken);

    Position crowded = plain;
    for (int col = 5; col <= 20; ++col) crowded.board.SetTile(10, col, item::Box);
    EXPECT_FALSE(codec.Encode(crowded.board, crowded.play, key.data()));
    Position odd = plain;
    odd.board.SetUnder(10, 3, code::Box);  // not a container
    EXPECT_FALSE(codec.Encode(odd.board, odd.play, key.data()));
    odd = plain;
    odd.play.containerItem = 3;
    EXPECT_FALSE(codec.Encode(odd.board, odd.play, key.data()));
}

// A level crowded with objects keys every cell instead; its walls are left
// out unless the level holds a bomb, and a wall that changes all the same is
// refused rather than mixed up.
TEST(StateCodec, CrowdedLevelsLeaveOutWallsOnlyWithoutBombs) {
    const Rows crowded = {"@ddddddddddddddddd$.", "dddddddddddddddddddd", "dddddddddddddddddddd",
                          "dddddddddddddddddddd", "dddddddddddddddddddd", "####################",
                          "####################", "####################"};
    Rows bombed = crowded;
    bombed[1][1] = 'j';
    const Position plain = Started(crowded), withBomb = Started(bombed);
    const StateCodec small(plain.board), full(withBomb.board);
    EXPECT_LT(small.KeyBytes(), full.KeyBytes());
    EXPECT_GT(small.KeyBytes(), 100u);

    std::vector<std::uint8_t> key(small.KeyBytes());
    ASSERT_TRUE(small.Encode(plain.board, plain.play, key.data()));
    Position back;
    small.Decode(key.data(), back.board, back.play);
    ExpectSamePosition(back, plain);
    Board broken = plain.board;
    broken.SetTile(15, 1, item::Open);
    EXPECT_FALSE(small.Encode(broken, plain.play, key.data()));
    PlayState odd = plain.play;
    odd.containerItem = 3;
    EXPECT_FALSE(small.Encode(plain.board, odd, key.data()));
}

// A code outside the tile alphabet (a board put together by hand) is refused,
// in both layouts, never packed into a key that would read it back as open
// space or as some other tile.
TEST(StateCodec, CodesOutsideTheAlphabetAreRefused) {
    const Rows sparse = {"@..$", "####"};
    const Rows crowded = {"@ddddddddddddddddd$.", "dddddddddddddddddddd", "dddddddddddddddddddd",
                          "dddddddddddddddddddd", "dddddddddddddddddddd", "####################"};
    for (const Rows& rows : {sparse, crowded})
        for (const char stray : {'k', 'n', 'A', '\0', '\x81'}) {
            const Position plain = Started(rows);
            Board odd = plain.board;
            odd.SetCell(1, 3, stray, 0);
            const StateCodec fromOdd(odd);
            std::vector<std::uint8_t> key(fromOdd.KeyBytes());
            EXPECT_FALSE(fromOdd.Encode(odd, plain.play, key.data())) << int(stray);
            const StateCodec fromPlain(plain.board);
            key.assign(fromPlain.KeyBytes(), 0);
            if (rows == sparse) {
                EXPECT_FALSE(fromPlain.Encode(odd, plain.play, key.data())) << int(stray);
            }
        }
}

}  // namespace
}  // namespace sortwhirl::testing
