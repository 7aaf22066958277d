// The rules engine, played: the input's first 300 bytes build a board, the
// rest are keys sent through the move cycle the game uses (no window: the
// effects go nowhere). After every key the board must be well formed and,
// while playing, LettersLeft must equal the letters on the board. Every undo
// must give back exactly the board and counters from before the move it
// takes back, and undoing all the moves held (up to 100) returns to the start.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>

#include "BoardChecks.h"
#include "FuzzSupport.h"
#include "core/rules/MoveCycle.h"

using namespace sortwhirl;
using namespace sortwhirl::fuzz;

namespace {

// One byte per cell: low nibble the item (modulo 12, in palette order),
// bits 4-5 the container a Carl or a reel stands in. Only the first Carl
// counts; without one he stands in the middle of the board.
void BuildBoard(const std::string& bytes, Board& board) {
    std::string tiles(kCells, code::Open), under(kCells, ' ');
    bool carl = false;
    for (std::size_t i = 0; i < kCells && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char c = CodeFromItem(kItems[(b & 0x0F) % kItems.size()]);
        if (c == code::Carl) {
            if (carl) c = code::Open;
            carl = true;
        }
        tiles[i] = c;
        const int container = (b >> 4) & 3;
        if (container != 0 && (c == code::Carl || c == code::Reel)) under[i] = " fhi"[container];
    }
    if (!carl) {
        const std::size_t middle = (kRows / 2) * kCols + kCols / 2;
        tiles[middle] = code::Carl;
        under[middle] = ' ';
    }
    board.DrawLevel(tiles, under);
}

int LettersOnBoard(const Board& board) {
    int n = 0;
    for (char c : board.TileString()) n += c == code::Letter;
    return n;
}

// What an undo must give back.
struct Position {
    std::string tiles, under;
    int carlRow, carlCol;
    GameState gameState;
    int lettersLeft, moves, containerItem;
    bool carrying;
    char facing;
    friend bool operator==(const Position&, const Position&) = default;
};

Position Now(const Board& board, const PlayState& play) {
    return {board.TileString(), board.UnderString(), board.carlRow, board.carlCol, play.gameState,
            play.lettersLeft, play.moves, play.containerItem, play.carrying, play.facing};
}

void RequireInvariants(const Board& board, const PlayState& play) {
    RequireWellFormed(board);
    if (play.gameState == GameState::Playing) FUZZ_REQUIRE(play.lettersLeft == LettersOnBoard(board));
    FUZZ_REQUIRE(play.facing == 'e' || play.facing == 'w');
    FUZZ_REQUIRE(play.containerItem == 0 || play.containerItem == item::EmptyBox ||
                 play.containerItem == item::UpElevator || play.containerItem == item::DownElevator);
    FUZZ_REQUIRE(play.moves >= 0);
}

// With SORTWHIRL_FUZZ_TRACE set, every key and the board after it are shown
// (to turn a finding into a test).
void Trace(const char* what, const Board& board, const PlayState& play) {
    static const bool on = std::getenv("SORTWHIRL_FUZZ_TRACE") != nullptr;
    if (!on) return;
    std::cerr << what << ": state " << static_cast<int>(play.gameState) << " letters " << play.lettersLeft << " moves "
              << play.moves << " facing " << play.facing << " carrying " << play.carrying << " container "
              << play.containerItem << " Carl " << board.carlRow << "," << board.carlCol << "\n";
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int col = 1; col <= kCols; ++col) {
            const char c = board.Code(row, col);
            line += c == code::Carl ? 'C' : c == code::Letter ? '@' : c == code::Open ? '.' : c;
            const char u = board.Under(row, col);
            line += u == 0 ? ' ' : u;
        }
        std::cerr << line << "\n";
    }
}

// Keys: the move letters and "u" as they are; any other byte picks one of them.
char KeyOf(unsigned char b) {
    static const char keys[] = {'e', 'w', 'n', 'x', 'u'};
    for (char k : keys)
        if (b == static_cast<unsigned char>(k)) return k;
    return keys[b % 5];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    Board board;
    BuildBoard(bytes, board);
    PlayState play;
    Effects effects;
    UndoHistory undo;
    MoveCycle cycle(board, play, effects, &undo);
    cycle.StartLevel();
    Trace("start", board, play);
    RequireInvariants(board, play);

    // Before each move still held by the history, oldest first.
    std::deque<Position> held;
    for (std::size_t i = kCells; i < bytes.size(); ++i) {
        const char key = KeyOf(static_cast<unsigned char>(bytes[i]));
        const Position before = Now(board, play);
        const int depth = undo.Size();
        if (key == 'u') {
            cycle.UndoMove();
            if (depth == 0) {
                FUZZ_REQUIRE(Now(board, play) == before);
            } else {
                FUZZ_REQUIRE(undo.Size() == depth - 1);
                FUZZ_REQUIRE(!held.empty());
                FUZZ_REQUIRE(Now(board, play) == held.back());
                held.pop_back();
            }
        } else {
            cycle.DispatchLetter(key);
            const Position after = Now(board, play);
            if (undo.Size() == depth + 1) {
                held.push_back(before);
            } else if (depth == UndoHistory::kLimit && !(after == before)) {
                // A full history forgets its oldest move for the new one.
                held.pop_front();
                held.push_back(before);
            } else {
                FUZZ_REQUIRE(undo.Size() == depth);
            }
        }
        const char name[] = {key, 0};
        Trace(name, board, play);
        RequireInvariants(board, play);
        FUZZ_REQUIRE(static_cast<int>(held.size()) == undo.Size());
    }

    // Back to the oldest position the history holds.
    while (!held.empty()) {
        cycle.UndoMove();
        FUZZ_REQUIRE(Now(board, play) == held.back());
        held.pop_back();
        RequireInvariants(board, play);
    }
    FUZZ_REQUIRE(undo.Empty());
    return 0;
}
