/*
 * Switches keystroke recording on and off and writes the recording of a completed level. Confirm
 * asks about restarting a modified level, sets the move cycle's flag and empties its letters.
 * Switch then sets the flag and the indicator. Stop discards everything without asking.
 * WriteCompleted saves the title and letters, or reports which path failed.
 */
#include "core/game/RecordingControl.h"

#include "core/game/LevelTexts.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/RecordingFile.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

const char* const kRecordingRestartQuestion =
    "Recording of keystrokes will restart your level. Do you wish to continue?";

// Only switching on a modified level asks; Declined returns before the letters are touched, and
// the indicator is left for Switch.
RecordingAnswer Recorder::Confirm(bool on, bool levelModified) {
    bool restart = false;
    if (on && levelModified) {
        if (port_.MessageBox(kRecordingRestartQuestion, BoxStyle::YesNoQuestion, kGameTitle) != Answer::Yes)
            return RecordingAnswer::Declined;
        restart = true;
    }
    recording_.on = on;
    recording_.keys.clear();
    return restart ? RecordingAnswer::RestartAndSwitch : RecordingAnswer::Switched;
}

void Recorder::Switch(bool on) {
    view_.recordingIndicator = on;
    recording_.on = on;
}

void Recorder::Stop() {
    recording_.on = false;
    recording_.keys.clear();
    view_.recordingIndicator = false;
}

// With no write target, the path shown to the player is reported. When the write itself fails, the
// target's own path is reported.
void Recorder::WriteCompleted(const LevelPaths& paths, const LevelHeader& header) {
    // Into the player's game folder: a shipped solution is never replaced.
    const auto file = paths.WriteTarget(header.LevelNumber, kRecordingExtension);
    if (!file) {
        ReportNotWritten(paths.ShownWritePath(header.LevelNumber, kRecordingExtension));
        return;
    }
    if (!WriteRecordingFile(*file, {header.LevelTitle, recording_.keys})) ReportNotWritten(file->string());
}

void Recorder::ReportNotWritten(const std::string& shownPath) {
    port_.MessageBox("The recording could not be written to " + Utf8ToCp1252(shownPath) + ".", BoxStyle::OkOnly,
                     kGameTitle);
}

}  // namespace sortwhirl
