#pragma once
// The level editor's window frmDevuVuvori: the field with the overlay that
// takes every press, the status bar, and the side panel with the palette,
// the field commands and the file commands. It forwards every event to the
// LevelEditor and paints the field, caption and status bar from it; it
// also opens the editor's dialogs (the level browser and the level
// information dialog). After every save it checks on a worker thread
// whether the saved level can be solved and says so at the right of the
// status bar.

#include <QDialog>
#include <functional>
#include <memory>

#include "core/board/Board.h"
#include "core/editor/EditorDialogs.h"
#include "core/editor/FieldOperations.h"
#include "core/editor/FieldPlacer.h"
#include "core/editor/FolderLevelStore.h"
#include "core/editor/LevelCheck.h"
#include "core/editor/LevelEditor.h"
#include "core/game/TestPlay.h"
#include "core/levels/LevelHeader.h"
#include "shell/BackgroundSearch.h"

class QPushButton;

namespace sortwhirl {

class BoardView;
class FieldOverlay;
class FormsLabel;
class Port;
class Settings;

// What an editor run works on beyond its own window: the settings (level
// folder, background colour), the port, and the level header and anchor
// that outlive the window for the whole run of the program; and how the
// field is test-played in the game window (none: F5 only beeps).
struct EditorRun {
    Settings& settings;
    Port& port;
    LevelHeader& header;
    editor::PlacementAnchor& anchor;
    std::function<void(TestPlayLevel)> testPlay = {};
};

class EditorWindow : public QDialog, public editor::EditorDialogs {
    Q_OBJECT
public:
    explicit EditorWindow(const EditorRun& run, QWidget* parent = nullptr);
    ~EditorWindow() override;

    editor::LevelEditor& editor() { return *editor_; }
    const Board& board() const { return board_; }
    BoardView* boardView() const { return view_; }
    // The check of the last saved level.
    const editor::LevelCheck& check() const { return check_; }

    // EditorDialogs: the level browser on the editor's folder, and the
    // level information dialog.
    std::string BrowseForLevel() override;
    void ShowLevelInfo(editor::LevelInfoDialog& dialog) override;

    // Closing by the frame asks as Quit does.
    void reject() override;
    // Closing stops the check of the last save.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildSidePanel();
    void BuildPalette();
    void BuildFieldButtons();
    void BuildCommandButtons();
    QPushButton* CommandButton(const char* name, const char* text, int top, const char* tip);
    void ShowHelp();
    void Quit();
    // Runs one forwarded event and shows its outcome.
    template <typename F>
    void Forward(F&& action);
    void Refresh();
    // Saves, and checks the level once it is written.
    void Save();
    // The check's words and the counts at the right of the status bar, as
    // wide as they need.
    void ShowCheck();
    // New and Load: the check's answer was about the board they replaced.
    void ReplaceBoard(bool replaced);
    // The keys of the field: cursor, placing, palette, regions, undo, test-play.
    bool FieldKey(const QKeyEvent& event);
    // Region mode: a drag on the field selects instead of placing.
    void SetRegionMode(bool on);
    void FieldPressed(double x, double y, int shiftState);
    void FieldDragged(double x, double y);
    void Paste();
    // Plays the field in the game window; `watch`: the check's solution at once.
    void TestPlay(bool watch);
    // Whether the last check's solution is for the field as it is now.
    bool SolutionFitsField() const;

    EditorRun run_;
    Board board_;
    editor::FolderLevelStore store_;
    std::unique_ptr<editor::LevelEditor> editor_;
    BoardView* view_ = nullptr;
    FormsLabel* status_ = nullptr;
    FormsLabel* checkLabel_ = nullptr;
    FormsLabel* countsLabel_ = nullptr;
    FieldOverlay* overlay_ = nullptr;
    bool regionMode_ = false;
    BackgroundSearch search_;
    editor::LevelCheck check_{search_, [this] { ShowCheck(); }};
};

}  // namespace sortwhirl
