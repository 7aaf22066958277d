// Positions per second of the solver on the busy level (walks, climbs,
// lifts and drops, reels through boxes and elevators, a bomb), explored
// breadth first until a fixed number of positions is held.

#include <benchmark/benchmark.h>

#include "BusyLevel.h"
#include "core/solver/Solver.h"
#include "core/solver/StartPosition.h"

namespace sortwhirl::bench {
namespace {

solver::StartPosition BusyStart() {
    Board board;
    board.DrawLevel(BusyTiles(), std::string(kCells, ' '));
    return solver::StartLevelOf(board);
}

void BM_SolveBusyLevel(benchmark::State& state) {
    const solver::StartPosition start = BusyStart();
    const solver::Limits limits{static_cast<std::uint64_t>(state.range(0)), 0};
    std::uint64_t explored = 0;
    for (auto _ : state) {
        const solver::Result r = solver::Solve(start.board, start.play, limits);
        if (r.outcome != solver::Outcome::StateLimit) state.SkipWithError("the search ended before the limit");
        explored += r.progress.explored;
    }
    state.counters["states"] = benchmark::Counter(double(explored), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveBusyLevel)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sortwhirl::bench

BENCHMARK_MAIN();
