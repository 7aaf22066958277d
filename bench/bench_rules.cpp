// Moves per second of the rules engine, headless: the busy level's mixed
// sequence (walks, climbs, lifts and drops, falls, reels through boxes and
// elevators, a bomb, elevator rides, undos) played round and round.

#include <benchmark/benchmark.h>

#include "BusyLevel.h"
#include "core/port/NullPort.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl::bench {
namespace {

// A port that does nothing, as fast as a port can be.
Board BusyBoard() {
    Board board;
    const std::string tiles = BusyTiles();
    board.DrawLevel(tiles, std::string(kCells, ' '));
    return board;
}

void PlayKeys(MoveCycle& cycle, const std::string& keys) {
    for (char k : keys) {
        if (k == 'u') cycle.UndoMove();
        else cycle.PlayLetter(k);
    }
}

// The board, with undo and a port that does nothing.
void BM_MovesOnBoard(benchmark::State& state) {
    Board board = BusyBoard();
    PlayState play;
    NullPort port;
    Effects fx(&port);
    UndoHistory undo;
    MoveCycle cycle(board, play, fx, &undo);
    cycle.StartLevel();
    const std::string start = board.TileString();
    const std::string keys = BusyKeys();
    PlayKeys(cycle, keys);
    if (board.TileString() != start) state.SkipWithError("the sequence does not come back to the start");
    for (auto _ : state) PlayKeys(cycle, keys);
    state.counters["moves"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MovesOnBoard);

// As a solver runs: no port, no history; each round starts from a copy of
// the starting position and plays the moves forward.
void BM_CopyAndMoveHeadless(benchmark::State& state) {
    Board board = BusyBoard();
    PlayState play;
    Effects silent;
    MoveCycle cycle(board, play, silent);
    cycle.StartLevel();
    const Board startBoard = board;
    const PlayState startPlay = play;
    std::string keys = BusyKeys();
    keys.erase(keys.find('u'));
    for (auto _ : state) {
        board = startBoard;
        play = startPlay;
        PlayKeys(cycle, keys);
        benchmark::DoNotOptimize(board);
    }
    state.counters["moves"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CopyAndMoveHeadless);

// Copying a whole position (board and play state).
void BM_CopyPosition(benchmark::State& state) {
    const Board start = BusyBoard();
    const PlayState play;
    for (auto _ : state) {
        Board g = start;
        PlayState p = play;
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CopyPosition);

}  // namespace
}  // namespace sortwhirl::bench

BENCHMARK_MAIN();
