#include "shell/BackgroundSearch.h"

#include <QMetaObject>

namespace sortwhirl {

BackgroundSearch::~BackgroundSearch() { Cancel(); }

void BackgroundSearch::Start(const Board& board, const PlayState& play, const solver::Limits& limits,
                             solver::SearchCallbacks callbacks) {
    Cancel();
    callbacks_ = std::move(callbacks);
    running_ = true;
    const unsigned search = search_;
    // The thread works on its own copies; it reaches this object only through
    // queued calls, which Qt drops once this object is gone.
    worker_ = std::jthread([this, search, board, play, limits](std::stop_token stop) {
        const solver::Result result = solver::Solve(
            board, play, limits,
            [this, search](const solver::Progress& p) {
                QMetaObject::invokeMethod(
                    this, [this, search, p] { DeliverProgress(search, p); }, Qt::QueuedConnection);
            },
            stop);
        QMetaObject::invokeMethod(
            this, [this, search, result] { DeliverAnswer(search, result); }, Qt::QueuedConnection);
    });
}

void BackgroundSearch::Cancel() {
    ++search_;
    running_ = false;
    callbacks_ = {};
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void BackgroundSearch::DeliverProgress(unsigned search, const solver::Progress& progress) {
    if (search != search_ || !running_ || !callbacks_.progress) return;
    callbacks_.progress(progress);
}

void BackgroundSearch::DeliverAnswer(unsigned search, const solver::Result& result) {
    if (search != search_ || !running_) return;
    running_ = false;
    // The answer may start the next search, which replaces the callbacks.
    const auto answer = std::move(callbacks_.answer);
    callbacks_ = {};
    if (answer) answer(result);
}

}  // namespace sortwhirl
