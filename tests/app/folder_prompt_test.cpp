// The game folder prompt through the real input and message boxes, and the
// settings file that remembers the answer.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ModalScript.h"
#include "core/settings/Settings.h"
#include "shell/QSettingsStore.h"
#include "shell/QtPort.h"

using namespace sortwhirl;
using sortwhirl::testing::ModalScript;

class FolderPromptTest : public QObject {
    Q_OBJECT
private slots:
    void promptAsksUntilAnExistingFolderIsNamed() {
        QTemporaryDir program;
        QDir(program.path()).mkdir(QStringLiteral("Levels"));
        QSettingsStore store(program.filePath(QStringLiteral("settings.ini")));
        QtPort port;
        Settings settings(store, port, GameFolders{program.path().toStdString(), {}});
        settings.windowMode = WindowMode::Game;

        QString prompt, title, firstDefault, notice, noticeTitle;
        QMessageBox::Icon icon{};
        ModalScript script({
            [&](QWidget* w) {
                auto* box = qobject_cast<QInputDialog*>(w);
                prompt = box->labelText();
                title = box->windowTitle();
                firstDefault = box->textValue();
                box->setTextValue(QStringLiteral("Elsewhere"));
                box->accept();
            },
            [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                notice = box->text();
                noticeTitle = box->windowTitle();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            },
            [&](QWidget* w) {
                auto* box = qobject_cast<QInputDialog*>(w);
                box->setTextValue(QStringLiteral("  Levels "));
                box->accept();
            },
        });
        settings.LoadSettings();
        QVERIFY(script.finished());
        QCOMPARE(prompt,
                 QStringLiteral("Game folder is: ") + program.path() +
                     QStringLiteral("\n\nEnter name of the subfolder containing game levels:\ne.g.  GamePack01"));
        QCOMPARE(title, QStringLiteral("Sortwhirl"));
        QCOMPARE(firstDefault, QStringLiteral("GamePack01"));
        QCOMPARE(notice, QStringLiteral("Specified Folder does not exist."));
        QCOMPARE(noticeTitle, QStringLiteral("Sortwhirl"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(settings.run.gameFolderName, std::string("Levels"));
        // A new run reads the stored answer back and asks nothing.
        QSettingsStore again(program.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(again.Get("Zephlet", "GameFolder"), std::string("Levels"));
    }

    void storeRoundTripsWindows1252Text() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        {
            QSettingsStore store(file);
            QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string());
            QVERIFY(store.Set("Zephlet", "EditFolder", "Caf\xE9 \x80"));
        }
        QSettingsStore store(file);
        QCOMPARE(store.Get("Zephlet", "EditFolder"), std::string("Caf\xE9 \x80"));
        QCOMPARE(store.Get("Other", "EditFolder"), std::string());
    }

    void garbledFileGivesTheDefaults() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01\xff\xfe[Zephlet\n\x00PDKeystroke\x00=\"z\n", 34));
        f.close();
        QSettingsStore store(file);
        QCOMPARE(store.Get("Zephlet", "PDKeystroke"), std::string());
        QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string());
        // Writing a setting replaces the garbled file with a readable one.
        QVERIFY(store.Set("Zephlet", "GameFolder", "Levels"));
        QCOMPARE(QSettingsStore(file).Get("Zephlet", "GameFolder"), std::string("Levels"));
        QVERIFY(QFile::exists(file + QStringLiteral(".bad")));
    }

    void failedWriteIsReported() {
        QTemporaryDir dir;
        // The settings file would have to live inside a plain file.
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QSettingsStore store(notAFolder + QStringLiteral("/s.ini"));
        QVERIFY(!store.Set("Zephlet", "GameFolder", "Levels"));
        QCOMPARE(store.Get("Zephlet", "PDKeystroke"), std::string());
    }

    // A FIFO where the settings belong would hang the start if it were read;
    // it is never opened, nor replaced, nor is the link to it.
    void settingsFileThatIsNoFileIsLeftAlone() {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.ini")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const QString link = dir.filePath(QStringLiteral("s.ini"));
        QVERIFY(QFile::link(QStringLiteral("fifo.ini"), link));
        QStringList files{QFile::decodeName(fifo), link};
        // Only root makes device nodes: the null device's numbers, in the scratch folder.
        const QByteArray device = QFile::encodeName(dir.filePath(QStringLiteral("device.ini")));
        const QString deviceLink = dir.filePath(QStringLiteral("d.ini"));
        if (::geteuid() == 0) {
            QCOMPARE(::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
            QVERIFY(QFile::link(QStringLiteral("device.ini"), deviceLink));
            files << QFile::decodeName(device) << deviceLink;
        }
        for (const QString& file : files) {
            QSettingsStore store(file);
            QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string());
            QVERIFY(!store.Set("Zephlet", "GameFolder", "Levels"));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat st {};
        QCOMPARE(::stat(fifo.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        if (::geteuid() == 0) {
            QVERIFY(QFileInfo(deviceLink).isSymLink());
            QCOMPARE(::lstat(device.constData(), &st), 0);
            QVERIFY(S_ISCHR(st.st_mode));
        }
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
            files.size());
    }

    // A settings file the player made read-only keeps what it holds; its
    // settings are still read. Root may write anything, so the owner's write
    // permission is what counts.
    void readOnlySettingsFileIsReadButKept() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        QVERIFY(QSettingsStore(file).Set("Zephlet", "GameFolder", "Levels"));
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        QSettingsStore store(file);
        QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string("Levels"));
        QVERIFY(!store.Set("Zephlet", "GameFolder", "Other"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!(QFile(file).permissions() & QFileDevice::WriteOwner));
    }

    // Temporary files of settings writes killed part-way are cleared away
    // when a setting is next stored, once they are a minute old.
    void storingASettingClearsAwayOldLeftovers() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Sortwhirl.ini"));
        const auto make = [&](const QString& name, int secondsAgo) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(
                f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
        };
        make(QStringLiteral("Sortwhirl.ini.aBcDeF"), 120);
        make(QStringLiteral("Sortwhirl.ini.GhIjKl"), 0);
        make(QStringLiteral("Sortwhirl.ini.backup"), 120);
        QVERIFY(QSettingsStore(file).Set("Zephlet", "GameFolder", "Levels"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Sortwhirl.ini.aBcDeF"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Sortwhirl.ini.GhIjKl"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Sortwhirl.ini.backup"))));
    }

    // The user's store checks the very file QSettings reads and writes.
    void userStoreNamesTheFileQSettingsUses() {
        QStandardPaths::setTestModeEnabled(true);
        const QSettingsStore store;
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sortwhirl"),
                                 QStringLiteral("Sortwhirl"));
        QCOMPARE(store.FileName(), settings.fileName());
        QStandardPaths::setTestModeEnabled(false);
    }
};

QTEST_MAIN(FolderPromptTest)
#include "folder_prompt_test.moc"
