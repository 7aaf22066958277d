#pragma once
// Switching keystroke recording on and off ("c"), and writing the ".rec"
// file of a level completed while recording.

#include <string>

namespace sortwhirl {

struct SessionContext;
class Progression;

// Asks about restarting a modified level when switching on; sets the
// recording. "RT" restart and record, "T" switched, "N" declined.
std::string ConfirmRecording(SessionContext& ctx, bool on);
// "c": switches recording, restarting a modified level after asking.
void SetRecording(SessionContext& ctx, Progression& progression, bool on);
// Recording off, its letters discarded; never asks.
void StopRecording(SessionContext& ctx);
// Writes the level's title and the recorded letters as its ".rec" file,
// replacing an older one. A failed write is reported and leaves any old
// file as it was. Returns whether the file was written.
bool WriteRecording(SessionContext& ctx);

extern const char* const kRecordingRestartQuestion;

}  // namespace sortwhirl
