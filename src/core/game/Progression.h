#pragma once
// Which level is on the board: opening a level by number or from a file,
// next, previous, restart, the browser, the end of all levels, the
// remembered level of the first opening, the hint and quitting. The
// progression owns the level's header and where its files are found; what
// opening a level does to the play state it leaves to its host.

#include <filesystem>
#include <optional>
#include <string>

#include "core/board/Board.h"
#include "core/game/GameDialogs.h"
#include "core/game/GameView.h"
#include "core/game/LevelPaths.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelHeader.h"
#include "core/port/Port.h"
#include "core/rules/PlayState.h"
#include "core/settings/Settings.h"

namespace sortwhirl {

// The numeric value of a remembered level ("7", " 12 "); 0 for anything
// that is no level number.
int RememberedLevelNumber(const std::string& text);

// What the opening of a level asks of the rest of the game.
class LevelHost {
public:
    virtual ~LevelHost() = default;
    // The level has just been drawn on the board: the play state starts
    // afresh and the end-of-move check runs over the new board.
    virtual void LevelDrawn() = 0;
    // The level is ready for its first move: the board settled, the counters
    // zeroed, the skill shown; the level counts as unmoved.
    virtual void PrepareLevel() = 0;
};

class Progression {
public:
    // The board, the play state and the view are the session's; the
    // progression reads the state of play and sets the caption and the end
    // of the window. The level browser opens through `dialogs`. demoMode:
    // the run is the demonstration.
    Progression(Port& port, GameDialogs& dialogs, Settings& settings, Board& board, PlayState& play, GameView& view,
                LevelHost& host, bool demoMode);
    Progression(const Progression&) = delete;
    Progression& operator=(const Progression&) = delete;

    const LevelHeader& Header() const { return header_; }
    const LevelPaths& Paths() const { return paths_; }
    // The keystrokes and messages of the demonstration level, once it is open.
    const std::optional<DemoScript>& Script() const { return script_; }

    // The first opening of the window is under way: the next level opened is
    // the remembered one when there is one.
    void BeginFirstOpen() { firstOpen_ = true; }
    // The level file Start opens from outside the game folders, read only.
    void PlayLevelFile(std::filesystem::path file) { fileToPlay_ = std::move(file); }
    // The level file given to PlayLevelFile, or the remembered level (else
    // the next one).
    void OpenFirstLevel();
    // The demonstration's first level.
    void OpenDemoLevel();

    // Every opening of a level: the content drawn, the number taken from the
    // file name, the play state reset, letters recounted, the caption set.
    void StartLevel(const std::string& fileName, const LevelContent& content);
    // The next level; on the first call after the window opened, the
    // remembered one. Levels without letters are passed over.
    void NextLevel();
    void PreviousLevel();
    // False when the level file could not be read (the player is told).
    bool RestartLevel();
    void BrowseLevels();
    void ShowHint();
    // Remembers the level on the board as LastCompleted (not in the
    // demonstration nor for a level file opened from outside) and closes.
    void QuitGame();

private:
    // How an attempt to open a level went.
    enum class LevelOpening { Opened, Missing, Unreadable };
    // Opens level n when its file exists and reads. No file: a beep. A file
    // that cannot be read: the player is told, and the level on the board stays.
    LevelOpening GoToLevel(int n);
    // Reads the file and starts it; a file that cannot be used changes nothing.
    bool OpenLevelFile(const std::string& fileName);
    // Opens a level file from outside the game folders (PlayLevelFile).
    void StartLevelFile(const std::filesystem::path& file);
    void NoMoreLevels();
    // After a level was opened: one without letters is completed already,
    // and the next one follows.
    void PassCompletedLevel();

    Port& port_;
    GameDialogs& dialogs_;
    Settings& settings_;
    Board& board_;
    PlayState& play_;
    GameView& view_;
    LevelHost& host_;
    const bool demoMode_;
    LevelPaths paths_;
    LevelHeader header_;
    std::optional<DemoScript> script_;
    bool firstOpen_ = false;       // FirstOpen
    std::string rememberedLevel_;  // RememberedLevel
    std::optional<std::filesystem::path> fileToPlay_;
};

}  // namespace sortwhirl
