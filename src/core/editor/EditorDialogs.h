#pragma once
// The modal dialogs the editor's commands open. The windows implement them;
// tests script them.

#include <string>

#include "core/editor/LevelInfoDialog.h"

namespace sortwhirl::editor {

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The level browser on the editor's level folder: the chosen level
    // file's name (e.g. Duze0012.lev), or "" when the user chose none.
    virtual std::string BrowseForLevel() = 0;
    // Shows the level information dialog for `dialog` and returns when it
    // has closed; the dialog's buttons call dialog.Confirm() or
    // dialog.Cancel(), and any other way of closing leaves it unconfirmed.
    virtual void ShowLevelInfo(LevelInfoDialog& dialog) = 0;
};

}  // namespace sortwhirl::editor
