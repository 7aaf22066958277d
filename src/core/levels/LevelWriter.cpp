#include <system_error>
#include <vector>

#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/LevelLayout.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"
#include "core/port/Port.h"
#include "core/text/Cp1252.h"

namespace sortwhirl {

namespace {

const std::string kGameTitle = "Sortwhirl";
const std::string kEditorTitle = "Sortwhirl Editor";
const std::string kOverwriteQuestion = " already exists. Do you wish to overwrite it?";
const std::string kSecretPrompt =
    "Supply letter's secret message which will be revealed when the level is successfully completed:\r"
    "(Note: Hitting Cancel will still save the level, but without a secret message.)";
const std::string kSecretRefused =
    "This secret message holds characters that cannot be kept in a level file.\r"
    "Please change it, or hit Cancel to save the level without a secret message.";
const std::string kNotSaved = " could not be saved.";
const std::string kOldFileKept = "\rThe file already there has been left as it was.";
const std::string kSaveSound = "Save.wav";

// The secret message for a new level file: asked until the file can hold it;
// an empty answer (also Cancel) means none.
std::string AskSecretMessage(const std::string& current, Port& port) {
    std::string offered = current == kNoSecretMessage ? std::string() : current;
    for (;;) {
        std::string answer = port.InputBox(kSecretPrompt, kGameTitle, offered);
        if (answer.empty()) return kNoSecretMessage;
        if (SecretMessageFitsFile(answer)) return answer;
        port.MessageBox(kSecretRefused, kOkInformation, kGameTitle);
        offered = answer;
    }
}

std::vector<std::string> LevelFileLines(const std::string& stateLine, const LevelHeader& header,
                                        const Board& board) {
    // A message the file cannot hold is never written broken; a saved game
    // then goes without it (a level asks until it fits).
    const std::string& secret =
        SecretMessageFitsFile(header.SecretMessage) ? header.SecretMessage : kNoSecretMessage;
    return {
        FirstLine(header.LevelSkill, header.LevelTitle),
        "n",
        board.UnderString(),
        board.TileString(),
        OneLine(stateLine),
        OneLine(header.LevelAuthor),
        OneLine(header.LevelHint),
        Scramble(secret, true),
    };
}

}  // namespace

WriteResult WriteLevelFile(const LevelFileTarget& where, const std::string& extension,
                           const std::string& stateLine, LevelHeader& header, const Board& board, Port& port) {
    const bool level = extension == kLevelExtension;
    const std::filesystem::path path =
        where.folder / LevelFileNameFor(where.prefix, header.LevelNumber, extension);
    const std::string shownPath = Utf8ToCp1252(path.string());

    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    if (existed && level &&
        port.MessageBox(shownPath + kOverwriteQuestion, kYesNoQuestion, kEditorTitle) != kAnswerYes)
        return WriteResult::Declined;

    if (level) header.SecretMessage = AskSecretMessage(header.SecretMessage, port);

    if (!WriteTextLinesAtomically(path, LevelFileLines(stateLine, header, board))) {
        port.MessageBox(shownPath + kNotSaved + (existed ? kOldFileKept : std::string()), kOkInformation,
                        kGameTitle);
        return WriteResult::Failed;
    }
    if (extension == kSavedGameExtension) port.PlayWave((where.programFolder / kSaveSound).string());
    return WriteResult::Written;
}

}  // namespace sortwhirl
