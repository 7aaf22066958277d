#include "core/editor/EditorCommands.h"

#include "core/editor/EditorTexts.h"
#include "core/levels/LevelFileNames.h"

namespace sortwhirl::editor {

void EditorCommands::NewLevel() {
    caption_ = kEditorTitle;
    p_.header.LevelTitle.clear();
    p_.header.LevelAuthor.clear();
    p_.header.LevelHint.clear();
    p_.board.carlRow = p_.board.carlCol = 0;
    p_.board.levelChanged = false;
    p_.placer.SelectItem(item::Open);
}

void EditorCommands::New() {
    if (p_.field.ClearField()) NewLevel();
}

void EditorCommands::Info() {
    LevelInfoDialog dialog(p_.header, InfoMode::Information, p_.store);
    p_.dialogs.ShowLevelInfo(dialog);
    ShowTitleCaption();
}

bool EditorCommands::Load() {
    if (p_.board.levelChanged && !AskYesNo(kLoadQuestion)) return false;
    std::string fileName = p_.dialogs.BrowseForLevel();
    if (fileName.empty()) return false;

    // A file that cannot be read leaves the editor exactly as it was.
    const LevelHeader before = p_.header;
    const Board boardBefore = p_.board;
    int number = LevelNumberFromFileName(fileName);
    p_.header.LevelFileName = fileName;
    if (number < 0 || !p_.store.Read(fileName, p_.board, p_.header)) {
        p_.header = before;
        p_.board = boardBefore;
        p_.port.MessageBox(fileName + kReadFailed, kOkInformation, kEditorTitle);
        return false;
    }
    p_.header.LevelNumber = number;
    ShowTitleCaption();
    p_.port.Redraw();
    return true;
}

bool EditorCommands::Save() {
    bool written = false;
    if (CarlCount() != 1) {
        p_.port.MessageBox(kOneCarlMessage, kOkInformation, kEditorTitle);
    } else {
        LevelInfoDialog dialog(p_.header, InfoMode::Save, p_.store);
        p_.dialogs.ShowLevelInfo(dialog);
        if (dialog.confirmed()) {
            switch (p_.store.Write(p_.board, p_.header)) {
                case WriteResult::Written:
                    p_.board.levelChanged = false;
                    written = true;
                    break;
                case WriteResult::Declined:  // nothing saved: the changes are still unsaved
                case WriteResult::Failed:    // the store has told the user
                    break;
            }
        }
    }
    if (p_.board.carlRow > 0) ShowTitleCaption();
    return written;
}

bool EditorCommands::Quit() { return !p_.board.levelChanged || AskYesNo(kQuitQuestion); }

int EditorCommands::CarlCount() const {
    int count = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            if (p_.board.Code(r, c) == code::Carl) ++count;
    return count;
}

void EditorCommands::ShowTitleCaption() {
    caption_ = std::string(kEditorTitle) + kCaptionSeparator + p_.header.LevelTitle;
}

bool EditorCommands::AskYesNo(const char* question) {
    return p_.port.MessageBox(question, kYesNoExclamation, kEditorTitle) == kAnswerYes;
}

}  // namespace sortwhirl::editor
