#pragma once
// The program's windows wired into the menu loop: the start menu, the game
// window and the editor window, each made fresh for every showing, all
// served by the one port the settings also use.

#include <QString>

#include "core/editor/FieldPlacer.h"
#include "core/levels/LevelHeader.h"
#include "core/settings/Settings.h"
#include "core/shell/Shell.h"
#include "shell/QtPort.h"

namespace sortwhirl {

class AppShell {
public:
    AppShell(Settings& settings, QtPort& port, const QString& programFolder);

    // Sub Main: menu after menu until Quit.
    void Run() { shell_.Main(); }
    Shell& shell() { return shell_; }

private:
    Shell::Windows MakeWindows();

    Settings& settings_;
    QtPort& port_;
    QString programFolder_;
    // What the level header and the editor's fill anchor hold lives on from
    // one window to the next for the whole run of the program.
    LevelHeader header_;
    editor::PlacementAnchor anchor_;
    Shell shell_;
};

}  // namespace sortwhirl
