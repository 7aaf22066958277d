#include "core/rules/Route.h"

#include <array>
#include <map>
#include <queue>
#include <tuple>

#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl {

namespace {

// The board without Carl and what he carries: the cells that must stay as
// they are while he walks. His cell shows the container he stands in, if any.
using Rest = std::pair<std::array<char, kCells>, std::array<char, kCells>>;

Rest RestOf(const Board& board, const PlayState& play) {
    Rest rest{board.Codes(), board.UnderCodes()};
    const int carl = Board::Index(board.carlRow, board.carlCol);
    const char under = rest.second[carl];
    rest.first[carl] = under != 0 ? under : code::Open;
    rest.second[carl] = 0;
    if (play.carrying && board.carlRow > 1) rest.first[Board::Index(board.carlRow - 1, board.carlCol)] = code::Open;
    return rest;
}

// What tells one position on the way from another: everything else is the
// same all along.
struct Where {
    int row, col;
    Facing facing;
    int container;
    auto operator<=>(const Where&) const = default;
};

Where WhereOf(const Board& board, const PlayState& play) {
    return {board.carlRow, board.carlCol, play.facing, play.containerItem};
}

struct Visit {
    Board board;
    PlayState play;
    int moves = 0, keys = 0;
    int from = -1;  // the visit it was reached from
    Move move = Move::East;
};

}  // namespace

std::optional<Route> FindRoute(const Board& board, const PlayState& play, int row, int col) {
    if (play.gameState != GameState::Playing || board.carlRow == 0 || board.carlCol == 0) return std::nullopt;
    if (!Board::Inside(row, col) || (board.carlRow == row && board.carlCol == col)) return std::nullopt;
    const Rest rest = RestOf(board, play);

    std::vector<Visit> visits{Visit{board, play, 0, 0, -1, Move::East}};
    std::map<Where, int> seen{{WhereOf(board, play), 0}};
    // Fewest moves first, then fewest keystrokes; a turn is a keystroke but no move.
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    queue.push({0, 0, 0});
    std::vector<bool> done(1, false);

    Effects silent;
    Board scratch;
    PlayState scratchPlay;
    MoveCycle cycle(scratch, scratchPlay, silent);
    int goal = -1;
    while (!queue.empty()) {
        const auto [moves, keys, index] = queue.top();
        queue.pop();
        if (done[index]) continue;
        done[index] = true;
        if (visits[index].board.carlRow == row && visits[index].board.carlCol == col) {
            goal = index;
            break;
        }
        for (const Move move : {Move::East, Move::West, Move::Up}) {
            scratch = visits[index].board;
            scratchPlay = visits[index].play;
            cycle.Play(move);
            const PlayState before = visits[index].play;  // a copy: the visits may grow below
            const bool moved = scratchPlay.moves != before.moves;
            if (!moved && scratchPlay.facing == before.facing) continue;  // nothing happened
            if (scratchPlay.gameState != GameState::Playing || scratchPlay.lettersLeft != before.lettersLeft ||
                scratchPlay.carrying != before.carrying || scratch.carlRow == 0 || scratch.carlCol == 0)
                continue;
            if (RestOf(scratch, scratchPlay) != rest) continue;
            const int nextMoves = moves + (moved ? 1 : 0), nextKeys = keys + 1;
            const auto [it, fresh] = seen.try_emplace(WhereOf(scratch, scratchPlay), static_cast<int>(visits.size()));
            if (fresh) {
                visits.push_back({scratch, scratchPlay, nextMoves, nextKeys, index, move});
                done.push_back(false);
            } else {
                Visit& known = visits[it->second];
                if (done[it->second] || std::tie(known.moves, known.keys) <= std::tie(nextMoves, nextKeys)) continue;
                known.moves = nextMoves;
                known.keys = nextKeys;
                known.from = index;
                known.move = move;
            }
            queue.push({nextMoves, nextKeys, it->second});
        }
    }
    if (goal < 0) return std::nullopt;

    Route route;
    for (int at = goal; visits[at].from >= 0; at = visits[at].from) {
        route.moves.insert(route.moves.begin(), visits[at].move);
        route.cells.insert(route.cells.begin(), {visits[at].board.carlRow, visits[at].board.carlCol});
    }
    // The whole way once more from the start, as the game will play it.
    scratch = board;
    scratchPlay = play;
    for (const Move move : route.moves) cycle.Play(move);
    if (scratch.carlRow != row || scratch.carlCol != col || RestOf(scratch, scratchPlay) != rest ||
        scratchPlay.gameState != GameState::Playing)
        return std::nullopt;
    return route;
}

}  // namespace sortwhirl
