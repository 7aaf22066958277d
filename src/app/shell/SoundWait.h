#pragma once
// How long the game waits for a sound it plays to the end. Sounds are
// synchronous: the move goes on once the sound has been heard. The audio
// output may be slow to start (a second and more is common), so the wait
// lasts until the sound system reports the sound played, but never less than
// the clip's own length and never more than that length plus a few seconds.
// Kept free of any clock so that tests can drive it with a fake one.

#include <cstdint>

namespace sortwhirl {

class SoundWait {
public:
    // Time allowed beyond the clip's length for slow audio output.
    static constexpr std::int64_t kSlowOutputMs = 3000;

    // clipMs: the clip's playing time; startMs: when it was started.
    SoundWait(std::int64_t clipMs, std::int64_t startMs) : clipMs_(clipMs < 0 ? 0 : clipMs), startMs_(startMs) {}

    // Whether to go on waiting at nowMs, given whether the sound system has
    // reported the sound played to its end (or given up on it).
    bool KeepWaiting(std::int64_t nowMs, bool reportedFinished) const {
        const std::int64_t elapsed = nowMs - startMs_;
        if (elapsed < clipMs_) return true;
        if (elapsed >= clipMs_ + kSlowOutputMs) return false;
        return !reportedFinished;
    }

    // The latest moment the wait can end.
    std::int64_t deadlineMs() const { return startMs_ + clipMs_ + kSlowOutputMs; }

private:
    std::int64_t clipMs_;
    std::int64_t startMs_;
};

}  // namespace sortwhirl
