#pragma once
// The program's outer loop: the start menu comes up again and again, and
// each choice runs the game, the demonstration or the editor as a modal
// window until the player quits. The windows themselves are supplied as
// callbacks, so the loop is the same in the program and in tests.

#include <functional>
#include <optional>
#include <string>

#include "core/settings/Settings.h"

namespace sortwhirl {

// The mode letters the start menu records.
enum class MenuChoice : char { Play = 'P', Demo = 'D', Editor = 'E', Quit = 'Q' };

class Shell {
public:
    struct Windows {
        // Shows the start menu with the given information panel (1, 2 or 3)
        // and returns the button chosen, or nothing when the menu was closed
        // by its frame.
        std::function<std::optional<MenuChoice>(int infoPanel)> showMenu;
        // Show the game window or the editor window modally.
        std::function<void()> showGame;
        std::function<void()> showEditor;
    };

    Shell(Settings& settings, Windows windows);

    // Runs menu after menu until the player chooses Quit; a level file given
    // to StartWithLevelFile is played first, before the first menu.
    void Main();
    // The program was started with a level file: Main opens the game on it.
    void StartWithLevelFile(std::string file) { levelFile_ = std::move(file); }
    // The level file the game now starting opens; empty for every other run.
    const std::string& levelFile() const { return levelFile_; }
    // Window mode game, settings loaded, game window shown modally.
    void RunGame();
    // Window mode editor, settings loaded, editor window shown modally.
    void RunEditor();

    MenuChoice menuChoice() const { return menuChoice_; }
    int infoPanel() const { return infoPanel_; }
    // True while the game runs as the demonstration.
    bool demoMode() const { return demoMode_; }

private:
    Settings& settings_;
    Windows windows_;
    MenuChoice menuChoice_ = MenuChoice::Play;
    int infoPanel_ = 1;
    bool demoMode_ = false;
    std::string levelFile_;
};

}  // namespace sortwhirl
