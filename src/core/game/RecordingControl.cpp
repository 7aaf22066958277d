#include "core/game/RecordingControl.h"

#include "core/game/LevelTexts.h"
#include "core/game/Progression.h"
#include "core/game/RecordingFile.h"
#include "core/game/SessionContext.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

const char* const kRecordingRestartQuestion =
    "Recording of keystrokes will restart your level. Do you wish to continue?";

std::string ConfirmRecording(SessionContext& ctx, bool on) {
    bool restart = false;
    int answer = kAnswerYes;
    if (on && ctx.play.levelModified) {
        answer = ctx.port.MessageBox(kRecordingRestartQuestion, kYesNoQuestion, kGameTitle);
        restart = answer == kAnswerYes;
    }
    if (answer != kAnswerYes) return "N";
    ctx.recording.on = on;
    ctx.recording.keys.clear();
    return restart ? "RT" : "T";
}

void SetRecording(SessionContext& ctx, Progression& progression, bool on) {
    std::string r = ConfirmRecording(ctx, on);
    if (r == "N") return;
    // The restart switches recording off on its way; it goes on again below.
    if (r[0] == 'R') progression.RestartLevel();
    ctx.view.recordingIndicator = on;
    ctx.recording.on = on;
}

void StopRecording(SessionContext& ctx) {
    ctx.recording.on = false;
    ctx.recording.keys.clear();
    ctx.view.recordingIndicator = false;
}

bool WriteRecording(SessionContext& ctx) {
    std::string path = ctx.settings.GameFolderPath() + ctx.FileNameFor(kRecordingExtension);
    if (WriteRecordingFile(path, {ctx.header.LevelTitle, ctx.recording.keys})) return true;
    ctx.port.MessageBox("The recording could not be written to " + Utf8ToCp1252(path) + ".", kOkOnly, kGameTitle);
    return false;
}

}  // namespace sortwhirl
