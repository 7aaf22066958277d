#pragma once
// The program's windows wired into the menu loop: the start menu, the game
// window and the editor window, each made fresh for every showing.

#include <QString>

#include "core/settings/Settings.h"
#include "core/shell/Shell.h"

namespace sortwhirl {

class AppShell {
public:
    AppShell(Settings& settings, const QString& programFolder);

    // Sub Main: menu after menu until Quit.
    void Run() { shell_.Main(); }
    Shell& shell() { return shell_; }

private:
    Shell::Windows MakeWindows();

    Settings& settings_;
    QString programFolder_;
    Shell shell_;
};

}  // namespace sortwhirl
