/*
 * Runs the editor's file commands on the shared parts in p_: header, board, store, port, dialogs,
 * field and placer. Save checks for exactly one Carl and asks when there are no letters. It then
 * shows the info dialog and hands over to WriteLevel. WriteLevel asks before overwriting, asks for
 * the secret message, then writes. Load and Save update caption_ from the header title.
 */
#include "core/editor/EditorCommands.h"

#include <algorithm>

#include "core/editor/EditorTexts.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/Scramble.h"

namespace sortwhirl::editor {

namespace {

// The secret message for a new level file: asked until the file can hold it;
// an empty answer (also Cancel) means none.
std::string AskSecretMessage(const std::string& current, Port& port) {
    // The marker for "no message" is offered as an empty box, not shown as text.
    std::string offered = current == kNoSecretMessage ? std::string() : current;
    for (;;) {
        std::string answer = port.InputBox(kSecretPrompt, kGameTitle, offered);
        if (answer.empty()) return kNoSecretMessage;
        // A message that is too long and one the file refuses get different notices. Either way
        // the loop offers the rejected text again for editing.
        if (answer.size() > kMaxSecretMessageLength)
            port.MessageBox(SecretTooLongMessage(kMaxSecretMessageLength), BoxStyle::OkInformation, kGameTitle);
        else if (SecretMessageFitsFile(answer)) return answer;
        else port.MessageBox(kSecretRefused, BoxStyle::OkInformation, kGameTitle);
        offered = answer;
    }
}

}  // namespace

WriteResult WriteLevel(LevelStore& store, LevelHeader& header, const Board& board, Port& port) {
    const int number = header.LevelNumber;
    const bool existed = store.Exists(number);
    // The question is built up front but asked only when the file exists. A shipped-only level
    // names both paths; otherwise the existing path gets the overwrite question.
    const std::string question = store.ShippedOnly(number)
                                     ? ReplaceShippedQuestion(store.ShownExistingPath(number), store.ShownPath(number))
                                     : store.ShownExistingPath(number) + kOverwriteQuestion;
    if (existed && port.MessageBox(question, BoxStyle::YesNoQuestion, kEditorTitle) != Answer::Yes)
        return WriteResult::Declined;
    // Asked only after any overwrite is confirmed, and the header keeps the answer even if the
    // write then fails.
    header.SecretMessage = AskSecretMessage(header.SecretMessage, port);
    if (!store.Write(number, LevelContentOf(header, board, "n"))) {
        // The notice differs by whether the file existed before.
        port.MessageBox(NotSavedMessage(store.ShownPath(number), existed), BoxStyle::OkInformation, kGameTitle);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

void EditorCommands::NewLevel() {
    // Tiles are not touched here; New clears them through the field first. Carl's row 0 also stops
    // Save from setting the title caption.
    caption_ = kEditorTitle;
    p_.header.LevelTitle.clear();
    p_.header.LevelAuthor.clear();
    p_.header.LevelHint.clear();
    p_.board.carlRow = p_.board.carlCol = 0;
    p_.board.levelChanged = false;
    p_.placer.SelectItem(item::Open);
}

bool EditorCommands::New() {
    // When the field is not cleared, the header, board state and palette choice stay as they were.
    if (!p_.field.ClearField()) return false;
    NewLevel();
    return true;
}

void EditorCommands::Info() {
    LevelInfoDialog dialog(p_.header, InfoMode::Information, p_.store);
    p_.dialogs.ShowLevelInfo(dialog);
    // The caption is rebuilt from the header title after the dialog closes.
    ShowTitleCaption();
}

bool EditorCommands::Load() {
    // Unsaved changes need a Yes before the browser opens.
    if (p_.board.levelChanged && !AskYesNo(kLoadQuestion)) return false;
    std::string fileName = p_.dialogs.BrowseForLevel();
    if (fileName.empty()) return false;

    // A file that cannot be read leaves the editor exactly as it was.
    const int number = LevelNumberFromFileName(fileName);
    // A name with no level number never reaches the store, and both failures get the same notice.
    auto content = number < 0 ? FileResult<LevelContent>(FileError::BadName) : p_.store.Read(fileName);
    if (!content) {
        p_.port.MessageBox(fileName + kReadFailed, BoxStyle::OkInformation, kEditorTitle);
        return false;
    }
    DrawLevelContent(*content, p_.header, p_.board);  // the selection stays
    // The level number comes from the file name and is set after drawing.
    p_.header.LevelNumber = number;
    ShowTitleCaption();
    p_.port.Redraw();
    return true;
}

bool EditorCommands::RequireOneCarl() {
    // Zero Carls and more than one are both refused.
    if (CarlCount() == 1) return true;
    p_.port.MessageBox(kOneCarlMessage, BoxStyle::OkInformation, kEditorTitle);
    return false;
}

bool EditorCommands::Save() {
    bool written = false;
    // A level without letters would count as completed the moment it opens:
    // the designer is asked first.
    if (RequireOneCarl() && (LetterCount() > 0 || AskYesNo(kNoLettersQuestion))) {
        LevelInfoDialog dialog(p_.header, InfoMode::Save, p_.store);
        p_.dialogs.ShowLevelInfo(dialog);
        // An unconfirmed dialog writes nothing, and Save returns false.
        if (dialog.confirmed()) {
            switch (WriteLevel(p_.store, p_.header, p_.board, p_.port)) {
            case WriteResult::Written:
                // Only a written file clears the unsaved flag.
                p_.board.levelChanged = false;
                written = true;
                break;
            case WriteResult::Declined:  // nothing saved: the changes are still unsaved
            case WriteResult::Failed:    // the user has been told
                break;
            }
        }
    }
    // The caption is rebuilt only when Carl's row is above 0, whatever the outcome.
    if (p_.board.carlRow > 0) ShowTitleCaption();
    return written;
}

// With no unsaved changes, quitting needs no question.
bool EditorCommands::Quit() { return !p_.board.levelChanged || AskYesNo(kQuitQuestion); }

int EditorCommands::CountOf(char code) const {
    // Counts every byte of the board's tile string that equals code.
    const std::string tiles = p_.board.TileString();
    return static_cast<int>(std::count(tiles.begin(), tiles.end(), code));
}

void EditorCommands::ShowTitleCaption() {
    // The separator is written even when the title is empty.
    caption_ = std::string(kEditorTitle) + kCaptionSeparator + p_.header.LevelTitle;
}

bool EditorCommands::AskYesNo(const char* question) {
    // Only Yes counts; every other answer returns false.
    return p_.port.MessageBox(question, BoxStyle::YesNoExclamation, kEditorTitle) == Answer::Yes;
}

}  // namespace sortwhirl::editor
