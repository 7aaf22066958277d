// The editor's dialogs through its buttons: the level information dialog
// (controls, modes, numbering, the spin button with lblLevel, Okay, Cancel
// and closing by the frame) and Save then Load through the real dialogs
// into a temporary level folder. Questions and the secret-message prompt
// are answered by the scripted port. Set SORTWHIRL_GRAB_DIR to a folder to
// have the dialog saved there as a picture.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/ModalScript.h"
#include "board/BoardView.h"
#include "core/settings/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/FieldOverlay.h"
#include "editor/PaletteItem.h"
#include "editor/SpinButton.h"
#include "shell/QtPort.h"
#include "support/FakePort.h"
#include "widgets/Twips.h"

using namespace sortwhirl;
using sortwhirl::testing::Click;
using sortwhirl::testing::CloseByFrame;
using sortwhirl::testing::FakePort;
using sortwhirl::testing::ModalScript;

namespace {

// An editor run on a program folder whose GamePack01 holds the given levels.
struct EditorRunFixture {
    // The temporary folder serves as the program folder. QTemporaryDir deletes it and every level
    // laid in it when the fixture is destroyed.
    QTemporaryDir program;
    MemorySettingsStore store;
    // Tests queue replies in port.messageAnswers and port.inputAnswers. They read back what was
    // asked from port.messageBoxes and port.inputBoxes.
    FakePort port;
    // The levels are the player's own, where the editor writes them.
    Settings settings{store, port, GameFolders{{}, program.path().toStdString()}};
    // Header and anchor are handed to the EditorRun. Tests read header after a dialog closes to
    // see what Okay or Cancel left in it.
    LevelHeader header;
    editor::PlacementAnchor anchor;
    // Declared last, so it is destroyed first, before the settings, header and anchor it was built
    // from.
    std::unique_ptr<EditorWindow> window;

    // Level files are made before the window exists, so the editor sees them from its start. A
    // number listed twice just rewrites the same file, and a file that cannot be opened is
    // skipped.
    explicit EditorRunFixture(std::initializer_list<int> levels = {}) {
        QDir(program.path()).mkdir(QStringLiteral("GamePack01"));
        for (int n : levels) {
            QFile file(LevelPath(n));
            // Every seeded file gets the same short line. These tests only depend on the file
            // existing at that number.
            if (file.open(QIODevice::WriteOnly)) file.write("QUARL:0Old\r\n");
        }
        settings.windowMode = WindowMode::Editor;
        settings.LoadSettings();
        // The window is built only after LoadSettings, from the same settings, port, header and
        // anchor the tests inspect.
        window = std::make_unique<EditorWindow>(EditorRun{settings, port, header, anchor});
    }
    // The number is zero-padded to four digits: n = 7 gives GamePack01/Duze0007.lev, and n = 12
    // gives Duze0012.lev.
    QString LevelPath(int n) const {
        return QDir(program.path()).filePath(QStringLiteral("GamePack01/Duze%1.lev").arg(n, 4, 10, QLatin1Char('0')));
    }
    // A missing or unreadable file gives an empty array. A byte comparison then fails instead of
    // the test stopping.
    QByteArray LevelBytes(int n) const {
        QFile file(LevelPath(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const Board& board() const { return window->board(); }
    // Places an item the way a user would: click its palette entry, then press the mouse at the
    // centre of that cell's rectangle on the overlay.
    void Lay(int item, int row, int col) {
        QTest::mouseClick(window->findChild<PaletteItem*>(QString::fromStdString("Item" + PadTwo(item))),
                          Qt::LeftButton);
        QTest::mousePress(window->findChild<FieldOverlay*>(QStringLiteral("OverLay")), Qt::LeftButton, {},
                          BoardView::CellRect(row, col).center());
    }
    // A small level: a floor, Carl and a letter.
    void LaySmallLevel() {
        // Row 15 gets walls in every column from 1 to kCols. Row 14 above it gets Carl at column
        // 3, a box at 6 and a letter at 10.
        for (int col = 1; col <= kCols; ++col) Lay(item::Wall, 15, col);
        Lay(item::Carl, 14, 3);
        Lay(item::Letter, 14, 10);
        Lay(item::Box, 14, 6);
    }
    // Clicks an editor button whose dialog `step` handles.
    void ClickWithDialog(const char* button, ModalScript::Step step) {
        // The single step runs on the dialog that the button's click opens.
        ModalScript script({std::move(step)});
        Click(window.get(), button);
        // Checked after Click returns, so a dialog that never opened fails here. QVERIFY only
        // leaves this helper, but the failure is still recorded for the test.
        QVERIFY(script.finished());
    }
};

// Aborts the whole run with qFatal when no descendant of type W has that name, so callers never
// dereference null.
template <typename W>
W* Child(QWidget* w, const char* name) {
    W* child = w->findChild<W*>(QString::fromLatin1(name));
    if (!child) qFatal("no %s", name);
    return child;
}

// Reads the number the dialog currently offers, shown in lblLevel.
QString LevelText(QWidget* w) { return Child<QLabel>(w, "lblLevel")->text(); }

void Grab(QWidget& window, const char* name) {
    const QByteArray dir = qgetenv("SORTWHIRL_GRAB_DIR");
    // With SORTWHIRL_GRAB_DIR unset or empty no picture is made. Otherwise the widget is saved as
    // <name>.png in that folder.
    if (dir.isEmpty()) return;
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

// Sizes given in points are turned into twips at 20 per point. PointRect(12, 12, 30, 18) passes
// 240, 240, 600, 360, and 317.25 points becomes 6345 twips.
QRect PointRect(double l, double t, double w, double h) { return TwipsRect(l * 20, t * 20, w * 20, h * 20); }

}  // namespace

// Each slot builds its own fixture, so no board, header or file carries from one test to the next.
class EditorDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Characters a level file cannot hold are named before anything is
    // changed, and the text can be corrected; the secret message's prompt
    // does the same.
    void textThatCannotBeStoredIsNamedFirst() {
        EditorRunFixture f;
        QString told;
        bool stillOpen = false;
        // One click on cmdInfo opens dialogs in this order: the info dialog, the title message,
        // the info dialog again, the hint message, then the info dialog a third time. Each step
        // answers one of them.
        ModalScript script({[](QWidget* w) {
                                Child<QLineEdit>(w, "txtTitle")->setText(QStringLiteral("Tower \u03A9"));
                                Child<QPlainTextEdit>(w, "txtHint")->setPlainText(QStringLiteral("Up \u6771 \u6771"));
                                // The message opens from the click: after this step.
                                QTimer::singleShot(0, w, [w] { Click(w, "cmdOkay"); });
                            },
                            [&](QWidget* w) {
                                auto* box = qobject_cast<QMessageBox*>(w);
                                QVERIFY(box);
                                told = box->text();
                                box->button(QMessageBox::Ok)->click();
                            },
                            [&](QWidget* w) {
                                // Records that the info dialog came back after the message instead
                                // of closing with the bad text.
                                stillOpen = w->objectName() == QStringLiteral("frmZedoRera");
                                Child<QLineEdit>(w, "txtTitle")->setText(QStringLiteral("Tower"));
                                QTimer::singleShot(0, w, [w] { Click(w, "cmdOkay"); });
                            },
                            [&](QWidget* w) {
                                // The second message is appended after a '|', so both messages can
                                // be searched in one string.
                                told += QLatin1Char('|') + qobject_cast<QMessageBox*>(w)->text();
                                qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
                            },
                            [&](QWidget* w) {
                                // With only storable text left, Okay closes the dialog and raises
                                // no message, so no deferred click is needed.
                                Child<QPlainTextEdit>(w, "txtHint")->setPlainText(QStringLiteral("Up"));
                                Click(w, "cmdOkay");
                            }});
        Click(f.window.get(), "cmdInfo");
        QVERIFY(script.finished());
        QVERIFY(stillOpen);
        // The title message must name the character that cannot be stored, followed by a line
        // break.
        QVERIFY2(told.contains(QStringLiteral("the title cannot be kept in a level file: \u03A9\n")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("the hint cannot be kept in a level file: \u6771\n")), qPrintable(told));
        // The header changes only once every text can be stored: the title becomes "Tower" and the
        // hint "Up".
        QCOMPARE(f.header.LevelTitle, std::string("Tower"));
        QCOMPARE(f.header.LevelHint, std::string("Up"));

        // This part uses the real QtPort, since the real input dialog and message box are what
        // this script answers.
        QtPort port;
        QString prompted;
        ModalScript secret({[](QWidget* w) {
                                qobject_cast<QInputDialog*>(w)->setTextValue(QStringLiteral("\u03A9 ok"));
                                qobject_cast<QInputDialog*>(w)->accept();
                            },
                            [&](QWidget* w) {
                                prompted = qobject_cast<QMessageBox*>(w)->text();
                                qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
                            },
                            [](QWidget* w) {
                                auto* input = qobject_cast<QInputDialog*>(w);
                                // The rejected text is offered again unchanged, so the player
                                // corrects it rather than retyping it.
                                QCOMPARE(input->textValue(), QStringLiteral("\u03A9 ok"));  // kept to correct
                                input->setTextValue(QStringLiteral("ok"));
                                input->accept();
                            }});
        // InputBox returns only the corrected "ok". The first answer is refused with a message
        // that names Ω.
        QCOMPARE(port.InputBox("Secret?", "Sortwhirl", ""), std::string("ok"));
        QVERIFY(secret.finished());
        QVERIFY2(prompted.contains(QStringLiteral("\u03A9")), qPrintable(prompted));
    }

    void infoDialogShowsTheLevelAndConfirmsTrimmedTexts() {
        EditorRunFixture f;
        f.header.LevelTitle = "Old title";
        f.header.LevelAuthor = "Ann";
        f.header.LevelHint = "Look up";
        f.header.LevelSkill = 2;
        f.header.LevelNumber = 7;
        f.ClickWithDialog("cmdInfo", [](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmZedoRera"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Sortwhirl Level Information"));
            // The dialog's size is checked in points through PointRect: 317.25 by 148.5.
            QCOMPARE(w->size(), PointRect(0, 0, 317.25, 148.5).size());
            struct {
                const char* name;
                QRect rect;
                const char* tip;
            } controls[] = {
                {"Label1", PointRect(12, 12, 30, 18), nullptr},
                {"txtTitle", PointRect(42, 12, 174, 18), "Descriptive Title for Level"},
                {"Label2", PointRect(12, 42, 30, 18), nullptr},
                {"txtAuthor", PointRect(42, 42, 174, 18), "Author of this level"},
                {"Label3", PointRect(12, 72, 30, 18), nullptr},
                {"txtHint", PointRect(42, 72, 174, 64.5), "Do not put carriage returns in the hint!"},
                {"lblSave", PointRect(234, 12, 52.5, 9.75), nullptr},
                {"lblLevel", PointRect(246, 30, 30, 18), "This number is used to create the level file."},
                {"spnLevel", PointRect(278, 24, 18, 24), nullptr},
                {"Label4", PointRect(228, 54, 42, 18), nullptr},
                {"cbxskill", PointRect(228, 66, 78, 18), nullptr},
                {"cmdOkay", PointRect(228, 90, 78, 22), nullptr},
                {"cmdCancel", PointRect(228, 114, 78, 22), nullptr},
            };
            for (const auto& c : controls) {
                auto* control = Child<QWidget>(w, c.name);
                QCOMPARE(control->geometry(), c.rect);
                if (c.tip) QCOMPARE(control->toolTip(), QString::fromLatin1(c.tip));
            }
            QCOMPARE(Child<QLabel>(w, "Label1")->text(), QStringLiteral("Title:"));
            QCOMPARE(Child<QLabel>(w, "Label2")->text(), QStringLiteral("Author:"));
            QCOMPARE(Child<QLabel>(w, "Label3")->text(), QStringLiteral("Hint:"));
            QCOMPARE(Child<QLabel>(w, "lblSave")->text(), QStringLiteral("Level Number:"));
            QCOMPARE(Child<QLabel>(w, "Label4")->text(), QStringLiteral("Skill Level:"));
            QCOMPARE(Child<QPushButton>(w, "cmdOkay")->text(), QStringLiteral("&Okay"));
            QCOMPARE(Child<QPushButton>(w, "cmdCancel")->text(), QStringLiteral("&Cancel"));
            // Opened from cmdInfo, the spin button is hidden. Opened from cmdSave, it is shown.
            QVERIFY(!Child<QWidget>(w, "spnLevel")->isVisible());
            QCOMPARE(LevelText(w), QStringLiteral("7"));
            QCOMPARE(Child<QLineEdit>(w, "txtTitle")->text(), QStringLiteral("Old title"));
            QCOMPARE(Child<QLineEdit>(w, "txtTitle")->maxLength(), 100);
            QCOMPARE(Child<QLineEdit>(w, "txtAuthor")->text(), QStringLiteral("Ann"));
            QCOMPARE(Child<QPlainTextEdit>(w, "txtHint")->toPlainText(), QStringLiteral("Look up"));
            auto* skill = Child<QComboBox>(w, "cbxskill");
            // LevelSkill 2 shows "Advanced" and index 1 is "Intermediate", so the combo index
            // equals LevelSkill.
            QCOMPARE(skill->count(), 4);
            QCOMPARE(skill->itemText(1), QStringLiteral("Intermediate"));
            QCOMPARE(skill->currentText(), QStringLiteral("Advanced"));

            // Okay trims only the outer spaces: "  Tall  Tower  " becomes "Tall  Tower" with the
            // inner double space kept. The hint's line break becomes a space, so "Go\nright"
            // becomes "Go right".
            Child<QLineEdit>(w, "txtTitle")->setText(QStringLiteral("  Tall  Tower  "));
            Child<QPlainTextEdit>(w, "txtHint")->setPlainText(QStringLiteral("Go\nright"));
            skill->setCurrentIndex(3);
            Click(w, "cmdOkay");
        });
        QCOMPARE(f.header.LevelTitle, std::string("Tall  Tower"));
        QCOMPARE(f.header.LevelHint, std::string("Go right"));
        QCOMPARE(f.header.LevelSkill, 3);
        QCOMPARE(f.header.LevelNumber, 7);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor - Tall  Tower"));
        // Editing the information alone does not mark the level as changed, though the window
        // title follows the new title.
        QVERIFY(!f.board().levelChanged);
    }

    // A hint of a single word of a megabyte opens in the box at once, in
    // short paragraphs, and is kept exactly as it was by Okay.
    void aMegabyteWordHintOpensAndIsKept() {
        EditorRunFixture f;
        // 1024 * 1024 - 200 = 1,048,376 'w' characters. The single 'X' at index 4321 makes the
        // exact comparison catch text lost or moved across the split paragraphs.
        std::string word(1024 * 1024 - 200, 'w');
        word[4321] = 'X';
        f.header.LevelHint = word;
        int longestBlock = 0;
        f.ClickWithDialog("cmdInfo", [&](QWidget* w) {
            auto* hint = Child<QPlainTextEdit>(w, "txtHint");
            for (QTextBlock b = hint->document()->begin(); b.isValid(); b = b.next())
                longestBlock = std::max(longestBlock, b.length());
            Click(w, "cmdOkay");
        });
        QVERIFY(longestBlock > 1);
        // Above 1 shows the blocks hold text. At most 1001 shows the word was split rather than
        // kept as one huge line.
        QVERIFY(longestBlock <= 1001);
        QVERIFY(f.header.LevelHint == word);
    }

    void cancelAndTheFrameKeepTheHeader_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Cancel") << false;
        QTest::newRow("frame") << true;
    }
    // Runs once per data row: leaving by cmdCancel and leaving by the frame must both discard the
    // edits.
    void cancelAndTheFrameKeepTheHeader() {
        QFETCH(bool, byFrame);
        EditorRunFixture f;
        f.header.LevelTitle = "Kept";
        f.header.LevelSkill = 1;
        f.ClickWithDialog("cmdInfo", [byFrame](QWidget* w) {
            Child<QLineEdit>(w, "txtTitle")->setText(QStringLiteral("Dropped"));
            Child<QComboBox>(w, "cbxskill")->setCurrentIndex(3);
            if (byFrame) CloseByFrame(w);
            else Click(w, "cmdCancel");
        });
        QCOMPARE(f.header.LevelTitle, std::string("Kept"));
        QCOMPARE(f.header.LevelSkill, 1);
        QCOMPARE(f.header.LevelNumber, 1);  // numbered on opening, kept
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor - Kept"));
    }

    // A new level gets the first number after the unbroken run of files.
    void saveNumbersANewLevel_data() {
        QTest::addColumn<QList<int>>("files");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("levels 1 to 3") << QList<int>{1, 2, 3} << 0 << QStringLiteral("4");
        QTest::newRow("empty folder") << QList<int>{} << 0 << QStringLiteral("1");
        QTest::newRow("gap at 4") << QList<int>{1, 2, 3, 5} << 0 << QStringLiteral("4");
        QTest::newRow("loaded level 7") << QList<int>{1, 2} << 7 << QStringLiteral("7");
    }
    void saveNumbersANewLevel() {
        QFETCH(QList<int>, files);
        QFETCH(int, number);
        QFETCH(QString, shown);
        EditorRunFixture f;
        // The files are created empty. Only their existence affects the numbering.
        for (int n : files) {
            QFile file(f.LevelPath(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        f.header.LevelNumber = number;
        f.LaySmallLevel();
        QString label;
        bool spinShown = false;
        QString confirm;
        f.ClickWithDialog("cmdSave", [&](QWidget* w) {
            label = LevelText(w);
            spinShown = Child<QWidget>(w, "spnLevel")->isVisible();
            confirm = Child<QPushButton>(w, "cmdOkay")->text();
            CloseByFrame(w);
        });
        QCOMPARE(label, shown);
        QVERIFY(spinShown);
        QCOMPARE(confirm, QStringLiteral("&Save"));
        // Closed by the frame: nothing written, the number kept, still unsaved.
        QCOMPARE(f.header.LevelNumber, shown.toInt());
        // A file at the offered number may exist only if the test made it. For the row with files
        // {1, 2} and number 7, Duze0007.lev must be absent.
        QVERIFY(!QFile::exists(f.LevelPath(shown.toInt())) || files.contains(shown.toInt()));
        QVERIFY(f.board().levelChanged);
        // The secret-message prompt comes only after the dialog is confirmed, so closing by the
        // frame asks nothing.
        QVERIFY(f.port.inputBoxes.empty());
    }

    void spinButtonStepsLblLevelWithinItsRange() {
        EditorRunFixture f({1, 2, 3});
        f.LaySmallLevel();
        QStringList seen;
        f.ClickWithDialog("cmdSave", [&](QWidget* w) {
            auto* spin = Child<SpinButton>(w, "spnLevel");
            // The range is 1 to 9999 and the ends clamp rather than wrap.
            QCOMPARE(spin->minimum(), 1);
            QCOMPARE(spin->maximum(), 9999);
            // Trace from files 1 to 3: 4, up 5, up 6, down 5. SetValue(9999) then up stays at
            // 9999, and the Down key gives 9998. SetValue(1) then down stays at 1, and five ups
            // reach 6.
            seen << LevelText(w);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            seen << LevelText(w);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            seen << LevelText(w);
            QTest::mouseClick(spin->downButton(), Qt::LeftButton);
            seen << LevelText(w);
            spin->SetValue(9999);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            seen << LevelText(w);
            // The focus is given first so the Down key goes to the spin button.
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_Down);
            seen << LevelText(w);
            spin->SetValue(1);
            QTest::mouseClick(spin->downButton(), Qt::LeftButton);
            seen << LevelText(w);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);  // 6
            Grab(*w, "info-save");
            // With the value at 6, Okay writes Duze0006.lev, stores 6 in the header and clears
            // levelChanged.
            Click(w, "cmdOkay");
        });
        QCOMPARE(seen, (QStringList{"4", "5", "6", "5", "9999", "9998", "1"}));
        QCOMPARE(f.header.LevelNumber, 6);
        QVERIFY(QFile::exists(f.LevelPath(6)));
        QVERIFY(!f.board().levelChanged);
    }

    // The spin button shows that it has the keyboard focus by a frame in
    // the highlight colour around its arrows, gone when the focus leaves.
    void spinButtonShowsItsFocus() {
        // A bare host holds a line edit before the spin button, so Tab moves the focus into it.
        QWidget host;
        auto* before = new QLineEdit(&host);
        before->setGeometry(0, 0, 60, 20);
        auto* spin = new SpinButton(QStringLiteral("spnLevel"), PointRect(278, 24, 18, 24), &host);
        host.resize(400, 100);
        host.show();
        // Focus and the Active palette's highlight only apply once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        before->setFocus();
        const QImage unfocused = spin->grab().toImage();
        const QColor highlight = spin->palette().color(QPalette::Active, QPalette::Highlight);
        // One point on each edge: left, right, top and bottom, clear of the arrows' centres.
        const QPoint edges[] = {{0, spin->height() / 4},
                                {spin->width() - 1, spin->height() * 3 / 4},
                                {spin->width() / 2, 0},
                                {spin->width() / 2, spin->height() - 1}};
        // Unfocused, none of the edge points is in the highlight colour.
        for (QPoint p : edges) QVERIFY(unfocused.pixelColor(p) != highlight);

        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(spin->hasFocus());
        const QImage focused = spin->grab().toImage();
        for (QPoint p : edges) QCOMPARE(focused.pixelColor(p), highlight);
        QTest::keyClick(spin, Qt::Key_Up);  // the frame is no stand-in: the keys step it
        QCOMPARE(spin->value(), 1);

        before->setFocus();
        // The whole picture must equal the unfocused one, so no trace of the frame may remain.
        QCOMPARE(spin->grab().toImage(), unfocused);
    }

    void saveThenLoadBackThroughTheBrowser() {
        EditorRunFixture f;
        f.LaySmallLevel();
        // The tile string is kept so the reloaded board can be compared with it cell for cell.
        const std::string tiles = f.board().TileString();
        // Answers the secret-message prompt that follows a confirmed save.
        f.port.inputAnswers = {"Well done"};
        f.ClickWithDialog("cmdSave", [](QWidget* w) {
            Child<QLineEdit>(w, "txtTitle")->setText(QStringLiteral("  Tower  "));
            Child<QLineEdit>(w, "txtAuthor")->setText(QStringLiteral("Me"));
            Child<QComboBox>(w, "cbxskill")->setCurrentIndex(2);
            Click(w, "cmdOkay");
        });
        const QByteArray saved = f.LevelBytes(1);
        // The file begins with the chosen skill index 2 and the trimmed title, ended by CR LF.
        QVERIFY(saved.startsWith("QUARL:2Tower\r\n"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor - Tower"));
        QVERIFY(!f.board().levelChanged);

        // Yes answers the question cmdNew asks. Afterwards Carl's cell is open and the level
        // number is reset to 0.
        f.port.messageAnswers = {Answer::Yes};
        Click(f.window.get(), "cmdNew");
        QCOMPARE(f.board().Code(14, 3), code::Open);
        QCOMPARE(f.header.LevelNumber, 0);

        QStringList listed;
        f.ClickWithDialog("cmdLoad", [&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmVoziVode"));
            auto* files = Child<QTreeWidget>(w, "LbxFiles");
            // Each row joins columns 0 to 2 with spaces: the padded number, the skill's name and
            // the title.
            for (int i = 0; i < files->topLevelItemCount(); ++i)
                listed << files->topLevelItem(i)->text(0) + ' ' + files->topLevelItem(i)->text(1) + ' ' +
                              files->topLevelItem(i)->text(2);
            files->setCurrentItem(files->topLevelItem(0));
            Click(w, "cmdLoad");
        });
        // The single file is listed as "0001 Advanced Tower": number 1 padded to four digits, and
        // skill 2 shown by its combo name.
        QCOMPARE(listed, QStringList{"0001 Advanced Tower"});
        // Loading restores the tiles, Carl's row, the number, the author and the secret message
        // given during the save.
        QCOMPARE(f.board().TileString(), tiles);
        QCOMPARE(f.board().carlRow, 14);
        QCOMPARE(f.header.LevelNumber, 1);
        QCOMPARE(f.header.LevelAuthor, std::string("Me"));
        QCOMPARE(f.header.SecretMessage, std::string("Well done"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor - Tower"));
        QVERIFY(!f.board().levelChanged);

        // Saved again unedited, over the old file: byte for byte the same.
        // A declined overwrite writes nothing.
        f.port.messageAnswers = {Answer::No};
        f.ClickWithDialog("cmdSave", [](QWidget* w) { Click(w, "cmdOkay"); });
        QCOMPARE(f.LevelBytes(1), saved);
        f.port.messageAnswers = {Answer::Yes};
        f.port.inputAnswers = {"Well done"};
        f.ClickWithDialog("cmdSave", [](QWidget* w) { Click(w, "cmdOkay"); });
        QCOMPARE(f.LevelBytes(1), saved);
        // The last message box asked must be the overwrite question.
        QVERIFY(f.port.messageBoxes.back().text.find(" already exists. Do you wish to overwrite it?") !=
                std::string::npos);
    }

    void loadWithUnsavedChangesAsksFirst() {
        EditorRunFixture f({1});
        f.Lay(item::Wall, 1, 1);
        f.port.messageAnswers = {Answer::No};
        Click(f.window.get(), "cmdLoad");  // a browser would block here
        // Exactly one question is asked. Answering No opens no browser and leaves the wall at row
        // 1, column 1.
        QCOMPARE(f.port.messageBoxes.size(), std::size_t(1));
        QCOMPARE(f.board().Code(1, 1), code::Wall);

        f.port.messageAnswers = {Answer::Yes};
        // Yes lets the browser open, and Cancel there keeps the board, its changed flag and the
        // plain window title.
        f.ClickWithDialog("cmdLoad", [](QWidget* w) { Click(w, "cmdCancel"); });
        QCOMPARE(f.board().Code(1, 1), code::Wall);
        QVERIFY(f.board().levelChanged);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor"));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(EditorDialogsTest)
#include "editor_dialogs_test.moc"
