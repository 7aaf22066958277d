#pragma once
// Where a keystroke playback stands: the letters to play, the 1-based
// position of the next one (0 when no playback runs) and whether it is
// still running. The game feeds each letter through its ordinary key
// dispatch; this only keeps the place.

#include <cstddef>
#include <optional>
#include <string>

namespace sortwhirl {

class Playback {
public:
    // The letters to play (PlaybackKeys).
    const std::string& Keys() const { return keys_; }
    // The 1-based position of the next letter; 0 when no playback runs (PlaybackPos).
    int Pos() const { return pos_; }
    // Whether the letters still run (PlaybackActive); a halted playback ends
    // at its next step.
    bool Active() const { return active_; }
    bool InPlayback() const { return pos_ > 0; }

    void Start(std::string letters) {
        keys_ = std::move(letters);
        active_ = true;
        pos_ = 1;
    }
    // The demonstration: the playback stands at its first letter while its
    // level opens; Run then gives it the level's letters (or keeps the ones
    // it has when the level brought none) and sets them running.
    void Enter() { pos_ = 1; }
    void Run(std::optional<std::string> letters) {
        if (letters) keys_ = std::move(*letters);
        active_ = true;
    }
    // The letters stop: the next step ends the playback.
    void Halt() { active_ = false; }
    // The letter at the position, moving past it; nothing when none is left.
    std::optional<char> TakeLetter() {
        if (pos_ < 1 || static_cast<std::size_t>(pos_) > keys_.size()) return std::nullopt;
        return keys_[static_cast<std::size_t>(pos_++ - 1)];
    }
    bool LettersUsedUp() const { return static_cast<std::size_t>(pos_) > keys_.size(); }
    void Stop() {
        active_ = false;
        pos_ = 0;
    }

private:
    std::string keys_;
    int pos_ = 0;
    bool active_ = false;
};

}  // namespace sortwhirl
