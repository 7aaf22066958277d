// Walking Carl to a cell: the route finder on small boards. A route must
// take Carl there through the real move cycle with the fewest moves and
// leave everything else on the board as it was; a cell that cannot be
// reached so has no route.

#include <gtest/gtest.h>

#include "core/levels/RecordingFile.h"
#include "core/rules/Route.h"
#include "rules_harness.h"

namespace sortwhirl::testing {
namespace {

// Starts the board with a letter in the far corner, so that the level is
// being played.
// The route as the letters a recording would hold.
std::string LettersOf(const Route& route) {
    std::string letters;
    for (const Move move : route.moves) letters += MoveLetter(move);
    return letters;
}

void StartWithALetter(Table& t, Rows rows) {
    rows.back().resize(kCols, '.');
    rows.back().back() = '$';
    t.Start(rows);
}

// The board's picture without Carl and what he carries.
Rows WithoutCarl(const Board& board, const PlayState& play) {
    Rows rows = Picture(board);
    if (board.carlRow > 0) {
        const char under = board.Under(board.carlRow, board.carlCol);
        rows[board.carlRow - 1][board.carlCol - 1] = under != 0 ? under : '.';
        if (play.carrying && board.carlRow > 1) rows[board.carlRow - 2][board.carlCol - 1] = '.';
    }
    return rows;
}

TEST(Route, OnSmallBoards) {
    constexpr int kNone = -1;
    struct Case {
        const char* what;
        Rows rows;
        std::string first;  // keys played before the route is asked for
        int row, col;
        int moves;            // of the route; kNone: no route
        std::string letters;  // when only one route is the shortest
    } cases[] = {
        {"along the floor", {"@....", "#####"}, "", 14, 5, 4, "eeee"},
        {"turning first", {"...@", "####"}, "", 14, 1, 3, "wwww"},
        {"onto a step", {"@.#", "###"}, "", 13, 3, 2, "en"},
        {"down from a step", {".@..", ".#..", "####"}, "", 14, 4, 2, ""},
        {"over a reel rather than pushing it", {"@.g..", "#####"}, "", 14, 4, 3, ""},
        {"up two steps", {"...##", "@.##.", "####."}, "", 12, 4, 3, "enn"},
        {"carrying a box, which comes along", {"@d...", "#####"}, "x", 14, 5, 4, "eeee"},
        {"onto a false floor", {"@.....", "##c###"}, "", 14, 3, 2, "ee"},
        {"off a false floor, which would break", {"@.....", "##c###"}, "", 14, 5, kNone, ""},
        {"over a letter rather than taking it", {"@.$..", "#####"}, "", 14, 5, 4, ""},
        {"onto a letter", {"@.$..", "#####"}, "", 14, 3, kNone, ""},
        {"up a wall two high", {"..#", "@.#", "###"}, "", 12, 3, kNone, ""},
        {"into the air", {"@....", "#####"}, "", 10, 3, kNone, ""},
        {"two boxes in the way", {"..d..", "@.d..", "#####"}, "", 14, 5, kNone, ""},
        {"where he stands", {"@....", "#####"}, "", 14, 1, kNone, ""},
    };
    for (const Case& c : cases) {
        Table t;
        StartWithALetter(t, c.rows);
        t.Keys(c.first);
        const Rows rest = WithoutCarl(t.board, t.play);
        const std::optional<Route> route = FindRoute(t.board, t.play, c.row, c.col);
        if (c.moves == kNone) {
            EXPECT_FALSE(route) << c.what << ": " << (route ? LettersOf(*route) : "");
            continue;
        }
        ASSERT_TRUE(route) << c.what;
        if (!c.letters.empty()) {
            EXPECT_EQ(LettersOf(*route), c.letters) << c.what;
        }
        ASSERT_EQ(route->cells.size(), route->moves.size()) << c.what;
        // Played through the move cycle, it ends where asked, with nothing
        // else moved, in the fewest moves.
        const int movesBefore = t.play.moves;
        for (std::size_t i = 0; i < route->moves.size(); ++i) {
            t.cycle.Play(route->moves[i]);
            EXPECT_EQ((Route::Cell{t.board.carlRow, t.board.carlCol}), route->cells[i]) << c.what << " step " << i;
        }
        EXPECT_EQ(t.board.carlRow, c.row) << c.what;
        EXPECT_EQ(t.board.carlCol, c.col) << c.what;
        EXPECT_EQ(t.play.moves - movesBefore, c.moves) << c.what;
        EXPECT_EQ(WithoutCarl(t.board, t.play), rest) << c.what;
        EXPECT_EQ(t.play.gameState, GameState::Playing) << c.what;
        EXPECT_EQ(t.port.beeps, 0) << c.what;
    }
}

TEST(Route, NoneWhileTheLevelIsNotPlayed) {
    Table t;
    StartWithALetter(t, {"@....", "#####"});
    t.play.gameState = GameState::Lost;
    EXPECT_FALSE(FindRoute(t.board, t.play, 14, 3));
    t.play.gameState = GameState::Playing;
    EXPECT_TRUE(FindRoute(t.board, t.play, 14, 3));
    EXPECT_FALSE(FindRoute(t.board, t.play, 0, 3));
    EXPECT_FALSE(FindRoute(t.board, t.play, 14, 21));
}

}  // namespace
}  // namespace sortwhirl::testing
