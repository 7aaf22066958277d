#pragma once
// Where a search that someone waits for runs: the windows run it on a worker
// thread so that they stay responsive, the headless tests and tools run it
// at once. Either way the caller hears of it on its own thread.

#include <functional>

#include "core/board/Board.h"
#include "core/rules/PlayState.h"
#include "core/solver/Solver.h"

namespace sortwhirl::solver {

struct SearchCallbacks {
    // Now and then while the search runs; may be empty.
    std::function<void(const Progress&)> progress;
    // Once, with the result, unless the search was cancelled first.
    std::function<void(const Result&)> answer;
};

class SearchRunner {
public:
    virtual ~SearchRunner() = default;
    // Starts a search from the position (copied), cancelling one still
    // running. The callbacks are called on the caller's thread: at once, or
    // later from its event loop.
    virtual void Start(const Board& board, const PlayState& play, const Limits& limits, SearchCallbacks callbacks) = 0;
    // Stops a running search; its callbacks are not called any more.
    virtual void Cancel() = 0;
};

// Runs every search to its end inside Start.
class SearchAtOnce : public SearchRunner {
public:
    void Start(const Board& board, const PlayState& play, const Limits& limits, SearchCallbacks callbacks) override;
    void Cancel() override {}
};

}  // namespace sortwhirl::solver
