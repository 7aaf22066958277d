#include <QApplication>
#include <QFile>
#include <cstdlib>

#include "core/settings/Settings.h"
#include "shell/AppShell.h"
#include "shell/FirstPaint.h"
#include "shell/IntroWindow.h"
#include "shell/QSettingsStore.h"
#include "shell/QtPort.h"
#include "shell/SoundModule.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sortwhirl"));
    QApplication::setApplicationName(QStringLiteral("Sortwhirl"));
    // Closing the menu by its frame runs the last choice again; only Quit ends.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = QApplication::applicationDirPath();
    // The start menu's picture is decoded while the rest is set up.
    sortwhirl::IntroWindow::PreloadBackground(programFolder);

    // The sound libraries load once the start menu is on screen. For the
    // start-up benchmark (bench/startup.sh) the program can end right there.
    const bool exitAtFirstPaint = qEnvironmentVariableIsSet("SORTWHIRL_EXIT_AT_FIRST_PAINT");
    sortwhirl::AfterFirstPaint([exitAtFirstPaint] {
        if (exitAtFirstPaint) std::_Exit(0);
        sortwhirl::LoadSoundModuleInBackground();
    });

    sortwhirl::QSettingsStore store;
    sortwhirl::QtPort port;
    sortwhirl::Settings settings(store, port, QFile::encodeName(programFolder).toStdString());
    sortwhirl::AppShell shell(settings, programFolder);
    shell.Run();
    return 0;
}
