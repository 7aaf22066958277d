#pragma once
// Keystroke recording: switching it on and off ("c"), and writing the
// ".rec" file of a level completed while recording. The letters themselves
// are kept by the move cycle as it plays each key; the recorder is the one
// that switches them and writes them out.

#include <filesystem>
#include <string>

#include "core/game/GameView.h"
#include "core/game/LevelPaths.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl {

// What the player agreed to when recording was switched.
enum class RecordingAnswer {
    Declined,          // nothing changes
    Switched,          // recording is now as asked, its letters emptied
    RestartAndSwitch,  // the same, after the modified level is restarted
};

class Recorder {
public:
    // recording: the move cycle's; view: its recording indicator.
    Recorder(KeyRecording& recording, GameView& view, Port& port) : recording_(recording), view_(view), port_(port) {}

    bool On() const { return recording_.on; }
    const KeyRecording& Recording() const { return recording_; }

    // Asks about restarting a modified level when switching on; on Yes (or
    // when nothing needed asking) sets the recording and empties its letters.
    RecordingAnswer Confirm(bool on, bool levelModified);
    // After Confirm (and the restart it asked for, which switches recording
    // off on its way): recording and its indicator as the player asked.
    void Switch(bool on);
    // Recording off, its letters discarded, its indicator hidden; never asks.
    void Stop();
    // The level was completed while recording: its title and the recorded
    // letters go to the level's ".rec" file in the player's game folder,
    // replacing an older one. A failed write is reported and leaves any old
    // file as it was.
    void WriteCompleted(const LevelPaths& paths, const LevelHeader& header);

private:
    // "The recording could not be written to " + the path + ".".
    void ReportNotWritten(const std::string& shownPath);

    KeyRecording& recording_;
    GameView& view_;
    Port& port_;
};

extern const char* const kRecordingRestartQuestion;

}  // namespace sortwhirl
