#pragma once
// Test-play: the editor's field played in the game window as it is, without
// being saved. The session plays it instead of the game's levels and keeps
// no trace of it: no saved game, no recording, no remembered level.

#include <string>
#include <utility>

#include "core/game/Keys.h"
#include "core/game/PlaybackControl.h"
#include "core/game/Progression.h"
#include "core/levels/LevelFile.h"
#include "core/port/Port.h"

namespace sortwhirl {

struct TestPlayLevel {
    LevelContent level;  // the field and the level information as they are in the editor
    int number = 0;      // the editor's level number, for the caption
    // The move letters of the solution the editor's check found for exactly
    // this field; empty when there is none. K plays it, a keystroke per Space.
    std::string solution;
    // Start with the solution's playback at once.
    bool watchSolution = false;
};

// What a test-play asks of the game.
class TestPlayHost {
public:
    virtual ~TestPlayHost() = default;
    // The field has just been drawn: it is made ready for its first move.
    virtual void PrepareLevel() = 0;
    // The test-play is over: the game window closes, back to the editor.
    virtual void CloseGameWindow() = 0;
    // The side panel shows the board as it now stands.
    virtual void RefreshStatus() = 0;
};

// The test-play of one field: which game commands it keeps, which it
// refuses, and the check's solution played back.
class TestPlay {
public:
    // The field's level is opened through the progression and its solution
    // played through the playback, both the session's.
    TestPlay(TestPlayLevel level, Port& port, Progression& progression, PlaybackControl& playback, TestPlayHost& host)
        : level_(std::move(level)), port_(port), progression_(progression), playback_(playback), host_(host) {}
    TestPlay(const TestPlay&) = delete;
    TestPlay& operator=(const TestPlay&) = delete;

    // The solution's playback is to start with the field.
    bool WatchAtStart() const { return level_.watchSolution; }
    // The field drawn as the editor has it, ready for its first move.
    void StartLevel();
    // The commands test-play handles its own way; false for the others.
    bool Command(GameCommand command);
    // K: the check's solution from the start, a keystroke per Space.
    void WatchSolution();

private:
    TestPlayLevel level_;
    Port& port_;
    Progression& progression_;
    PlaybackControl& playback_;
    TestPlayHost& host_;
};

// K in test-play when the check found no solution for the field as it is.
inline constexpr const char* kNoCheckedSolution =
    "The check has no solution for the field as it is now.\r"
    "Save the level in the editor to have it checked.";

}  // namespace sortwhirl
