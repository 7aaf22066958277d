/*
 * Runs the start menu in a loop, recording the chosen mode and a rotating information panel; each
 * game or editor run sets the window mode and reloads the settings before its window is shown.
 */
#include "core/shell/Shell.h"

#include <utility>

namespace sortwhirl {

Shell::Shell(Settings& settings, Windows windows) : settings_(settings), windows_(std::move(windows)) {}

void Shell::Main() {
    menuChoice_ = MenuChoice::Play;
    infoPanel_ = 1;
    // A level file is played once before any menu, then cleared so later runs see an empty
    // levelFile().
    if (!levelFile_.empty()) {
        demoMode_ = false;
        RunGame();
        levelFile_.clear();
    }
    while (menuChoice_ != MenuChoice::Quit) {
        demoMode_ = false;
        // Closing the menu by its frame carries out the previous choice again.
        if (auto chosen = windows_.showMenu(infoPanel_)) menuChoice_ = *chosen;
        switch (menuChoice_) {
        case MenuChoice::Play: RunGame(); break;
        case MenuChoice::Demo:
            demoMode_ = true;
            RunGame();
            break;
        case MenuChoice::Editor: RunEditor(); break;
        case MenuChoice::Quit: break;
        }
        // The panel cycles 1, 2, 3, 1 after every pass.
        infoPanel_ = infoPanel_ == 3 ? 1 : infoPanel_ + 1;
    }
}

void Shell::RunGame() {
    settings_.windowMode = WindowMode::Game;
    settings_.LoadSettings();
    if (windows_.showGame) windows_.showGame();
}

void Shell::RunEditor() {
    settings_.windowMode = WindowMode::Editor;
    settings_.LoadSettings();
    if (windows_.showEditor) windows_.showEditor();
}

}  // namespace sortwhirl
