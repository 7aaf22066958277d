/*
 * Supplies the Shell's menu loop with three callbacks, for the start menu, the game and the
 * editor; each builds its window on the stack, runs it modally with exec and drops it, while
 * settings_, port_, header_ and anchor_ carry over between showings.
 */
#include "AppShell.h"

#include "editor/EditorWindow.h"
#include "game/GameWindow.h"
#include "shell/IntroWindow.h"

namespace sortwhirl {

// shell_ is declared last, so the other members are set before MakeWindows runs; its lambdas touch
// shell_ only when called, after construction.
AppShell::AppShell(Settings& settings, QtPort& port, const QString& programFolder)
    : settings_(settings), port_(port), programFolder_(programFolder), shell_(settings, MakeWindows()) {}

Shell::Windows AppShell::MakeWindows() {
    Shell::Windows windows;
    windows.showMenu = [this](int infoPanel) {
        IntroWindow menu(infoPanel, programFolder_);
        menu.exec();
        return menu.choice();
    };
    windows.showGame = [this] {
        GameWindow game(settings_.run.background, programFolder_);
        game.Play(port_, settings_, shell_.demoMode(), shell_.levelFile());
        game.exec();
    };
    windows.showEditor = [this] {
        EditorWindow editor({settings_, port_, header_, anchor_, [this](TestPlayLevel level) {
                                 RunTestPlay(port_, settings_, programFolder_, std::move(level));
                             }});
        // Held for the editor's whole modal run, so the port is tied to the editor until exec
        // returns.
        QtPort::Serving serving(port_, editor);
        editor.exec();
    };
    return windows;
}

}  // namespace sortwhirl
