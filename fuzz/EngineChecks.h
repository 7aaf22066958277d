#pragma once
// What the engine targets share: the position an undo must give back, the
// promises checked after every key, the keys a byte stands for, and playing
// a run of keys through the move cycle with every undo checked.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>
#include <string_view>

#include "BoardChecks.h"
#include "FuzzSupport.h"
#include "core/board/Moves.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::fuzz {

// Draws a board from input bytes, one per cell of the rectangle of `rows`
// by `cols` cells from the left edge whose top row is `top` (0-based; the
// rest of the board is open space): the low nibble the item (modulo 12, in
// palette order), bits 4-5 the container a Carl or a reel stands in. Only
// the first Carl counts; without one he stands in the middle of the
// rectangle.
inline void DrawBytes(std::string_view bytes, int top, int rows, int cols, Board& board) {
    std::string tiles(kCells, code::Open), under(kCells, ' ');
    bool carl = false;
    const auto width = static_cast<std::size_t>(cols);
    const auto size = static_cast<std::size_t>(rows) * width;
    for (std::size_t i = 0; i < size && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t cell = (static_cast<std::size_t>(top) + i / width) * kCols + i % width;
        char c = CodeFromItem(kItems[(b & 0x0F) % kItems.size()]);
        if (c == code::Carl) {
            if (carl) c = code::Open;
            carl = true;
        }
        tiles[cell] = c;
        const int container = (b >> 4) & 3;
        if (container != 0 && (c == code::Carl || c == code::Reel)) under[cell] = " fhi"[container];
    }
    if (!carl) {
        const auto middle = static_cast<std::size_t>((top + rows / 2) * kCols + cols / 2);
        tiles[middle] = code::Carl;
        under[middle] = ' ';
    }
    board.DrawLevel(tiles, under);
}

FUZZ_UNTRACED inline int LettersOnBoard(const Board& board) {
    int n = 0;
    for (char c : board.Codes()) n += c == code::Letter;
    return n;
}

// What an undo must give back. Fixed-size arrays, so that taking one costs
// no allocation (it is taken twice per key).
struct Position {
    std::array<char, kCells> tiles, under;
    int carlRow, carlCol;
    GameState gameState;
    int lettersLeft, moves, containerItem;
    bool carrying;
    Facing facing;
};

FUZZ_UNTRACED inline bool Same(const Position& a, const Position& b) {
    return a.tiles == b.tiles && a.under == b.under && a.carlRow == b.carlRow && a.carlCol == b.carlCol &&
           a.gameState == b.gameState && a.lettersLeft == b.lettersLeft && a.moves == b.moves &&
           a.containerItem == b.containerItem && a.carrying == b.carrying && a.facing == b.facing;
}

FUZZ_UNTRACED inline Position Now(const Board& board, const PlayState& play) {
    return {board.Codes(),    board.UnderCodes(), board.carlRow,      board.carlCol, play.gameState,
            play.lettersLeft, play.moves,         play.containerItem, play.carrying, play.facing};
}

FUZZ_UNTRACED inline void RequireInvariants(const Board& board, const PlayState& play) {
    RequireWellFormed(board);
    if (play.gameState == GameState::Playing) FUZZ_REQUIRE(play.lettersLeft == LettersOnBoard(board));
    FUZZ_REQUIRE(play.facing == Facing::East || play.facing == Facing::West);
    FUZZ_REQUIRE(play.containerItem == 0 || HasKind(CodeFromItem(play.containerItem), kind::Container));
    FUZZ_REQUIRE(play.moves >= 0);
}

// With SORTWHIRL_FUZZ_TRACE set, every key and the board after it are shown
// in the letters of the tests' text boards, each cell followed by its
// under layer (to turn a finding into a test).
inline void Trace(const char* what, const Board& board, const PlayState& play) {
    static const bool on = std::getenv("SORTWHIRL_FUZZ_TRACE") != nullptr;
    if (!on) return;
    std::cerr << what << ": state " << static_cast<int>(play.gameState) << " letters " << play.lettersLeft << " moves "
              << play.moves << " facing " << FacingLetter(play.facing) << " carrying " << play.carrying << " container "
              << play.containerItem << " Carl " << board.carlRow << "," << board.carlCol << "\n";
    for (int row = 1; row <= kRows; ++row) {
        std::string line;
        for (int col = 1; col <= kCols; ++col) {
            line += LetterFromCode(board.Code(row, col));
            const char u = board.Under(row, col);
            line += u == 0 ? ' ' : u;
        }
        std::cerr << line << "\n";
    }
}

// Keys: the move letters and "u" as they are; any other byte picks one of them.
inline char KeyOf(unsigned char b) {
    static const char keys[] = {'e', 'w', 'n', 'x', 'u'};
    for (char k : keys)
        if (b == static_cast<unsigned char>(k)) return k;
    return keys[b % 5];
}

// The most keys one input plays: enough to fill the undo history (100
// moves) and make it forget; longer inputs explore nothing new and only
// slow every execution down.
constexpr std::size_t kMaxKeys = 200;

// Plays the keys on a started cycle. Every undo must give back exactly the
// board and counters from before the move it takes back, and undoing all
// the moves held (up to 100) returns to the oldest one.
inline void PlayKeysCheckingUndo(std::string_view keys, Board& board, PlayState& play, MoveCycle& cycle,
                                 UndoHistory& undo) {
    if (keys.size() > kMaxKeys) keys = keys.substr(0, kMaxKeys);
    // Before each move still held by the history, oldest first.
    std::deque<Position> held;
    for (const char byte : keys) {
        const char key = KeyOf(static_cast<unsigned char>(byte));
        const Position before = Now(board, play);
        const int depth = undo.Size();
        if (key == 'u') {
            cycle.UndoMove();
            if (depth == 0) {
                FUZZ_REQUIRE(Same(Now(board, play), before));
            } else {
                FUZZ_REQUIRE(undo.Size() == depth - 1);
                FUZZ_REQUIRE(!held.empty());
                FUZZ_REQUIRE(Same(Now(board, play), held.back()));
                held.pop_back();
            }
        } else {
            cycle.PlayLetter(key);
            if (undo.Size() == depth + 1) {
                held.push_back(before);
            } else if (depth == UndoHistory::kLimit && !Same(Now(board, play), before)) {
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
        FUZZ_REQUIRE(Same(Now(board, play), held.back()));
        held.pop_back();
        RequireInvariants(board, play);
    }
    FUZZ_REQUIRE(undo.Empty());
}

}  // namespace sortwhirl::fuzz
