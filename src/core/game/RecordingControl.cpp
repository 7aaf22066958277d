#include "core/game/RecordingControl.h"

#include "core/game/LevelTexts.h"
#include "core/levels/RecordingFile.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

const char* const kRecordingRestartQuestion =
    "Recording of keystrokes will restart your level. Do you wish to continue?";

RecordingAnswer ConfirmRecording(KeyRecording& recording, bool on, bool levelModified, Port& port) {
    bool restart = false;
    if (on && levelModified) {
        if (port.MessageBox(kRecordingRestartQuestion, BoxStyle::YesNoQuestion, kGameTitle) != Answer::Yes)
            return RecordingAnswer::Declined;
        restart = true;
    }
    recording.on = on;
    recording.keys.clear();
    return restart ? RecordingAnswer::RestartAndSwitch : RecordingAnswer::Switched;
}

void StopRecording(KeyRecording& recording, GameView& view) {
    recording.on = false;
    recording.keys.clear();
    view.recordingIndicator = false;
}

bool WriteRecording(const std::filesystem::path& file, const std::string& title, const KeyRecording& recording,
                    Port& port) {
    if (WriteRecordingFile(file, {title, recording.keys})) return true;
    ReportRecordingNotWritten(file.string(), port);
    return false;
}

void ReportRecordingNotWritten(const std::string& shownPath, Port& port) {
    port.MessageBox("The recording could not be written to " + Utf8ToCp1252(shownPath) + ".", BoxStyle::OkOnly,
                    kGameTitle);
}

}  // namespace sortwhirl
