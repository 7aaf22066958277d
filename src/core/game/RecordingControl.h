#pragma once
// Switching keystroke recording on and off ("c"), and writing the ".rec"
// file of a level completed while recording.

#include <filesystem>
#include <string>

#include "core/game/GameView.h"
#include "core/port/Port.h"
#include "core/rules/MoveCycle.h"

namespace sortwhirl {

// What the player agreed to when recording was switched.
enum class RecordingAnswer {
    Declined,          // nothing changes
    Switched,          // recording is now as asked, its letters emptied
    RestartAndSwitch,  // the same, after the modified level is restarted
};

// Asks about restarting a modified level when switching on; on Yes (or
// when nothing needed asking) sets the recording and empties its letters.
RecordingAnswer ConfirmRecording(KeyRecording& recording, bool on, bool levelModified, Port& port);
// Recording off, its letters discarded, its indicator hidden; never asks.
void StopRecording(KeyRecording& recording, GameView& view);
// Writes the level's title and the recorded letters as the ".rec" file,
// replacing an older one. A failed write is reported and leaves any old
// file as it was. Returns whether the file was written.
bool WriteRecording(const std::filesystem::path& file, const std::string& title, const KeyRecording& recording,
                    Port& port);

// "The recording could not be written to " + the path + ".".
void ReportRecordingNotWritten(const std::string& shownPath, Port& port);

extern const char* const kRecordingRestartQuestion;

}  // namespace sortwhirl
