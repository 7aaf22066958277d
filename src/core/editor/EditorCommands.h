#pragma once
// The editor's file commands New, Info, Load, Save and Quit, with their
// questions, the one-Carl check before saving and the window caption that
// follows the level's title.

#include <string>

#include "core/board/Board.h"
#include "core/editor/EditorDialogs.h"
#include "core/editor/FieldOperations.h"
#include "core/editor/FieldPlacer.h"
#include "core/editor/LevelStore.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"

namespace sortwhirl::editor {

enum class WriteResult {
    Written,   // the level file now holds the board and the header
    Declined,  // the user did not want an existing level replaced; nothing written
    Failed,    // the file could not be written; the user was told, any old file is intact
};

// Writes the board and the header as the store's level file numbered
// header.LevelNumber: asks before replacing an existing file (or before
// putting the player's own version in place of a level that comes with the
// game, which stays as it is), then for the
// letter's secret message, which becomes header.SecretMessage ("n" for none);
// a message the file cannot hold is refused and asked for again. A failed
// write is reported to the user.
WriteResult WriteLevel(LevelStore& store, LevelHeader& header, const Board& board, Port& port);

// What the commands work on; everything is owned elsewhere.
struct EditorParts {
    Board& board;
    LevelHeader& header;
    Port& port;
    EditorDialogs& dialogs;
    LevelStore& store;
    FieldPlacer& placer;
    FieldOperations& field;
};

class EditorCommands {
public:
    explicit EditorCommands(const EditorParts& parts) : p_(parts) {}

    // The window caption: "Sortwhirl Editor", or after Info, Load and Save
    // "Sortwhirl Editor - " followed by the level title.
    const std::string& caption() const { return caption_; }
    // The caption as it was at an earlier moment (undo puts it back).
    void SetCaption(std::string caption) { caption_ = std::move(caption); }

    // A fresh level without asking: caption "Sortwhirl Editor", title,
    // author and hint emptied, no Carl, nothing changed, Open Space chosen.
    // Skill, number and secret message stay.
    void NewLevel();

    // Asks the clear question; on Yes clears the field and begins a new
    // level, and returns true.
    bool New();
    // The information dialog in information mode; the caption then follows
    // the title whatever the user pressed.
    void Info();
    // Asks first when there are unsaved changes; then the level browser and
    // the level reader. Returns whether a level was loaded.
    bool Load();
    // The one-Carl check, the question whether a level without letters is
    // to be saved all the same, the information dialog in save mode and the
    // level writer. Returns whether the level file was written.
    bool Save();
    // Asks first when there are unsaved changes. Returns whether the editor
    // closes (nothing is saved).
    bool Quit();

    // How many cells hold Carl, and how many a letter.
    int CarlCount() const { return CountOf(code::Carl); }
    int LetterCount() const { return CountOf(code::Letter); }
    // True when the field holds exactly one Carl; else says so, as Save does.
    bool RequireOneCarl();

private:
    int CountOf(char code) const;
    void ShowTitleCaption();
    bool AskYesNo(const char* question);

    EditorParts p_;
    std::string caption_ = kEditorTitle;
};

}  // namespace sortwhirl::editor
