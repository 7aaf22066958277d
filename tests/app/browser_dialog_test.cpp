// The level browser dialog over its model: the three-column list and its
// preselected row, the skill filter, the folder box completing typed text,
// Load, double-click and Cancel, and BrowseLevels storing the folder in the
// settings. Set SORTWHIRL_GRAB_DIR to a folder to have the dialog saved
// there as a picture.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "app/ModalScript.h"
#include "browser/BrowseLevels.h"
#include "browser/LevelBrowserDialog.h"
#include "core/browser/LevelBrowser.h"
#include "core/settings/Settings.h"
#include "support/FakePort.h"
#include "widgets/Twips.h"

using namespace sortwhirl;
using sortwhirl::testing::Click;
using sortwhirl::testing::CloseByFrame;
using sortwhirl::testing::FakePort;
using sortwhirl::testing::ModalScript;

namespace {

// A program folder with GamePack01 (levels 1..12, skill = number mod 4),
// Other (levels 20 and 21) and an empty folder "alpha".
class ProgramFolder {
public:
    // The levels are added out of number order, so the list's 0001..0012 order shows that the
    // dialog sorts them; skill n % 4 makes levels 3, 7 and 11 Expert and 2, 6 and 10 skill 2.
    ProgramFolder() {
        QDir root(dir_.path());
        for (const char* folder : {"GamePack01", "Other", "alpha"}) root.mkdir(QString::fromLatin1(folder));
        for (int n : {12, 3, 7, 1, 10, 2, 11, 4, 9, 5, 8, 6}) AddLevel("GamePack01", n, n % 4);
        AddLevel("Other", 21, 1);
        AddLevel("Other", 20, 3);
    }
    void AddLevel(const char* folder, int number, int skill) {
        // For example, folder GamePack01 and number 7 give GamePack01/Duze0007.lev under the
        // temporary root.
        QFile file(QDir(dir_.path())
                       .filePath(QStringLiteral("%1/Duze%2.lev")
                                     .arg(QString::fromLatin1(folder))
                                     .arg(number, 4, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The skill digit follows the prefix on the first line, then the title; the tests read
        // them back as columns 1 and 2 of the list.
        file.write(QStringLiteral("QUARL:%1Level %2\r\nn\r\n").arg(skill).arg(number).toLatin1());
    }
    std::string path() const { return dir_.path().toStdString(); }

private:
    // The folder and every level in it are removed when the ProgramFolder is destroyed at the end
    // of each test.
    QTemporaryDir dir_;
};

// The second folder entry is left empty; the browser starts in GamePack01 at the given level
// number.
LevelBrowser::Setup SetupFor(const ProgramFolder& program, int levelNumber, std::vector<std::string>* stored,
                             int filter = kNoFilterRemembered) {
    LevelBrowser::Setup s;
    s.folders = {program.path(), {}};
    s.prefix = "Duze";
    s.gameFolderName = "GamePack01";
    s.levelNumber = levelNumber;
    s.browserFilter = filter;
    // Each folder setting the browser saves is appended here, so the vector must outlive the
    // browser.
    s.saveFolderSetting = [stored](const std::string& name) { stored->push_back(name); };
    return s;
}

// Looks the control up by object name; callers dereference the result without a check.
QTreeWidget* Files(QWidget* dialog) { return dialog->findChild<QTreeWidget*>(QStringLiteral("LbxFiles")); }
QComboBox* Combo(QWidget* dialog, const char* name) { return dialog->findChild<QComboBox*>(QString::fromLatin1(name)); }

// Texts of one column for each top-level row, in the order the list shows them.
QStringList Column(QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
}

// The empty QString stands for no selection, as the "below every level" data row expects.
QString SelectedNumber(QTreeWidget* list) {
    const auto chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.front()->text(0);
}

// Does nothing unless SORTWHIRL_GRAB_DIR is set; otherwise it writes <name>.png into that folder.
void Grab(QWidget& window, const char* name) {
    const QByteArray dir = qgetenv("SORTWHIRL_GRAB_DIR");
    if (dir.isEmpty()) return;
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

}  // namespace

class BrowserDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsControlsAndTheLevelsInThreeColumns() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        // Object names and twip rectangles pin each control to its place on the form.
        QCOMPARE(dialog.objectName(), QStringLiteral("frmVoziVode"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Load Sortwhirl Level"));
        struct {
            const char* name;
            QRect rect;
            const char* text;
        } labels[] = {
            {"Label2", TwipsRect(6600, 480, 1680, 360), "Change &Folder:"},
            {"Label1", TwipsRect(6600, 1240, 1440, 360), "&Skill Level Filter:"},
        };
        for (const auto& l : labels) {
            auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(l.name));
            QVERIFY2(label, l.name);
            QCOMPARE(label->geometry(), l.rect);
            QCOMPARE(label->text(), QString::fromLatin1(l.text));
        }
        struct {
            const char* name;
            QRect rect;
            const char* text;
        } buttons[] = {
            {"cmdLoad", TwipsRect(6600, 2160, 1560, 480), "&Load Level"},
            {"cmdCancel", TwipsRect(6600, 2760, 1560, 480), "&Cancel"},
        };
        for (const auto& b : buttons) {
            auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(b.name));
            QVERIFY2(button, b.name);
            QCOMPARE(button->geometry(), b.rect);
            QCOMPARE(button->text(), QString::fromLatin1(b.text));
        }
        QCOMPARE(Files(&dialog)->geometry(), TwipsRect(255, 300, 6075, 2985));
        QCOMPARE(Combo(&dialog, "cbxlevfolders")->geometry(), TwipsRect(6600, 720, 1560, 360));
        QCOMPARE(Combo(&dialog, "cbxfilter")->geometry(), TwipsRect(6600, 1480, 1560, 360));

        QTreeWidget* files = Files(&dialog);
        // The fourth column, the player's progress, is empty and takes no room here.
        QCOMPARE(files->columnCount(), 4);
        QCOMPARE(files->columnWidth(3), 0);
        QCOMPARE(files->topLevelItemCount(), 12);
        QCOMPARE(files->topLevelItem(0)->text(0), QStringLiteral("0001"));
        QCOMPARE(files->topLevelItem(0)->text(1), QStringLiteral("Intermediate"));
        QCOMPARE(files->topLevelItem(0)->text(2), QStringLiteral("Level 1"));
        QCOMPARE(files->topLevelItem(11)->text(0), QStringLiteral("0012"));
        // Level 7 is preselected, and the list takes the focus at opening.
        QCOMPARE(SelectedNumber(files), QStringLiteral("0007"));
        QCOMPARE(dialog.focusWidget(), files);

        QComboBox* filter = Combo(&dialog, "cbxfilter");
        QCOMPARE(filter->count(), 5);
        QCOMPARE(filter->itemText(4), QStringLiteral("All"));
        QCOMPARE(filter->currentText(), QStringLiteral("All"));
        QComboBox* folders = Combo(&dialog, "cbxlevfolders");
        // The empty folder alpha is listed too, after GamePack01 and Other.
        QCOMPARE(folders->count(), 3);
        QCOMPARE(folders->itemText(0), QStringLiteral("GamePack01"));
        QCOMPARE(folders->itemText(1), QStringLiteral("Other"));
        QCOMPARE(folders->itemText(2), QStringLiteral("alpha"));
        QCOMPARE(folders->currentText(), QStringLiteral("GamePack01"));
        // Opening the dialog stores no folder setting.
        QVERIFY(stored.empty());
        Grab(dialog, "browser");
    }

    void preselectsTheCurrentLevelOrTheOneBelow_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("selected");
        QTest::newRow("level in the folder") << 7 << QStringLiteral("0007");
        // A level past the last one preselects the highest level below it.
        QTest::newRow("beyond the last level") << 13 << QStringLiteral("0012");
        // With no level at or below 0, nothing is selected.
        QTest::newRow("below every level") << 0 << QString();
    }
    void preselectsTheCurrentLevelOrTheOneBelow() {
        QFETCH(int, level);
        QFETCH(QString, selected);
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, level, &stored));
        LevelBrowserDialog dialog(browser);
        QCOMPARE(SelectedNumber(Files(&dialog)), selected);
    }

    // Every skill name fits its column whole (the list would cut it short
    // with an ellipsis otherwise).
    void skillColumnFitsTheLongestName() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        // The dialog is shown and exposed first so that the column widths are laid out before they
        // are measured.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* files = Files(&dialog);
        const QStringList skills = Column(files, 1);
        QCOMPARE(QSet<QString>(skills.begin(), skills.end()),
                 (QSet<QString>{"Beginner", "Intermediate", "Advanced", "Expert"}));
        QVERIFY(files->columnWidth(1) >= PointPixels(33));
        // The cast reaches the public QAbstractItemView overload, which dispatches to the tree's
        // own column size hint.
        const int needed = static_cast<QAbstractItemView*>(files)->sizeHintForColumn(1);
        QVERIFY2(needed <= files->columnWidth(1),
                 QByteArray::number(needed) + " > " + QByteArray::number(files->columnWidth(1)));
        // The title column still takes the rest of the list.
        QCOMPARE(files->columnWidth(0) + files->columnWidth(1) + files->columnWidth(2) + files->columnWidth(3),
                 files->viewport()->width());
    }

    // With more levels than the list shows at once, the current level is
    // scrolled into view when the dialog opens.
    void preselectedRowIsInViewWhenTheDialogOpens_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("near the end") << 38;
        QTest::newRow("in the middle") << 21;
        QTest::newRow("the first") << 1;
    }
    void preselectedRowIsInViewWhenTheDialogOpens() {
        QFETCH(int, level);
        ProgramFolder program;
        // Levels 13..40 make forty rows, more than the list shows at once.
        for (int n = 13; n <= 40; ++n) program.AddLevel("GamePack01", n, n % 4);
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, level, &stored));
        LevelBrowserDialog dialog(browser);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* files = Files(&dialog);
        QCOMPARE(files->topLevelItemCount(), 40);
        QCOMPARE(SelectedNumber(files), QStringLiteral("%1").arg(level, 4, 10, QLatin1Char('0')));
        // QTRY_VERIFY polls the check, since the scroll may happen only after the dialog is shown.
        auto rowInView = [files] {
            return files->viewport()->rect().contains(files->visualItemRect(files->selectedItems().front()));
        };
        QTRY_VERIFY(rowInView());
    }

    // Enter loads the selected row like the Load Level button, also after
    // moving through the list with the arrow keys.
    void enterLoadsTheSelectedLevel() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        // The script must exist before exec, which blocks; its step runs once the modal dialog is
        // on screen and active.
        ModalScript script({[](QWidget* w) {
            QTreeWidget* files = Files(w);
            QCOMPARE(QApplication::focusWidget(), files);
            // Down moves from 0007 to 0008, and Return then accepts, so Duze0008.lev is named.
            QTest::keyClick(files, Qt::Key_Down);
            QTest::keyClick(files, Qt::Key_Return);
        }});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(browser.LevelFileName(), std::string("Duze0008.lev"));
    }

    // The access keys of the captions take the focus to their boxes; those
    // of the buttons press them.
    void accessKeysReachEveryControl() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        QWidget* focusAfterF = nullptr;
        QWidget* focusAfterS = nullptr;
        ModalScript script({[&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
            focusAfterF = QApplication::focusWidget();
            QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
            focusAfterS = QApplication::focusWidget();
            QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
        }});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The access key gives the focus to a child of the combo box (its edit field), hence the
        // ancestor check.
        QVERIFY(focusAfterF && Combo(&dialog, "cbxlevfolders")->isAncestorOf(focusAfterF));
        QVERIFY(focusAfterS && Combo(&dialog, "cbxfilter")->isAncestorOf(focusAfterS));
        // Alt+L loads the preselected row 0007 unchanged.
        QCOMPARE(browser.LevelFileName(), std::string("Duze0007.lev"));

        LevelBrowser other(SetupFor(program, 7, &stored));
        LevelBrowserDialog again(other);
        // Alt+C cancels, so exec returns Rejected and no file is named.
        ModalScript cancel({[](QWidget* w) { QTest::keyClick(w, Qt::Key_C, Qt::AltModifier); }});
        QCOMPARE(again.exec(), int(QDialog::Rejected));
        QCOMPARE(other.LevelFileName(), std::string());
    }

    void filterShowsOneSkillOrAll() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        dialog.show();
        QComboBox* filter = Combo(&dialog, "cbxfilter");
        QTreeWidget* files = Files(&dialog);

        // Typed text completes to the first entry it begins.
        filter->lineEdit()->clear();
        QTest::keyClicks(filter->lineEdit(), QStringLiteral("ex"));
        // "ex" completes to Expert, which leaves levels 3, 7 and 11; the selection stays on 0007
        // because it is still listed.
        QCOMPARE(filter->currentText(), QStringLiteral("Expert"));
        QCOMPARE(Column(files, 0), (QStringList{"0003", "0007", "0011"}));
        QCOMPARE(Column(files, 1), (QStringList{"Expert", "Expert", "Expert"}));
        QCOMPARE(SelectedNumber(files), QStringLiteral("0007"));
        QCOMPARE(dialog.focusWidget(), files);

        // A choice from the list.
        filter->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, so the signal is sent here as a user's choice
        // would send it.
        emit filter->activated(4);
        QCOMPARE(files->topLevelItemCount(), 12);

        // Text that begins no entry: no entry chosen, no levels.
        filter->lineEdit()->clear();
        QTest::keyClicks(filter->lineEdit(), QStringLiteral("z"));
        QCOMPARE(files->topLevelItemCount(), 0);
        // With no rows, Load fails and the dialog stays shown.
        QVERIFY(!browser.Load());
        QVERIFY(dialog.isVisible());
    }

    void loadNamesTheSelectedRowAndRemembersTheFilter() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        QComboBox* filter = Combo(&dialog, "cbxfilter");
        filter->setCurrentIndex(2);
        emit filter->activated(2);
        QTreeWidget* files = Files(&dialog);
        // Filter entry 2 keeps the levels whose number mod 4 is 2.
        QCOMPARE(Column(files, 0), (QStringList{"0002", "0006", "0010"}));
        // The third row is 0010, so Load names Duze0010.lev and remembers filter 2.
        files->setCurrentItem(files->topLevelItem(2));
        ModalScript script({[](QWidget* w) { Click(w, "cmdLoad"); }});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(browser.LevelFileName(), std::string("Duze0010.lev"));
        QCOMPARE(browser.BrowserFilter(), 2);
    }

    void loadWithNoRowSelectedKeepsTheDialogOpen() {
        ProgramFolder program;
        std::vector<std::string> stored;
        // Level 0 leaves no row selected, so Load has nothing to name.
        LevelBrowser browser(SetupFor(program, 0, &stored));
        LevelBrowserDialog dialog(browser);
        bool stillOpen = false;
        ModalScript script({[&](QWidget* w) {
            Click(w, "cmdLoad");
            // Read between the two clicks: the dialog must still be open after Load.
            stillOpen = w->isVisible();
            Click(w, "cmdCancel");
        }});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(stillOpen);
        QCOMPARE(browser.LevelFileName(), std::string());
    }

    // BrowseLevels over the settings of an editor run: a folder change is
    // stored at once under EditFolder; Cancel (button or frame) stores the
    // folder of the opening again; Load keeps the new folder.
    void folderChangeThenCancelOrLoad_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("frame") << QStringLiteral("frame");
        QTest::newRow("double-click") << QStringLiteral("double-click");
    }
    void folderChangeThenCancelOrLoad() {
        QFETCH(QString, ending);
        ProgramFolder program;
        MemorySettingsStore store;
        FakePort port;
        Settings settings(store, port, GameFolders{program.path(), {}});
        // Editor mode is set before LoadSettings, and the folder is then stored under EditFolder,
        // never under GameFolder.
        settings.windowMode = WindowMode::Editor;
        settings.LoadSettings();
        QCOMPARE(settings.run.gameFolderName, std::string("GamePack01"));

        QStringList listed;
        std::string storedDuring;
        ModalScript script({[&](QWidget* w) {
            QComboBox* folders = Combo(w, "cbxlevfolders");
            folders->lineEdit()->clear();
            // "O" completes to Other, whose levels 21 and 20 are listed sorted as 0020, 0021.
            QTest::keyClicks(folders->lineEdit(), QStringLiteral("O"));
            QCOMPARE(folders->currentText(), QStringLiteral("Other"));
            listed = Column(Files(w), 0);
            // Read while the dialog is still open, to show that the folder change is stored at
            // once.
            storedDuring = store.Get("Zephlet", "EditFolder");
            if (ending == QStringLiteral("cancel")) Click(w, "cmdCancel");
            else if (ending == QStringLiteral("frame")) CloseByFrame(w);
            else {
                QTreeWidget* files = Files(w);
                const QRect row = files->visualItemRect(files->topLevelItem(0));
                // The first click selects row 0020 and the double-click loads it.
                QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, row.center());
                QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, row.center());
            }
        }});
        // Runs the dialog modally and returns the chosen file name, which is empty on Cancel or
        // close.
        const std::string chosen = BrowseLevels(settings, "Duze", 7, nullptr);
        // Confirms that the step ran, so the values it captured are real.
        QVERIFY(script.finished());
        QCOMPARE(listed, (QStringList{"0020", "0021"}));
        QCOMPARE(storedDuring, std::string("Other"));
        const bool loaded = ending == QStringLiteral("double-click");
        QCOMPARE(chosen, loaded ? std::string("Duze0020.lev") : std::string());
        const std::string folder = loaded ? "Other" : "GamePack01";
        QCOMPARE(settings.run.gameFolderName, folder);
        QCOMPARE(store.Get("Zephlet", "EditFolder"), folder);
        // Only a load stores the dialog's filter (All); a cancel leaves the unset value.
        QCOMPARE(settings.run.browserFilter, loaded ? kAllSkills : kNoFilterRemembered);
        QCOMPARE(store.Get("Zephlet", "GameFolder"), std::string());
    }

    void aTypedFolderThatDoesNotExistEmptiesBothLists() {
        ProgramFolder program;
        std::vector<std::string> stored;
        LevelBrowser browser(SetupFor(program, 7, &stored));
        LevelBrowserDialog dialog(browser);
        dialog.show();
        QComboBox* folders = Combo(&dialog, "cbxlevfolders");
        folders->lineEdit()->clear();
        QTest::keyClicks(folders->lineEdit(), QStringLiteral("../"));
        QCOMPARE(Files(&dialog)->topLevelItemCount(), 0);
        // No folder matches "../", so the folder list empties while the typed text stays.
        QCOMPARE(folders->count(), 0);
        QCOMPARE(folders->currentText(), QStringLiteral("../"));
        // Even a folder that does not exist is stored as typed.
        QCOMPARE(stored.back(), std::string("../"));
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(BrowserDialogTest)
#include "browser_dialog_test.moc"
