/*
 * Runs the guided search to its end inside Start, on the caller's thread, then passes the result
 * to the answer callback.
 */
#include "core/solver/SearchRunner.h"

namespace sortwhirl::solver {

void SearchAtOnce::Start(const Board& board, const PlayState& play, const Limits& limits, SearchCallbacks callbacks) {
    const Result result = Solve(board, play, limits, callbacks.progress);
    // With an empty answer callback the result is dropped; progress reports still go out while
    // Solve runs.
    if (callbacks.answer) callbacks.answer(result);
}

}  // namespace sortwhirl::solver
