#pragma once
// Runs the solver on a worker thread for a window that must stay
// responsive: the search's progress and its answer come back to the
// window's own thread through its event loop. Starting a new search,
// cancelling, or destroying this object stops the one running and waits
// for its thread; nothing of a stopped search is delivered afterwards.

#include <QObject>
#include <thread>

#include "core/solver/SearchRunner.h"

namespace sortwhirl {

class BackgroundSearch : public QObject, public solver::SearchRunner {
    Q_OBJECT
public:
    explicit BackgroundSearch(QObject* parent = nullptr) : QObject(parent) {}
    ~BackgroundSearch() override;

    void Start(const Board& board, const PlayState& play, const solver::Limits& limits,
               solver::SearchCallbacks callbacks) override;
    void Cancel() override;
    // A search was started and its answer has not been delivered yet.
    bool Running() const { return running_; }

private:
    void DeliverProgress(unsigned search, const solver::Progress& progress);
    void DeliverAnswer(unsigned search, const solver::Result& result);

    std::jthread worker_;
    solver::SearchCallbacks callbacks_;
    unsigned search_ = 0;  // the search whose callbacks count; older ones are ignored
    bool running_ = false;
};

}  // namespace sortwhirl
