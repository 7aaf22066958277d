// The game folder prompt through the real input and message boxes, and the
// settings file that remembers the answer.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ModalScript.h"
#include "core/settings/Settings.h"
#include "shell/QSettingsStore.h"
#include "shell/QtPort.h"
#include "widgets/QtText.h"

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

    // Values with the characters the INI format gives a meaning (quotes,
    // commas, semicolons, backslashes, blanks at the ends, a leading "@",
    // line breaks) come back as they were, also through Qt's own reader,
    // and what another game stored meanwhile is kept.
    void storeKeepsEveryValueAsItWas() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        const std::vector<std::string> values = {"a,b",
                                                 "c;d",
                                                 "\"quoted\"",
                                                 "back\\slash\\",
                                                 "  blanks  ",
                                                 "@at",
                                                 "@@",
                                                 "caf\xE9 \x80",
                                                 "two\rlines",
                                                 "tab\tx\x01"
                                                 "f",
                                                 "#hash",
                                                 "[x]",
                                                 "=",
                                                 ""};
        {
            QSettingsStore store(file);
            for (std::size_t i = 0; i < values.size(); ++i)
                QVERIFY(store.Set("Zephlet", "Key" + std::to_string(i), values[i]));
            QSettingsStore other(file);
            QVERIFY(other.Set("Other Section", "LastCompleted", "12"));
            QVERIFY(store.Set("Zephlet", "PDKeystroke", "z"));
        }
        QSettingsStore store(file);
        QSettings qt(file, QSettings::IniFormat);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string key = "Key" + std::to_string(i);
            QVERIFY2(store.Get("Zephlet", key) == values[i], key.c_str());
            QCOMPARE(qt.value(QStringLiteral("Zephlet/") + QString::fromStdString(key)).toString(), ToQt(values[i]));
        }
        QCOMPARE(store.Get("Other Section", "LastCompleted"), std::string("12"));
        QCOMPARE(store.Get("Zephlet", "PDKeystroke"), std::string("z"));
    }

    // Storing a setting removes nothing the player keeps beside the settings
    // file, however old and whatever its name: copies, backups, and even what
    // looks like a temporary file of another writer.
    void storeRemovesNoFileOfThePlayer() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Sortwhirl.ini"));
        const QStringList names = {QStringLiteral("Sortwhirl.ini.Backup"), QStringLiteral("Sortwhirl.ini.202412"),
                                   QStringLiteral("Sortwhirl.ini.MyCopy"), QStringLiteral("Sortwhirl.ini.v2bak1"),
                                   QStringLiteral("Sortwhirl.ini.aBcDeF"), QStringLiteral("Sortwhirl.ini.bad"),
                                   QStringLiteral(".Sortwhirl.ini.tmp1"),  QStringLiteral("Sortwhirl.ini~")};
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
            f.close();
        }
        QSettingsStore store(file);
        QVERIFY(store.Set("Zephlet", "GameFolder", "Levels"));
        QVERIFY(store.Set("Zephlet", "LastCompleted", "3"));
        for (const QString& name : names) QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        QStringList expected = names;
        expected << QStringLiteral("Sortwhirl.ini");
        expected.sort();
        QStringList present =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        present.sort();
        QCOMPARE(present, expected);  // and nothing of the writer is left behind
    }

    // Another program holds the settings lock: the store waits a moment,
    // then reports the value as not stored; it holds for this run, and the
    // file is written again once the lock is free.
    void heldLockIsWaitedForAMomentOnly() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Sortwhirl.ini"));
        QVERIFY(QSettingsStore(file).Set("Zephlet", "GameFolder", "Levels"));
        auto held = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
        QVERIFY(held->lock());
        // Held by this very process, the lock is no stale one: a store must
        // not take it, and must not wait for it for ever.
        QSettingsStore store(file);
        QVERIFY(!store.Set("Zephlet", "GameFolder", "Other"));
        QVERIFY(!store.Set("Zephlet", "LastCompleted", "4"));
        QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string("Other"));
        QCOMPARE(QSettingsStore(file).Get("Zephlet", "GameFolder"), std::string("Levels"));
        held.reset();
        QVERIFY(store.Set("Zephlet", "PDKeystroke", "z"));
        QSettingsStore again(file);
        QCOMPARE(again.Get("Zephlet", "GameFolder"), std::string("Other"));
        QCOMPARE(again.Get("Zephlet", "LastCompleted"), std::string("4"));
    }

    void garbledFileGivesTheDefaults() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        static const char garbled[] = "\x00\x01\xff\xfe[Zephlet\n\x00PDKeystroke\x00=\"z\n";
        f.write(QByteArray(garbled, sizeof(garbled) - 1));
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

    // The settings writer's own temporary files, left by a game killed
    // part-way through a write (".Sortwhirl.ini.tmp<pid>-<n>" of a process
    // that is gone), are cleared away when a setting is next stored; a name
    // a person could have chosen never is.
    void storingASettingClearsAwayItsOwnLeftoversOnly() {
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
        // A process that has come and gone.
        const pid_t gone = ::fork();
        if (gone == 0) ::_exit(0);
        QVERIFY(gone > 0);
        ::waitpid(gone, nullptr, 0);
        const QString leftover = QStringLiteral(".Sortwhirl.ini.tmp%1-0").arg(gone);
        const QString running = QStringLiteral(".Sortwhirl.ini.tmp%1-0").arg(::getpid());
        make(leftover, 120);
        make(running, 120);
        make(QStringLiteral("Sortwhirl.ini.aBcDeF"), 120);
        QVERIFY(QSettingsStore(file).Set("Zephlet", "GameFolder", "Levels"));
        QVERIFY(!QFile::exists(dir.filePath(leftover)));
        QVERIFY(QFile::exists(dir.filePath(running)));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Sortwhirl.ini.aBcDeF"))));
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
