#include <QApplication>
#include <QFile>

#include "core/levels/TextFile.h"
#include "core/settings/Settings.h"
#include "shell/AppShell.h"
#include "shell/QSettingsStore.h"
#include "shell/QtPort.h"

int main(int argc, char** argv) {
    // A save cut off by a file-size limit fails with the usual message.
    sortwhirl::IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sortwhirl"));
    QApplication::setApplicationName(QStringLiteral("Sortwhirl"));
    // Closing the menu by its frame runs the last choice again; only Quit ends.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = QApplication::applicationDirPath();
    sortwhirl::QSettingsStore store;
    sortwhirl::QtPort port;
    sortwhirl::Settings settings(store, port, QFile::encodeName(programFolder).toStdString());
    sortwhirl::AppShell shell(settings, programFolder);
    shell.Run();
    return 0;
}
