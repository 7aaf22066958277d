#pragma once
// The pause of an animation step: the window is repainted and other window
// events are handled, while keys and clicks wait, until the time is up.
// Handling the events may itself take longer than the pause has left (a busy
// machine, a slow repaint): the pause then ends after that round and never
// sleeps for time it no longer has. Kept free of any clock so that tests can
// drive it with a fake one.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sortwhirl {

// Milliseconds slept between two rounds of event handling, at most.
inline constexpr std::int64_t kPauseStepMs = 2;

// The whole pause in milliseconds: nothing for no time, a negative or an
// undefined one, and never more than a minute.
inline std::int64_t PauseMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<std::int64_t>(std::lround(std::min(seconds, 60.0) * 1000));
}

// How long to sleep before the next round when `elapsedMs` of a pause of
// `totalMs` have passed: between 0 and kPauseStepMs, 0 once the time is up
// (however far past it the clock has gone).
inline std::int64_t PauseSleepMs(std::int64_t totalMs, std::int64_t elapsedMs) {
    return std::clamp<std::int64_t>(totalMs - elapsedMs, 0, kPauseStepMs);
}

// Runs a pause of `seconds`: `elapsedMs()` reads the milliseconds since the
// pause began, `handleEvents()` does one round of event handling and
// `sleepMs(n)` sleeps n milliseconds (n is always 1 to kPauseStepMs).
template <class Elapsed, class HandleEvents, class Sleep>
void RunPause(double seconds, Elapsed elapsedMs, HandleEvents handleEvents, Sleep sleepMs) {
    const std::int64_t total = PauseMilliseconds(seconds);
    while (elapsedMs() < total) {
        handleEvents();
        const std::int64_t rest = PauseSleepMs(total, elapsedMs());
        if (rest <= 0) break;
        sleepMs(rest);
    }
}

}  // namespace sortwhirl
