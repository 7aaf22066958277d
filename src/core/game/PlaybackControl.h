#pragma once
// Playing a recording back: "k" reads the level's ".rec" file (with its
// questions) and starts, each space bar plays one letter through the
// ordinary key dispatch, and any other key asks to leave.

#include <functional>
#include <string>

namespace sortwhirl {

struct SessionContext;
class Progression;

class PlaybackControl {
public:
    using DispatchKey = std::function<void(int keyCode)>;
    PlaybackControl(SessionContext& ctx, Progression& progression, DispatchKey dispatch)
        : ctx_(ctx), progression_(progression), dispatch_(std::move(dispatch)) {}

    // "k", and the space bar while a playback runs.
    void PlaybackKey();
    // The letters of the level's recording, "R" in front when the level is
    // to be restarted first; "" when there is nothing to play.
    std::string ReadRecording();
    // Plays the next letter; ends the playback when the letters are used up
    // or the level ended.
    void PlaybackStep();
    // True when the key may go on (no playback, or the player agreed to leave it).
    bool AskLeavePlayback();

private:
    void EndPlayback();

    SessionContext& ctx_;
    Progression& progression_;
    DispatchKey dispatch_;
};

extern const char* const kPlaybackNotFound;
extern const char* const kPlaybackRestartQuestion;
extern const char* const kPlaybackTitleQuestion;
extern const char* const kPlaybackModeMessage;

}  // namespace sortwhirl
