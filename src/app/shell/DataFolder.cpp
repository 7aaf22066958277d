#include "shell/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef SORTWHIRL_DATA_FROM_BIN
#define SORTWHIRL_DATA_FROM_BIN "../share/sortwhirl"
#endif

namespace sortwhirl {

bool HoldsGameData(const QString& folder) {
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("Demo0001.lev"))).isFile() ||
           QFileInfo(dir.filePath(QStringLiteral("GamePack01"))).isDir();
}

QString InstalledDataFolder(const QString& executableFolder) {
    return QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(SORTWHIRL_DATA_FROM_BIN)));
}

QString FindProgramFolder(const QString& executableFolder) {
    if (HoldsGameData(executableFolder)) return executableFolder;
    const QString installed = InstalledDataFolder(executableFolder);
    if (HoldsGameData(installed)) return installed;
    return executableFolder;
}

QString PlayerDataFolder() {
    // The generic data folder, not the application's: the latter carries the
    // organisation's name as well (Sortwhirl/Sortwhirl).
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return QString();
    return QDir(data).filePath(QStringLiteral("sortwhirl"));
}

QIcon GameIcon(const QString& programFolder) {
    const QDir pictures(QDir(programFolder).filePath(QStringLiteral("pictures")));
    QIcon icon;
    const auto add = [&](const QString& name, int size) {
        const QString file = pictures.filePath(name);
        if (QFileInfo(file).isFile()) icon.addFile(file, QSize(size, size));
    };
    add(QStringLiteral("sortwhirl-48.png"), 48);
    add(QStringLiteral("sortwhirl.png"), 256);
    // PNG only: asking for the drawing (SVG) would load every image format
    // plugin there is, and the two sizes serve a window's frame and the
    // desktop's switcher alike.
    return icon;
}

}  // namespace sortwhirl
