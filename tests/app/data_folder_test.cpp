// How the game finds its shipped data from the folder of its program: beside
// it in a build tree, in share/sortwhirl once installed; and the game's icon
// from the pictures there. Run with SORTWHIRL_INSTALLED_BIN naming the bin
// folder of an installed tree, it also checks that tree (the install test
// does so).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/DataFolder.h"

using namespace sortwhirl;

namespace {

// Lays out what a folder holds: "demo" Demo0001.lev, "pack" a GamePack01
// folder, "packfile" a plain file named GamePack01, "" nothing.
void Lay(const QString& folder, const QString& what) {
    QVERIFY(QDir().mkpath(folder));
    const QDir dir(folder);
    if (what == QLatin1String("demo")) {
        QFile demo(dir.filePath(QStringLiteral("Demo0001.lev")));
        QVERIFY(demo.open(QIODevice::WriteOnly));
    } else if (what == QLatin1String("pack")) {
        QVERIFY(dir.mkdir(QStringLiteral("GamePack01")));
    } else if (what == QLatin1String("packfile")) {
        QFile pack(dir.filePath(QStringLiteral("GamePack01")));
        QVERIFY(pack.open(QIODevice::WriteOnly));
    }
}

}  // namespace

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void programFolderIsWhereTheDataIs_data() {
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree") << "demo"
                                    << ""
                                    << "beside";
        QTest::newRow("build tree with only the levels") << "pack"
                                                         << ""
                                                         << "beside";
        QTest::newRow("installed") << ""
                                   << "demo"
                                   << "installed";
        QTest::newRow("installed, only the levels") << ""
                                                    << "pack"
                                                    << "installed";
        QTest::newRow("both: the build tree wins") << "pack"
                                                   << "demo"
                                                   << "beside";
        QTest::newRow("neither: the program's own folder") << ""
                                                           << ""
                                                           << "beside";
        QTest::newRow("a file named like the levels is no data") << ""
                                                                 << "packfile"
                                                                 << "beside";
    }
    void programFolderIsWhereTheDataIs() {
        QFETCH(QString, beside);
        QFETCH(QString, installed);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString data = InstalledDataFolder(bin);
        Lay(bin, beside);
        Lay(data, installed);
        QCOMPARE(FindProgramFolder(bin), expected == QLatin1String("beside") ? bin : data);
    }

    void installedDataFolderIsAFolderOfThePrefix() {
        const QString data = InstalledDataFolder(QStringLiteral("/opt/game/bin"));
        QVERIFY2(data.startsWith(QLatin1String("/opt/game/")) && data.endsWith(QLatin1String("/sortwhirl")),
                 qPrintable(data));
    }

    void iconComesInTheShippedSizes() {
        const QIcon icon = GameIcon(QStringLiteral(SORTWHIRL_DATA_DIR));
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(48, 48)));
        QVERIFY(sizes.contains(QSize(256, 256)));
        QCOMPARE(icon.pixmap(48).size(), QSize(48, 48));
    }

    void iconWithoutPicturesIsNull() {
        QTemporaryDir empty;
        QVERIFY(GameIcon(empty.path()).isNull());
    }

    // The player's files go to $XDG_DATA_HOME/sortwhirl, not to the
    // application's folder Qt would name after the organisation too.
    void playersFolderIsInTheDataHome() {
        QTemporaryDir home;
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const QString folder = PlayerDataFolder();
        if (old.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", old);
        QCOMPARE(folder, home.path() + QStringLiteral("/sortwhirl"));
        QVERIFY2(!QFileInfo::exists(folder), "made before anything is written");
    }

    // The installed program finds the installed data and icon.
    void installedTree() {
        const QString bin = qEnvironmentVariable("SORTWHIRL_INSTALLED_BIN");
        if (bin.isEmpty()) QSKIP("SORTWHIRL_INSTALLED_BIN names no installed tree");
        QVERIFY(QFileInfo(QDir(bin).filePath(QStringLiteral("sortwhirl"))).isExecutable());
        QVERIFY2(!HoldsGameData(bin), "the game data lies beside the installed program");
        const QString folder = FindProgramFolder(bin);
        QCOMPARE(QFileInfo(folder).canonicalFilePath(),
                 QFileInfo(QDir(bin).filePath(QStringLiteral("../share/sortwhirl"))).canonicalFilePath());
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("GamePack01/Duze0001.lev"))).isFile());
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("pictures/intro.png"))).isFile());
        QVERIFY(!GameIcon(folder).isNull());
    }
};

QTEST_MAIN(DataFolderTest)
#include "data_folder_test.moc"
