#include "core/solver/Reach.h"

#include <algorithm>
#include <array>
#include <deque>

#include "core/rules/TileKinds.h"

namespace sortwhirl::solver {

namespace {

constexpr int kUnreachable = 1 << 20;

}  // namespace

bool LetterOutOfReach(const Board& board) {
    const auto& codes = board.Codes();
    const auto isWall = [&](int i) { return codes[i] == code::Wall; };
    const int bombs = static_cast<int>(std::count(codes.begin(), codes.end(), code::Bomb));
    const long elevators = std::count_if(codes.begin(), codes.end(),
                                         [](char c) { return c == code::UpElevator || c == code::DownElevator; }) +
                           std::count_if(board.UnderCodes().begin(), board.UnderCodes().end(),
                                         [](char c) { return c == code::UpElevator || c == code::DownElevator; });
    if (std::find(codes.begin(), codes.end(), code::Letter) == codes.end()) return false;
    if (board.carlRow == 0) return true;

    // The walls a cell stands under, itself included, up to the first cell
    // that is no wall: the explosions it takes to open it (more than the
    // bombs: never).
    std::array<int, kCells> opening{};
    for (int i = 0; i < kCells; ++i) {
        if (!isWall(i)) continue;
        int k = 0;
        for (int at = i; at >= 0 && isWall(at); at -= kCols) ++k;
        // A wall under walls up to the top row has no cell above for a bomb.
        const int top = i - (k - 1) * kCols;
        opening[i] = top < kCols || k > bombs ? kUnreachable : k;
    }

    // Cells Carl may stand in, by the walls opened on the way (0-1 search).
    std::array<int, kCells> cost;
    cost.fill(kUnreachable);
    std::deque<int> todo;
    const int carl = Board::Index(board.carlRow, board.carlCol);
    cost[carl] = 0;
    todo.push_back(carl);
    const auto reach = [&](int to, int from) {
        const int step = isWall(to) ? (opening[to] == kUnreachable ? kUnreachable : 1) : 0;
        if (step == kUnreachable) return;
        const int c = cost[from] + step;
        if (c > bombs || c >= cost[to]) return;
        cost[to] = c;
        if (step == 0) todo.push_front(to);
        else todo.push_back(to);
    };
    while (!todo.empty()) {
        const int i = todo.front();
        todo.pop_front();
        const int row = i / kCols, col = i % kCols;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = row + dr, c = col + dc;
                if ((dr || dc) && r >= 0 && r < kRows && c >= 0 && c < kCols) reach(r * kCols + c, i);
            }
        if (elevators >= 2)
            for (int r = 0; r < kRows; ++r)
                if (r != row) reach(r * kCols + col, i);
    }

    // Every letter needs a cell beside one of the cells it can fall to.
    for (int i = 0; i < kCells; ++i) {
        if (codes[i] != code::Letter) continue;
        bool reachable = false;
        int fallen = 0;  // walls under the letter opened for it to fall this far
        for (int at = i; at < kCells && !reachable && fallen <= bombs; at += kCols) {
            if (at != i && isWall(at)) {
                // A wall the letter rests on stays: the bomb that could
                // open it would have to lie where the letter lies.
                if (at - kCols == i || opening[at] == kUnreachable) break;
                ++fallen;
            }
            const int col = at % kCols;
            for (const int side : {at - 1, at + 1})
                if ((side == at - 1 ? col > 0 : col < kCols - 1) && std::max(cost[side], fallen) <= bombs)
                    reachable = true;
        }
        if (!reachable) return true;
    }
    return false;
}

}  // namespace sortwhirl::solver
