#pragma once
// Keystroke recording: whether it is on and the move letters recorded so
// far. A letter goes in before its move runs and comes out again when the
// move changed nothing or is undone, so the letters always match the moves
// that stand.

#include <string>

namespace sortwhirl {

struct KeyRecording {
    bool on = false;         // Recording
    std::string keys;        // RecordedKeys

    void Append(char moveKey) {
        if (on) keys += moveKey;
    }
    // Removes the last letter, while recording.
    void TrimLast() {
        if (on && !keys.empty()) keys.pop_back();
    }
};

}  // namespace sortwhirl
