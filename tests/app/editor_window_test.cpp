// The editor window over the level editor, with real mouse presses and
// clicks: its controls, the palette and status bar, placing and filling,
// the field buttons, Help, New, Quit and closing by the frame. Questions
// are answered by the scripted port. Set SORTWHIRL_GRAB_DIR to a folder to
// have the window saved there as a picture.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/ModalScript.h"
#include "board/BoardView.h"
#include "core/editor/EditorTexts.h"
#include "core/editor/LevelCheck.h"
#include "core/settings/Settings.h"
#include "editor/ButtonLabel.h"
#include "editor/EditorWindow.h"
#include "editor/FieldOverlay.h"
#include "editor/PaletteItem.h"
#include "game/GameWindow.h"
#include "shell/QtPort.h"
#include "support/FakePort.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"

using namespace sortwhirl;
using sortwhirl::testing::Click;
using sortwhirl::testing::FakePort;
using sortwhirl::testing::ModalScript;

namespace {

// Notes whether the editor was visible while the help window was open.
class EditorPort : public FakePort {
public:
    // The editor window of the current run. Open sets it each time a window is built, so ShowHelp
    // always looks at the window the test is driving.
    QWidget* editor = nullptr;
    // Holds one entry per help request: true when the editor was visible at that moment. The Help
    // test expects a single false.
    std::vector<bool> editorVisibleDuringHelp;
    // The fake port notes the page first. Then the editor's visibility is sampled at the moment
    // the help is shown.
    void ShowHelp(HelpPage page) override {
        FakePort::ShowHelp(page);
        editorVisibleDuringHelp.push_back(editor && editor->isVisible());
    }
};

// An editor run on a program folder with an empty GamePack01.
struct EditorRunFixture {
    // A scratch program folder, removed with the fixture. The level folder GamePack01, and the
    // solutions a save writes, go beneath it.
    QTemporaryDir program;
    // Settings are held in memory, so a run writes no settings file. The test-play test reads this
    // store back to see that nothing was stored.
    MemorySettingsStore store;
    // This port answers questions from messageAnswers and keeps the message boxes and help pages
    // that the tests inspect.
    EditorPort port;
    // The levels are the player's own, where the editor writes them.
    Settings settings{store, port, GameFolders{{}, program.path().toStdString()}};
    // The window writes into this header. New resets its number and title here, as
    // newAnsweredNoThenYes checks.
    LevelHeader header;
    // The anchor is kept outside the window so it survives Open. theAnchorOutlivesTheWindow fills
    // a rectangle from an anchor set in an earlier window.
    editor::PlacementAnchor anchor;
    std::unique_ptr<EditorWindow> window;

    // The level folder is made and Editor mode is set before LoadSettings runs. Only then is the
    // window opened, so it starts from the loaded settings.
    EditorRunFixture() {
        QDir(program.path()).mkdir(QStringLiteral("GamePack01"));
        settings.windowMode = WindowMode::Editor;
        settings.LoadSettings();
        Open();
    }
    // The old window is destroyed before the new one is built, so two windows never hold the
    // settings, header and anchor at once. The port is then pointed at the new window.
    void Open() {
        window.reset();
        window = std::make_unique<EditorWindow>(EditorRun{settings, port, header, anchor});
        port.editor = window.get();
    }
    const Board& board() const { return window->board(); }
    // Returns the text of the label named StatusBar. It shows the current selection after a fixed
    // prefix with a leading space.
    QString Status() const { return window->findChild<FormsLabel*>(QStringLiteral("StatusBar"))->text(); }

    // The overlay named OverLay lies over the board view (opensWithItsControls checks this with
    // childAt), so presses sent to it reach the placing code.
    FieldOverlay* Overlay() const { return window->findChild<FieldOverlay*>(QStringLiteral("OverLay")); }
    // Sends a press and a release at the same point, in overlay coordinates, with the given button
    // and modifiers. The tests treat the pair as one placement.
    void PressAt(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Overlay(), button, modifiers, at);
        QTest::mouseRelease(Overlay(), button, modifiers, at);
    }
    // Aims at the centre of the cell, well clear of its edges. Rows and columns start at 1.
    void Press(int row, int col, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
        PressAt(BoardView::CellRect(row, col).center(), modifiers, button);
    }
    // Palette labels are named Item plus PadTwo of the item number. A missing label fails the test
    // but returns only from this helper, because QVERIFY returns from the function it is in.
    void Choose(int item) {
        auto* label = window->findChild<PaletteItem*>(QString::fromStdString("Item" + PadTwo(item)));
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Clicks one of the ButtonLabel field buttons, such as cmdShiftU or cmdGrid, found by object
    // name.
    void ClickLabel(const char* name) {
        auto* label = window->findChild<ButtonLabel*>(QString::fromLatin1(name));
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // The QPushButton commands (cmdNew, cmdSave, cmdQuit and the rest) go through the shared Click
    // helper.
    void ClickButton(const char* name) { Click(window.get(), name); }
    // A floor along the bottom row, Carl at row 14, column 3 and a letter at column 7.
    void DrawFloorCarlAndLetter() {
        // The press at (15,1) sets the anchor. The Shift-press at (15,20) then fills all twenty
        // cells of the bottom row.
        Choose(item::Wall);
        Press(15, 1);
        Press(15, 20, Qt::ShiftModifier);
        Choose(item::Carl);
        Press(14, 3);
        Choose(item::Letter);
        Press(14, 7);
    }
};

// Item tips are Latin-1 text, turned into QString to compare with the status bar and the tool
// tips.
QString Tip(int item) { return QString::fromLatin1(ItemTip(item)); }

// Saves a picture only when SORTWHIRL_GRAB_DIR is set and not empty, so a normal run writes
// nothing. The file is the given name plus .png, in that folder.
void Grab(QWidget& window, const char* name) {
    const QByteArray dir = qgetenv("SORTWHIRL_GRAB_DIR");
    if (dir.isEmpty()) return;
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsControls() {
        EditorRunFixture f;
        EditorWindow& w = *f.window;
        // Object names are checked exactly, because every test below finds its widgets by these
        // names.
        QCOMPARE(w.objectName(), QStringLiteral("frmDevuVuvori"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Sortwhirl Editor"));
        // Form sizes are written with TwipsRect, while the board view itself is checked in pixels,
        // 640 by 480.
        QCOMPARE(w.size(), TwipsRect(0, 0, 11715, 7485).size());
        QCOMPARE(w.boardView()->geometry(), QRect(0, 0, 640, 480));
        QCOMPARE(f.Overlay()->geometry(), TwipsRect(0, 0, 9590, 7190));
        // The overlay, not the board view, is the widget found under a cell, so mouse presses on
        // the board reach it.
        QCOMPARE(w.childAt(BoardView::CellRect(8, 10).center()), f.Overlay());
        // Open Space is the selection before any item has been chosen.
        QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  Open Space"));

        struct {
            const char* name;
            QRect rect;
        } labels[] = {
            {"StatusBar", TwipsRect(0, 7200, 9615, 375)},
            {"SideMenu2", TwipsRect(9600, 0, 2175, 7500)},
            {"SideMenu", TwipsRect(9960, 600, 1455, 1935)},
        };
        // Each of the three status and side labels must exist and sit exactly at its rectangle.
        for (const auto& l : labels) {
            auto* label = w.findChild<FormsLabel*>(QString::fromLatin1(l.name));
            QVERIFY2(label, l.name);
            QCOMPARE(label->geometry(), l.rect);
        }
        // The palette holds three items to a row, 480 twips apart. For example, the fifth item (i
        // = 4) sits at column 4 % 3 = 1 and row 4 / 3 = 1, so at twips (10440, 1080).
        for (int i = 0; i < static_cast<int>(kItems.size()); ++i) {
            auto* item = w.findChild<PaletteItem*>(QString::fromStdString("Item" + PadTwo(kItems[i])));
            QVERIFY(item);
            QCOMPARE(item->geometry(), TwipsRect(9960 + 480 * (i % 3), 600 + 480 * (i / 3), 480, 480));
            // The tip text, then the item's key: 1 to 9 and 0 in palette order, C and L.
            const char key = kItems[i] == item::Carl ? 'C' : kItems[i] == item::Letter ? 'L' : char('0' + (i + 1) % 10);
            QCOMPARE(item->toolTip(), Tip(kItems[i]) + QStringLiteral("\nKey: ") + QChar::fromLatin1(key));
        }
        struct {
            const char* name;
            QRect rect;
            const char* tip;
        } fieldButtons[] = {
            {"cmdShiftU", TwipsRect(10260, 3280, 270, 315), "Shift playing field up"},
            {"cmdShiftL", TwipsRect(9960, 3480, 270, 315), "Shift playing field left"},
            {"cmdShiftR", TwipsRect(10560, 3480, 270, 315), "Shift playing field right"},
            {"cmdShiftD", TwipsRect(10260, 3680, 270, 315), "Shift playing field down"},
            {"cmdGrid", TwipsRect(11040, 3420, 400, 400), "Toggle grid on and off"},
        };
        // The four shift arrows form a cross, with the grid button to their right. Each label must
        // also carry its tool tip.
        for (const auto& b : fieldButtons) {
            auto* label = w.findChild<ButtonLabel*>(QString::fromLatin1(b.name));
            QVERIFY2(label, b.name);
            QCOMPARE(label->geometry(), b.rect);
            QCOMPARE(label->toolTip(), QString::fromLatin1(b.tip));
        }
        struct {
            const char* name;
            int top;
            const char* text;
            const char* tip;
        } commands[] = {
            {"cmdNew", 4440, "&New", "Clear playing field"},
            {"cmdInfo", 4845, "&Info", "View or update info for this level"},
            {"cmdSave", 5250, "&Save", "Save to a file"},
            {"cmdLoad", 5655, "&Load", "Load a level"},
            {"cmdHelp", 6060, "&Help", "Help"},
            {"cmdQuit", 6465, "&Quit", "Quit Level Editor"},
        };
        // The six commands share one left edge and one size and stand 405 twips apart. Each text
        // carries an accelerator.
        for (const auto& c : commands) {
            auto* button = w.findChild<QPushButton*>(QString::fromLatin1(c.name));
            QVERIFY2(button, c.name);
            QCOMPARE(button->geometry(), TwipsRect(10000, c.top, 1335, 405));
            QCOMPARE(button->text(), QString::fromLatin1(c.text));
            QCOMPARE(button->toolTip(), QString::fromLatin1(c.tip));
        }
    }

    // Choosing each item in turn makes it the placer's current item and puts its tip after the
    // prefix in the status bar.
    void choosingAPaletteItemShowsItsTipInTheStatusBar() {
        EditorRunFixture f;
        for (int item : kItems) {
            f.Choose(item);
            QCOMPARE(f.window->editor().placer().currentItem(), item);
            QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  ") + Tip(item));
        }
        // Pins one tip's exact wording, so a change to the tip text shows up here as well.
        QCOMPARE(Tip(item::FragileBox),
                 QStringLiteral("Movable, liftable block that breaks when it is dropped a distance."));
    }

    // Points are pixels times 0.75: column = Int(X / 24) + 1.
    void aPressLandsInTheCellUnderIt_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // 31 / 32 = 0 gives column 1, while 32 / 32 = 1 gives column 2, so cells are 32 pixels
        // wide.
        QTest::newRow("last pixel of column 1") << QPoint(31, 0) << 1 << 1;
        QTest::newRow("first pixel of column 2") << QPoint(32, 0) << 1 << 2;
        // 478 / 32 = 14, plus 1, gives row 15, the last row, one pixel inside the 480-pixel board.
        QTest::newRow("bottom edge") << QPoint(0, 478) << 15 << 1;
        // 638 / 32 = 19, plus 1, gives column 20, and 100 / 32 = 3, plus 1, gives row 4.
        QTest::newRow("right edge") << QPoint(638, 100) << 4 << 20;
    }
    // A Wall lands in the computed cell. That cell becomes the anchor for a later Shift-press, and
    // the level is marked changed.
    void aPressLandsInTheCellUnderIt() {
        QFETCH(QPoint, at);
        QFETCH(int, row);
        QFETCH(int, col);
        EditorRunFixture f;
        f.Choose(item::Wall);
        f.PressAt(at);
        QCOMPARE(f.board().Code(row, col), code::Wall);
        QCOMPARE(f.anchor.row, row);
        QCOMPARE(f.anchor.col, col);
        QVERIFY(f.board().levelChanged);
    }

    // The anchor (3,4) and a Shift-press at (5,2) give rows 3 to 5 and columns 2 to 4, whatever
    // order the corners come in: 3 by 3 = 9 boxes, and none outside.
    void shiftPressFillsTheRectangleFromTheAnchor() {
        EditorRunFixture f;
        f.Choose(item::Box);
        f.Press(3, 4);
        f.Press(5, 2, Qt::ShiftModifier);
        int boxes = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                if (f.board().Code(r, c) == code::Box) {
                    ++boxes;
                    QVERIFY(r >= 3 && r <= 5 && c >= 2 && c <= 4);
                }
        QCOMPARE(boxes, 9);
        // A filling press uses up the anchor, which then reads as row 0.
        QCOMPARE(f.anchor.row, 0);

        // The anchor is used up: the next Shift-press places one cell.
        f.Choose(item::Letter);
        // With no anchor set, this Shift-press lays one Letter at (10,10) and sets a new anchor
        // there.
        f.Press(10, 10, Qt::ShiftModifier);
        f.Press(12, 12, Qt::ShiftModifier | Qt::ControlModifier);  // not Shift alone: one cell
        QCOMPARE(f.board().Code(10, 10), code::Letter);
        QCOMPARE(f.board().Code(12, 12), code::Letter);
        // (11,11) staying open proves that no rectangle from (10,10) was filled. The Ctrl+Shift
        // press moved the anchor to row 12 instead.
        QCOMPARE(f.board().Code(11, 11), code::Open);
        QCOMPARE(f.anchor.row, 12);

        // Any button places.
        f.Press(1, 1, {}, Qt::RightButton);
        QCOMPARE(f.board().Code(1, 1), code::Letter);
        f.Press(2, 2, {}, Qt::MiddleButton);
        QCOMPARE(f.board().Code(2, 2), code::Letter);
    }

    // Only one cell holds Carl. A new press moves him, and a Shift-press places him once rather
    // than filling the rectangle from (2,2).
    void carlMovesAndAShiftPressPlacesHimOnce() {
        EditorRunFixture f;
        f.Choose(item::Carl);
        f.Press(2, 2);
        f.Press(7, 9, Qt::ShiftModifier);
        QCOMPARE(f.board().Code(2, 2), code::Open);
        QCOMPARE(f.board().Code(7, 9), code::Carl);
        // The stored position follows the board code, so both are checked.
        QCOMPARE(f.board().carlRow, 7);
        QCOMPARE(f.board().carlCol, 9);
        // A box on Carl takes him off the board.
        f.Choose(item::Box);
        f.Press(7, 9);
        // Covering Carl's cell with a box sets his row to 0.
        QCOMPARE(f.board().carlRow, 0);
    }

    // Every window is built with the fixture's anchor, so after Open a Shift-press at (4,4) fills
    // from (3,3). The off-corner cells (3,4) and (4,3) prove that a rectangle was filled, not just
    // two cells.
    void theAnchorOutlivesTheWindow() {
        EditorRunFixture f;
        f.Choose(item::Wall);
        f.Press(3, 3);
        f.Open();
        f.Choose(item::Wall);
        f.Press(4, 4, Qt::ShiftModifier);
        QCOMPARE(f.board().Code(3, 4), code::Wall);
        QCOMPARE(f.board().Code(4, 3), code::Wall);
    }

    // Carl starts at (4,7). Each button moves the field one cell, for example down to (5,7) or
    // left to (4,6).
    void shiftButtonsMoveTheFieldAndCarl_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("up") << "cmdShiftU" << 3 << 7;
        QTest::newRow("down") << "cmdShiftD" << 5 << 7;
        QTest::newRow("right") << "cmdShiftR" << 4 << 8;
        QTest::newRow("left") << "cmdShiftL" << 4 << 6;
    }
    void shiftButtonsMoveTheFieldAndCarl() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(int, col);
        EditorRunFixture f;
        f.Choose(item::Carl);
        f.Press(4, 7);
        // The data column holds the object name as a QString, so it goes back to Latin-1 for the
        // helper.
        f.ClickLabel(button.toLatin1().constData());
        QCOMPARE(f.board().Code(row, col), code::Carl);
        // The cell Carl left is open, and carlRow and carlCol follow him.
        QCOMPARE(f.board().Code(4, 7), code::Open);
        QCOMPARE(f.board().carlRow, row);
        QCOMPARE(f.board().carlCol, col);
    }

    // Shifting up from row 1 moves Carl off the field, and his position becomes (0,0).
    void carlOnTheEdgeLeavesTheField() {
        EditorRunFixture f;
        f.Choose(item::Carl);
        f.Press(1, 5);
        f.ClickLabel("cmdShiftU");
        QCOMPARE(f.board().carlRow, 0);
        QCOMPARE(f.board().carlCol, 0);
        // With Carl still chosen, a press puts him back; a count over every cell finds exactly one
        // Carl.
        f.Press(8, 8);
        int carls = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) carls += f.board().Code(r, c) == code::Carl;
        QCOMPARE(carls, 1);
    }

    // Whether a cell shows a grid line depends on its look: a framed tile shows none, an open cell
    // does.
    void gridStaysOnThroughAShift() {
        EditorRunFixture f;
        f.Choose(item::Box);
        f.Press(5, 5);
        const BoardView* view = f.window->boardView();
        // Asks the view whether the cell at row, col shows a grid line, given its current look and
        // grid setting.
        auto lined = [&](int row, int col) { return ShowsGridLine(view->CellLook(row, col), view->gridLines()); };
        f.ClickLabel("cmdGrid");
        QVERIFY(lined(1, 1));
        QVERIFY(!lined(5, 5));  // framed tiles show no grid line
        // After shifting down, the box moves from (5,5) to (6,5) and leaves (5,5) open and lined.
        // The empty row entering at the top is lined as well.
        f.ClickLabel("cmdShiftD");
        QVERIFY(lined(1, 1));  // the entering row too
        QVERIFY(lined(5, 5));
        // The box moved onto a lined cell: its frame shows, not the line.
        const QImage image = f.window->grab().toImage();
        const QRect box = BoardView::CellRect(6, 5);
        // It is compared against the cell the box left, whose same corner pixel is now white.
        QCOMPARE(image.pixelColor(box.bottomRight()), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(BoardView::CellRect(5, 5).bottomRight()), QColor(Qt::white));
        // Switching the grid must not mark the level changed, so the flag is captured before
        // switching off and compared after.
        const bool changed = f.board().levelChanged;
        f.ClickLabel("cmdGrid");
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) QVERIFY(!lined(r, c));
        QCOMPARE(f.board().levelChanged, changed);
    }

    // ModalScript hands the editor to the step once it runs modally. When the Help click returns,
    // the editor must be visible and the active modal widget again.
    void helpHidesTheEditorUntilTheHelpWindowCloses() {
        EditorRunFixture f;
        bool shownAgain = false, quitClicked = false;
        ModalScript script({[&](QWidget* w) {
            Click(w, "cmdHelp");
            shownAgain = w->isVisible() && QApplication::activeModalWidget() == w;
            // The editor's modal run goes on after the help window.
            QTimer::singleShot(30, w, [&quitClicked, w] {
                quitClicked = true;
                Click(w, "cmdQuit");
            });
        }});
        // exec returns Accepted once Quit closes an unchanged editor without asking anything.
        QCOMPARE(f.window->exec(), int(QDialog::Accepted));
        QVERIFY(quitClicked);
        QVERIFY(shownAgain);
        // Exactly one help page was asked for, and the editor was hidden at that moment.
        QCOMPARE(f.port.helpPages, std::vector<HelpPage>{HelpPage::LevelEditor});
        QCOMPARE(f.port.editorVisibleDuringHelp, std::vector<bool>{false});
    }

    // An unchanged editor closes on Quit without any message box.
    void quitAndTheFrameAskOnlyWithUnsavedChanges() {
        EditorRunFixture f;
        f.window->show();
        f.ClickButton("cmdQuit");
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.port.messageBoxes.empty());

        f.Open();
        f.window->show();
        // A press with the default Open Space still marks the level changed, so every later close
        // asks first.
        f.Press(1, 1);
        // Answers are used in order: No to Quit, No to the first frame close, and Yes to the last
        // close.
        f.port.messageAnswers = {Answer::No, Answer::No, Answer::Yes};
        f.ClickButton("cmdQuit");
        QVERIFY(f.window->isVisible());
        f.window->close();
        QVERIFY(f.window->isVisible());
        // Escape leaves the window open without asking. The Yes answer is still unused, as the
        // final close and the count of three boxes show.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QVERIFY(f.window->isVisible());
        f.window->close();
        QVERIFY(!f.window->isVisible());
        // Three boxes were shown: one for Quit and one for each of the two frame closes.
        QCOMPARE(f.port.messageBoxes.size(), std::size_t(3));
        QCOMPARE(f.port.messageBoxes[0].text, std::string(editor::kQuitQuestion));
        QCOMPARE(f.port.messageBoxes[0].title, std::string("Sortwhirl Editor"));
    }

    // Answering No to New keeps the board, the header, the changed flag and the selection.
    void newAnsweredNoThenYes() {
        EditorRunFixture f;
        f.Choose(item::Carl);
        f.Press(3, 3);
        // These are set directly in the shared header, to see whether New resets them.
        f.header.LevelTitle = "Kept";
        f.header.LevelNumber = 5;
        f.port.messageAnswers = {Answer::No};
        f.ClickButton("cmdNew");
        QCOMPARE(f.board().Code(3, 3), code::Carl);
        QCOMPARE(f.header.LevelNumber, 5);
        QVERIFY(f.board().levelChanged);
        QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  ") + Tip(item::Carl));

        // Yes clears the field, sets the header's number to 0 and its title to empty, clears the
        // changed flag, and brings back the default selection and the plain window title.
        f.port.messageAnswers = {Answer::Yes};
        f.ClickButton("cmdNew");
        QCOMPARE(f.port.messageBoxes.back().text, std::string(editor::kClearQuestion));
        QCOMPARE(f.board().Code(3, 3), code::Open);
        QCOMPARE(f.header.LevelNumber, 0);
        QCOMPARE(f.header.LevelTitle, std::string());
        QVERIFY(!f.board().levelChanged);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor"));
        QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  Open Space"));
    }

    // A field with no Carl is refused before any dialog opens: one message, and the title is
    // unchanged.
    void saveWithoutCarlTellsAndOpensNoDialog() {
        EditorRunFixture f;
        f.Choose(item::Wall);
        f.Press(15, 1);
        f.ClickButton("cmdSave");  // a dialog would block here
        QCOMPARE(f.port.messageBoxes.size(), std::size_t(1));
        QCOMPARE(f.port.messageBoxes[0].text, std::string(editor::kOneCarlMessage));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Sortwhirl Editor"));
    }

    // Every save is checked in the background: the status bar says so at
    // once, then gives the answer; a solution is kept beside the level.
    void aSaveShowsTheCheckInTheStatusBar() {
        EditorRunFixture f;
        f.DrawFloorCarlAndLetter();
        // The check label stays hidden until the first save.
        auto* check = f.window->findChild<FormsLabel*>(QStringLiteral("StatusCheck"));
        QVERIFY(check);
        QVERIFY(!check->isVisibleTo(f.window.get()));

        // Each save passes through the info dialog, which the script fills with the title Walk and
        // accepts. finished() fails the test if the dialog never came.
        auto save = [&] {
            ModalScript info({[](QWidget* w) {
                w->findChild<QLineEdit*>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Walk"));
                Click(w, "cmdOkay");
            }});
            f.ClickButton("cmdSave");
            QVERIFY(info.finished());
        };
        save();
        // The check label appears at once, and the status bar still shows the current selection.
        QVERIFY(check->isVisibleTo(f.window.get()));
        QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  Letters (to be collected)"));
        // While the field is as it was checked, F6 shows the solution.
        QTRY_COMPARE_WITH_TIMEOUT(check->text(), QStringLiteral("Solvable in 4 moves - F6 shows it"), 15000);
        // Layout inside the status bar: the counts end one pixel left of the bar's right edge, and
        // the check ends one pixel left of the counts.
        const QRect bar = f.window->findChild<FormsLabel*>(QStringLiteral("StatusBar"))->geometry();
        auto* counts = f.window->findChild<FormsLabel*>(QStringLiteral("StatusCounts"));
        QVERIFY(counts);
        // The counts show one letter, that Carl is placed, and (14,7), where the letter was laid
        // last.
        QCOMPARE(counts->text(), QStringLiteral("Letters: 1   Carl placed   Row 14, Col 7"));
        QVERIFY(bar.contains(check->geometry()));
        QVERIFY(bar.contains(counts->geometry()));
        QCOMPARE(counts->geometry().right(), bar.right() - 1);
        QCOMPARE(check->geometry().right(), counts->geometry().left() - 1);
        // The file holds the title, then four move characters for the four columns from Carl at 3
        // to the letter at 7, each line ending in CR LF.
        QFile solution(f.program.filePath(QStringLiteral("GamePack01/solutions/Duze0001.rec")));
        QVERIFY(solution.open(QIODevice::ReadOnly));
        QCOMPARE(solution.readAll(), QByteArray("Walk\r\neeee\r\n"));

        // A wall between Carl and the letter, two high: no way over it.
        f.Choose(item::Wall);
        f.Press(14, 5);
        f.Press(13, 5);
        f.port.messageAnswers = {Answer::Yes};  // replace the level file
        save();
        // Right after the save, the label shows the running text, not the answer from before.
        QCOMPARE(check->text(), QString::fromLatin1(editor::kCheckRunning));
        QTRY_COMPARE_WITH_TIMEOUT(check->text(), QStringLiteral("No solution: Carl cannot collect every letter"),
                                  15000);
        f.Choose(item::UpElevator);  // the longest selection: the answer stays readable over it
        Grab(*f.window, "editor-check");

        // New and Load replace the board: the answer about the old one goes.
        for (const char* command : {"cmdLoad", "cmdNew"}) {
            f.port.messageAnswers = {Answer::Yes};  // replace the level file
            // Each round saves again, answering Yes to replace the file, and waits for the answer
            // before the board is replaced.
            save();
            QTRY_COMPARE_WITH_TIMEOUT(check->text(), QStringLiteral("No solution: Carl cannot collect every letter"),
                                      15000);
            if (QByteArray(command) == "cmdNew") {
                f.port.messageAnswers = {Answer::Yes};  // clear the field
                f.ClickButton(command);
            } else {
                // The browse dialog picks the first file listed, if there is one, and loads it.
                ModalScript browse({[](QWidget* w) {
                    auto* files = w->findChild<QTreeWidget*>(QStringLiteral("LbxFiles"));
                    if (files && files->topLevelItemCount() > 0) files->setCurrentItem(files->topLevelItem(0));
                    Click(w, "cmdLoad");
                }});
                f.ClickButton(command);
                QVERIFY(browse.finished());
                QCOMPARE(f.board().Code(13, 5), code::Wall);  // the level saved
            }
            // After either command the check label is hidden again.
            QVERIFY2(!check->isVisibleTo(f.window.get()), command);
        }
    }

    // The keyboard alone: the cursor, a palette key and Space lay an item.
    void theCursorPlacesWithoutTheMouse() {
        EditorRunFixture f;
        EditorWindow& w = *f.window;
        QTest::keyClick(&w, Qt::Key_F5);  // no Carl: nothing to test-play
        QCOMPARE(f.port.messageBoxes.size(), std::size_t(1));
        QCOMPARE(f.port.messageBoxes[0].text, std::string(editor::kOneCarlMessage));
        // The cursor starts at (1,1), so two Rights and a Down bring it to row 2, column 3.
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) QTest::keyClick(&w, Qt::Key(key));
        // Key 4 chooses the fourth palette item, the box.
        QTest::keyClick(&w, Qt::Key_4);
        QCOMPARE(f.Status(), QStringLiteral(" Current Selection:  Movable, liftable Box."));
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(f.board().Code(2, 3), code::Box);
        // C chooses Carl, the cursor moves down to (3,3), and Return places him just as Space
        // does.
        QTest::keyClick(&w, Qt::Key_C);
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(f.board().Code(3, 3), code::Carl);
        auto* counts = w.findChild<FormsLabel*>(QStringLiteral("StatusCounts"));
        // There are no letters on the board, and the cell shown is the cursor's.
        QCOMPARE(counts->text(), QStringLiteral("No letters   Carl placed   Row 3, Col 3"));
        // Undo and redo from the keyboard.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.board().Code(3, 3), code::Open);
        // Ctrl+Shift+Z and Ctrl+Y each redo the step that Ctrl+Z took back.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.board().Code(3, 3), code::Carl);
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.board().Code(3, 3), code::Carl);
        // Ctrl and an arrow with nothing selected shift the whole field; G
        // switches the grid.
        QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier);
        // Ctrl+Down moves the whole field: Carl from (3,3) to (4,3), and the box from (2,3) to
        // (3,3).
        QCOMPARE(f.board().Code(4, 3), code::Carl);
        QCOMPARE(f.board().Code(3, 3), code::Box);
        QTest::keyClick(&w, Qt::Key_G);
        QVERIFY(w.editor().field().gridOn());
        // Space does not press a button: none takes the focus.
        for (auto* button : w.findChildren<QPushButton*>()) QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Region mode: a drag selects, and the copy is pasted at the cell under
    // the mouse.
    void aPastedRegionLandsWhereAsked() {
        // R enters region mode once a wall and a letter have been laid diagonally.
        EditorRunFixture f;
        f.Choose(item::Wall);
        f.Press(5, 2);
        f.Choose(item::Letter);
        f.Press(6, 3);
        QTest::keyClick(f.window.get(), Qt::Key_R);
        FieldOverlay* overlay = f.Overlay();
        QTest::mousePress(overlay, Qt::LeftButton, {}, BoardView::CellRect(5, 2).center());
        // The move event is built by hand so that it carries the held left button, from the wall's
        // cell to the letter's.
        QMouseEvent drag(QEvent::MouseMove, BoardView::CellRect(6, 3).center(),
                         overlay->mapToGlobal(BoardView::CellRect(6, 3).center()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(overlay, &drag);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, BoardView::CellRect(6, 3).center());
        QCOMPARE(f.board().Code(5, 2), code::Wall);  // the drag laid nothing
        // The selection spans from the press cell (5,2) to the release cell (6,3).
        QCOMPARE(f.window->editor().regions().selection(), (editor::CellRect{5, 2, 6, 3}));
        QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
        // A move with no button held only hovers, which marks the paste target.
        QMouseEvent hover(QEvent::MouseMove, BoardView::CellRect(10, 12).center(),
                          overlay->mapToGlobal(BoardView::CellRect(10, 12).center()), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(overlay, &hover);
        QTest::keyClick(f.window.get(), Qt::Key_V, Qt::ControlModifier);
        // The paste puts the copy's top-left at the hovered cell and keeps the offset, so the
        // letter lands one row and one column further, at (11,13).
        QCOMPARE(f.board().Code(10, 12), code::Wall);
        QCOMPARE(f.board().Code(11, 13), code::Letter);
        QCOMPARE(f.board().Code(5, 2), code::Wall);  // the original stays
        // Moved with Ctrl and an arrow, then undone in one step.
        QTest::keyClick(f.window.get(), Qt::Key_Left, Qt::ControlModifier);
        // Ctrl+Left moves the pasted region one column left, and a single Ctrl+Z then puts all of
        // it back.
        QCOMPARE(f.board().Code(10, 11), code::Wall);
        QCOMPARE(f.board().Code(10, 12), code::Open);
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.board().Code(10, 12), code::Wall);
        // Choosing an item leaves region mode: a press lays again.
        f.Choose(item::Box);
        f.Press(1, 1);
        QCOMPARE(f.board().Code(1, 1), code::Box);
    }

    // F5 plays the field in the game window; quitting it brings the editor
    // back with its field and history, and nothing of the play is kept.
    void testPlayReturnsToTheSameField() {
        // gamePort is declared before the fixture, so it outlives the editor window whose
        // test-play callback uses it.
        QtPort gamePort;
        EditorRunFixture f;
        int plays = 0;
        // The window is rebuilt with a test-play callback. The callback counts plays, expects an
        // empty title because the header was never set, and hands the level to RunTestPlay.
        f.window.reset();
        f.window = std::make_unique<EditorWindow>(
            EditorRun{f.settings, f.port, f.header, f.anchor, [&](TestPlayLevel level) {
                          ++plays;
                          QCOMPARE(level.level.title, std::string());
                          RunTestPlay(gamePort, f.settings, f.program.path(), std::move(level));
                      }});
        f.DrawFloorCarlAndLetter();
        // A copy of the board and the undo count, to compare with after the play.
        const Board before = f.board();
        const std::size_t steps = f.window->editor().UndoSteps();
        f.window->show();
        bool played = false;
        // The game window runs modally while the editor is hidden. The step waits for Carl at
        // column 3, moves him one cell right, then quits with Q.
        ModalScript game({[&](QWidget* w) {
            auto* gameWindow = qobject_cast<GameWindow*>(w);
            QVERIFY(gameWindow);
            QVERIFY(!f.window->isVisible());
            QTRY_COMPARE(gameWindow->board().carlCol, 3);
            auto* input = gameWindow->findChild<QLineEdit*>();
            QVERIFY(input);
            QTest::keyClick(input, Qt::Key_Right);
            QCOMPARE(gameWindow->board().carlCol, 4);
            played = true;
            QTest::keyClick(input, Qt::Key_Q);
        }});
        // F5 starts the test play. By the time the key press returns, the scripted game has run.
        QTest::keyClick(f.window.get(), Qt::Key_F5);
        QVERIFY(game.finished());
        QVERIFY(played);
        QCOMPARE(plays, 1);
        QVERIFY(f.window->isVisible());
        // The move made in the game leaves the editor's board and its undo history untouched.
        QVERIFY(f.board() == before);
        QCOMPARE(f.window->editor().UndoSteps(), steps);
        // No progress is stored from the play, and nothing is written into the level folder.
        QCOMPARE(f.store.Get("Zephlet", "LastCompleted"), std::string());
        QVERIFY(QDir(f.program.filePath(QStringLiteral("GamePack01"))).isEmpty());
    }

    // Lays a floor, then ten items along row 14 from column 3 to column 12, turns the grid on and
    // selects the fragile box. The picture is saved only when SORTWHIRL_GRAB_DIR is set.
    void grabTheWindow() {
        EditorRunFixture f;
        f.Choose(item::Wall);
        f.Press(15, 1);
        f.Press(15, 20, Qt::ShiftModifier);
        const int items[] = {item::FalseFloor, item::Box,          item::FragileBox, item::EmptyBox, item::Reel,
                             item::UpElevator, item::DownElevator, item::Bomb,       item::Carl,     item::Letter};
        int col = 3;
        for (int it : items) {
            f.Choose(it);
            f.Press(14, col++);
        }
        f.ClickLabel("cmdGrid");
        f.Choose(item::FragileBox);
        Grab(*f.window, "editor");
    }
};

// QTEST_MAIN builds the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
