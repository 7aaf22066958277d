#pragma once
// Where a keystroke playback stands: the letters to play, the 1-based
// position of the next one (0 when no playback runs) and whether it is
// still running. The game feeds each letter through its ordinary key
// dispatch; this only keeps the place.

#include <optional>
#include <string>

namespace sortwhirl {

class Playback {
public:
    std::string keys;     // PlaybackKeys
    int pos = 0;          // PlaybackPos
    bool active = false;  // PlaybackActive

    bool InPlayback() const { return pos > 0; }
    void Start(std::string letters) {
        keys = std::move(letters);
        active = true;
        pos = 1;
    }
    // The letter at the position, moving past it; nothing when none is left.
    std::optional<char> TakeLetter() {
        if (pos < 1 || static_cast<std::size_t>(pos) > keys.size()) return std::nullopt;
        return keys[static_cast<std::size_t>(pos++ - 1)];
    }
    bool LettersUsedUp() const { return static_cast<std::size_t>(pos) > keys.size(); }
    void Stop() {
        active = false;
        pos = 0;
    }
};

}  // namespace sortwhirl
