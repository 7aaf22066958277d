// Positions per second of the solver on the busy level (walks, climbs,
// lifts and drops, reels through boxes and elevators, a bomb), explored
// breadth first (and guided) until a fixed number of positions is held; and the memory
// one held position costs: the growth of the process's peak resident set
// over the first search, divided by the positions held.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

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

// Resident bytes now, and at most so far.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}
double PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024;
}

void BM_SolveBusyLevel(benchmark::State& state) {
    const solver::StartPosition start = BusyStart();
    const solver::Limits limits{static_cast<std::uint64_t>(state.range(0)), 0};
    // Measured on the first search of the process: later ones reuse memory.
    static double bytesPerPosition = 0;
    std::uint64_t explored = 0;
    for (auto _ : state) {
        const double before = ResidentBytes();
        const bool first = bytesPerPosition == 0;
        const solver::Result r = state.range(1) ? solver::Solve(start.board, start.play, limits)
                                                : solver::SolveBreadthFirst(start.board, start.play, limits);
        if (r.outcome != solver::Outcome::StateLimit) state.SkipWithError("the search ended before the limit");
        explored += r.progress.explored;
        if (first && r.progress.held > 0) bytesPerPosition = (PeakResidentBytes() - before) / double(r.progress.held);
    }
    state.counters["states"] = benchmark::Counter(double(explored), benchmark::Counter::kIsRate);
    if (bytesPerPosition > 0) state.counters["bytes_per_position"] = bytesPerPosition;
}
// Breadth first (0), as the rounds before measured it, and guided (1).
BENCHMARK(BM_SolveBusyLevel)->Args({500000, 0})->Args({500000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sortwhirl::bench

BENCHMARK_MAIN();
