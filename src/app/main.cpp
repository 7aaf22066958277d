#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "AppShell.h"
#include "core/levels/TextFile.h"
#include "core/settings/Settings.h"
#include "core/shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/FirstPaint.h"
#include "shell/IntroWindow.h"
#include "shell/QSettingsStore.h"
#include "shell/QtPort.h"
#include "shell/SoundModule.h"

int main(int argc, char** argv) {
    // A save cut off by a file-size limit fails with the usual message.
    sortwhirl::IgnoreFileSizeLimitSignal();
    // --help and --version are answered before any window is opened, so
    // that they work without a display.
    std::string error;
    const auto asked = sortwhirl::ParseGameCommandLine({argv + 1, argv + argc}, error);
    if (asked && asked->help) {
        sortwhirl::PrintGameHelp(std::cout);
        return 0;
    }
    if (asked && asked->version) {
        std::cout << "sortwhirl " SORTWHIRL_VERSION "\n";
        return 0;
    }
    QApplication app(argc, argv);
    // What Qt has left once it took its own options (-platform, -style, ...).
    error.clear();
    const auto commandLine = sortwhirl::ParseGameCommandLine({argv + 1, argv + argc}, error);
    if (!commandLine) {
        std::cerr << "sortwhirl: " << error << "\n";
        return 2;
    }
    QApplication::setOrganizationName(QStringLiteral("Sortwhirl"));
    QApplication::setApplicationName(QStringLiteral("Sortwhirl"));
    QApplication::setApplicationVersion(QStringLiteral(SORTWHIRL_VERSION));
    // Ties the windows to the menu entry, for the desktop's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(SORTWHIRL_APP_ID));
    // Closing the menu by its frame runs the last choice again; only Quit ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game data beside the program in a build tree, in share/sortwhirl
    // once installed: for the game that is the program's folder.
    const QString programFolder = sortwhirl::FindProgramFolder(QApplication::applicationDirPath());
    // The start menu's picture is decoded while the rest is set up.
    sortwhirl::IntroWindow::PreloadBackground(programFolder);

    // The window icon and the sound libraries load once the start menu is on
    // screen. For the start-up benchmark (bench/startup.sh) the program can
    // end right there.
    const bool exitAtFirstPaint = qEnvironmentVariableIsSet("SORTWHIRL_EXIT_AT_FIRST_PAINT");
    sortwhirl::AfterFirstPaint([exitAtFirstPaint, programFolder] {
        if (exitAtFirstPaint) std::_Exit(0);
        QApplication::setWindowIcon(sortwhirl::GameIcon(programFolder));
        sortwhirl::LoadSoundModuleInBackground();
    });

    sortwhirl::QSettingsStore store;
    // One port for every window and box, with the wave files in the game data.
    sortwhirl::QtPort port(programFolder);
    // The shipped game folders are read from the program's folder; the
    // player's own files are written to a folder of the player's.
    sortwhirl::Settings settings(store, port,
                                 {QFile::encodeName(programFolder).toStdString(),
                                  QFile::encodeName(sortwhirl::PlayerDataFolder()).toStdString()});
    sortwhirl::AppShell shell(settings, port, programFolder);
    // A level file (from the menu entry's %f, a file manager): the game
    // opens on it, read only, and the start menu follows as usual.
    if (!commandLine->levelFile.empty()) {
        const QString file = QFileInfo(QFile::decodeName(commandLine->levelFile.c_str())).absoluteFilePath();
        shell.shell().StartWithLevelFile(QFile::encodeName(file).toStdString());
    }
    shell.Run();
    return 0;
}
