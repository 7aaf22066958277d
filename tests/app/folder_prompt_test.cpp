// The game folder prompt through the real input and message boxes, and the
// settings file that remembers the answer.

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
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
        Settings settings(store, port, program.path().toStdString());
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
        QCOMPARE(prompt, QStringLiteral("Game folder is: ") + program.path() +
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
};

QTEST_MAIN(FolderPromptTest)
#include "folder_prompt_test.moc"
