#pragma once
// Playing a recording back: "k" reads the level's ".rec" file (with its
// questions), each space bar then plays one letter through the ordinary key
// dispatch, and any other key asks to leave.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/GameView.h"
#include "core/game/LevelPaths.h"
#include "core/game/Playback.h"
#include "core/game/Progression.h"
#include "core/game/RecordingControl.h"
#include "core/port/Port.h"

namespace sortwhirl {

// What a playback asks of the game.
class PlaybackHost {
public:
    virtual ~PlaybackHost() = default;
    // One letter of the playback, played the way the keystroke is played
    // (the demonstration's own letters included).
    virtual void PlayLetter(char letter) = 0;
};

class PlaybackControl {
public:
    // view: its playback and recording indicators. demoMode: the playback
    // is the demonstration's.
    PlaybackControl(Port& port, GameView& view, PlaybackHost& host, bool demoMode)
        : port_(port), view_(view), host_(host), demoMode_(demoMode) {}
    PlaybackControl(const PlaybackControl&) = delete;
    PlaybackControl& operator=(const PlaybackControl&) = delete;

    const Playback& State() const { return playback_; }
    bool InPlayback() const { return playback_.InPlayback(); }

    // K: the next letter while a playback runs. Otherwise the player's
    // recording of the level on the board, or a solution of it (asked
    // first); a modified level is restarted and a title that differs is
    // accepted only when the player agrees, and recording is switched off.
    void Key(Progression& progression, Recorder& recorder, bool levelModified);
    // A playback of these letters from the position on the board, its
    // indicator shown; the caller tells the player how it goes on.
    void Start(std::string letters);
    // Plays the next letter; the playback ends when none is left or the
    // letters were halted.
    void Step();
    // Any other key than K and Space during a playback: asks whether to
    // leave it (or, in the demonstration, the demo). False when the player stays.
    bool Leave();
    void End();

    // The demonstration (Playback::Enter, Run); Halt when a level opens or
    // the play has ended.
    void Enter() { playback_.Enter(); }
    void Run(std::optional<std::string> letters) { playback_.Run(std::move(letters)); }
    void Halt() { playback_.Halt(); }

private:
    Port& port_;
    GameView& view_;
    PlaybackHost& host_;
    const bool demoMode_;
    Playback playback_;
};

// The first solution of the level numbered `number` whose letters complete
// the level as its file is now, played from its start; nothing when none
// does (or the level file cannot be read). A solution kept from before the
// level was changed, or one of the shipped level the player's own level
// has replaced, is never offered.
std::optional<LevelPaths::SolutionFile> SolutionThatFits(const LevelPaths& paths, int number);

extern const char* const kPlaybackNotFound;
// Asked by "k" on a level the player has no recording of, when a solution of
// it exists: one that comes with the game, or one the player's editor found.
extern const char* const kWatchSolutionQuestion;
extern const char* const kWatchFoundSolutionQuestion;
// A recording that is there but cannot be used (no line break, too big, binary...).
extern const char* const kPlaybackUnreadable;
extern const char* const kPlaybackRestartQuestion;
extern const char* const kPlaybackTitleQuestion;
extern const char* const kPlaybackModeMessage;

}  // namespace sortwhirl
