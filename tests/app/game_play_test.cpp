// Playing in the game window: keys reach the session in the right order and
// the window shows what the session says, Carl's picture follows him through
// an animation, and the demonstration, recording and playback show their
// banner and indicators. Runs on small levels in a scratch program folder.
// Set SORTWHIRL_GRAB_DIR to a folder to have a game in play saved there.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "AppShell.h"
#include "ModalScript.h"
#include "board/BoardView.h"
#include "core/game/Demo.h"
#include "core/game/DemoMessages.h"
#include "core/game/GameSession.h"
#include "core/levels/LevelFileNames.h"
#include "core/levels/Scramble.h"
#include "core/levels/TextFile.h"
#include "core/levels_temp_folder.h"
#include "core/settings/Settings.h"
#include "game/GameWindow.h"
#include "game/KeyCodes.h"
#include "shell/QtPort.h"
#include "support/BoardLetters.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

using namespace sortwhirl;
using sortwhirl::testing::ModalScript;
using sortwhirl::testing::TempFolder;

namespace {

const Rgb kGround{255, 224, 192};

// The Qt port with a silent beep that is counted, and pauses that only
// redraw (unless real pauses are asked for) and then tell the test.
class TestPort : public QtPort {
public:
    void Beep() override { ++beeps; }
    void RedrawAndPause(double seconds) override {
        if (realPauses) QtPort::RedrawAndPause(seconds);
        else Redraw();
        if (onPause) onPause();
    }
    int beeps = 0;
    bool realPauses = false;
    std::function<void()> onPause;
};

// Counts the paint events a widget receives, and gathers what they paint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// A board from its lowest rows, bottom row last; rows above are open. The
// rows are written in the board letters ('.' open, '#' wall, '@' Carl, '$'
// a letter, tile codes otherwise).
std::string Tiles(const std::vector<std::string>& lowestRows) {
    std::string tiles(kCells, code::Open);
    const int firstRow = kRows - static_cast<int>(lowestRows.size());
    for (std::size_t r = 0; r < lowestRows.size(); ++r)
        for (std::size_t c = 0; c < lowestRows[r].size() && c < static_cast<std::size_t>(kCols); ++c) {
            const char ch = lowestRows[r][c];
            tiles[(firstRow + r) * kCols + c] = testing::CodeOfBoardLetter(ch);
        }
    return tiles;
}

std::vector<std::string> LevelLines(const std::string& tiles, const std::string& title = "Stairs",
                                    const std::string& author = "Ann", int skill = 1) {
    return {"QUARL:" + std::to_string(skill) + title,
            "n",
            std::string(kCells, ' '),
            tiles,
            "n",
            author,
            "",
            Scramble("n", true)};
}

// Carl on row 14 over a floor of walls, with two letters to his right.
const std::vector<std::string> kWalkRows = {".@.$.$", "####################"};

QLabel* Child(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (!label) qFatal("no label %s", name);
    return label;
}

// Answers the next message box with the given button.
ModalScript::Step AnswerWith(QMessageBox::StandardButton button) {
    return [button](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->button(button)) qFatal("expected a message box with that button");
        box->button(button)->click();
    };
}

}  // namespace

// A level with a bit of everything: letters up high, an elevator each way,
// a walled-in bomb, a box, a fragile and an empty box, a reel.
const std::vector<std::string> kEverythingLevel = {
    "....................", "..$.......#####.....", "..h.......#$..#.....", "..#####...#.j.#.....",
    "....$.....#####..$..", "...................i", "..........d.........", ".......e.##..f......",
    "...@.g..###..#....$.", "####################",
};

class GamePlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> program;
    std::unique_ptr<TempFolder> player;
    std::unique_ptr<MemorySettingsStore> store;
    std::unique_ptr<TestPort> port;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<GameWindow> window;

    std::filesystem::path GameFolder() const { return program->path() / "GamePack01"; }
    // The player's copy of the game folder, where the game writes.
    std::filesystem::path PlayersFolder() const {
        std::filesystem::create_directories(player->path() / "GamePack01");
        return player->path() / "GamePack01";
    }
    void WriteLevel(int number, const std::vector<std::string>& lines) {
        QVERIFY(
            WriteTextLinesAtomically(GameFolder() / LevelFileNameFor(kLevelPrefix, number, kLevelExtension), lines));
    }

    // Opens the game window as the start menu does and waits for its first level.
    void Open(bool demo = false) {
        settings->windowMode = WindowMode::Game;
        settings->LoadSettings();
        window = std::make_unique<GameWindow>(settings->run.background, QStringLiteral(SORTWHIRL_BIN_DIR));
        QSignalSpy started(window.get(), &GameWindow::started);
        window->Play(*port, *settings, demo);
        window->show();
        QVERIFY(started.count() == 1 || started.wait(5000));
    }
    QLineEdit* Input() const { return window->findChild<QLineEdit*>(QStringLiteral("txtInput")); }
    void Press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) { QTest::keyClick(Input(), key, held); }
    QString Text(const char* label) const { return Child(*window, label)->text(); }
    QPoint PlayerAt(int row, int col) const { return QPoint(Px(PlayerOffsetTwips(col)), Px(PlayerOffsetTwips(row))); }
    QPoint PlayerPos() const { return Child(*window, "player")->pos(); }
    // Saves the window (or another) as a picture when SORTWHIRL_GRAB_DIR names a folder.
    void Grab(const char* name, QWidget* other = nullptr) const {
        const QByteArray dir = qgetenv("SORTWHIRL_GRAB_DIR");
        if (!dir.isEmpty())
            (other ? other : window.get())
                ->grab()
                .save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    }
    // What the window shows in that rectangle: its backing store, as the
    // paints left it (not painted afresh).
    QImage Shown(const QRect& rect) const {
        return window->screen()
            ->grabWindow(window->winId(), rect.x(), rect.y(), rect.width(), rect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The same painted afresh from the board and the widgets as they are now.
    QImage Fresh(const QRect& rect) const { return window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32); }
    bool FacesWest() const {
        return Child(*window, "player")->pixmap().toImage() == Child(*window, "playerw")->pixmap().toImage();
    }

private slots:
    void init() {
        program = std::make_unique<TempFolder>();
        std::filesystem::create_directories(program->path() / "GamePack01");
        store = std::make_unique<MemorySettingsStore>();
        port = std::make_unique<TestPort>();
        player = std::make_unique<TempFolder>();
        settings = std::make_unique<Settings>(*store, *port, GameFolders{program->path(), player->path()});
    }
    void cleanup() {
        window.reset();
        settings.reset();
        port.reset();
        store.reset();
        program.reset();
        player.reset();
    }

    void arrowKeysMoveCarlAndTheLabelsFollow() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Level #1 by Ann:  Stairs"));
        QCOMPARE(Text("lblskill"), QStringLiteral("Skill: Intermediate"));
        QCOMPARE(Text("lblLetters"), QStringLiteral("2"));
        QCOMPARE(Text("lblmoves"), QStringLiteral("0"));
        QCOMPARE(PlayerPos(), PlayerAt(14, 2));
        QVERIFY(!FacesWest());

        Press(Qt::Key_Right);
        QCOMPARE(window->board().Code(14, 3), code::Carl);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        QCOMPARE(Text("lblmoves"), QStringLiteral("1"));
        Press(Qt::Key_Right);
        QCOMPARE(Text("lblLetters"), QStringLiteral("1"));
        QCOMPARE(Text("lblmoves"), QStringLiteral("2"));

        // A turn shows Carl's other picture and is not counted.
        Press(Qt::Key_Left);
        QVERIFY(FacesWest());
        QCOMPARE(PlayerPos(), PlayerAt(14, 4));
        QCOMPARE(Text("lblmoves"), QStringLiteral("2"));

        // "u" takes the turn back, then the walk that took a letter.
        Press(Qt::Key_U);
        QVERIFY(!FacesWest());
        Press(Qt::Key_U);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        QCOMPARE(Text("lblLetters"), QStringLiteral("2"));
        QCOMPARE(Text("lblmoves"), QStringLiteral("1"));
        QCOMPARE(port->beeps, 0);
    }

    void modifierKeysMakeNoDifference_data() {
        QTest::addColumn<int>("held");
        QTest::newRow("none") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void modifierKeysMakeNoDifference() {
        QFETCH(int, held);
        const auto mods = Qt::KeyboardModifiers(held);
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        Press(Qt::Key_C, mods);
        QVERIFY(Child(*window, "lblRecKeys")->isVisible());
        Press(Qt::Key_Right, mods);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        Press(Qt::Key_U, mods);
        QCOMPARE(PlayerPos(), PlayerAt(14, 2));
    }

    void quitStoresTheLevelAndCloses() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        WriteLevel(2, LevelLines(Tiles(kWalkRows), "Second"));
        Open();
        Press(Qt::Key_N);
        QCOMPARE(window->header().LevelNumber, 2);
        QCOMPARE(window->windowTitle(), QStringLiteral("Level #2 by Ann:  Second"));
        Press(Qt::Key_Q);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(settings->GetSettingValue(kSettingsSection, "LastCompleted"), std::string("2"));
        // Nothing more reaches the session once it has closed.
        Press(Qt::Key_P);
        QCOMPARE(window->header().LevelNumber, 2);
    }

    void escapeDoesNotCloseTheWindow() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        Press(Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void lOpensTheLevelChosenInTheBrowser() {
        for (int n : {1, 2, 3}) WriteLevel(n, LevelLines(Tiles(kWalkRows), "Level " + std::to_string(n)));
        Open();
        Press(Qt::Key_Right);
        ModalScript cancel({[](QWidget* browser) { testing::Click(browser, "cmdCancel"); }});
        Press(Qt::Key_L);
        QVERIFY(cancel.finished());
        QCOMPARE(window->header().LevelNumber, 1);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));

        ModalScript load({[](QWidget* browser) {
            if (browser->objectName() != QStringLiteral("frmVoziVode")) qFatal("the level browser did not open");
            auto* list = browser->findChild<QTreeWidget*>(QStringLiteral("LbxFiles"));
            const auto rows = list->findItems(QStringLiteral("0003"), Qt::MatchExactly, 0);
            if (rows.size() != 1) qFatal("level 3 is not listed once");
            list->setCurrentItem(rows.front());
            testing::Click(browser, "cmdLoad");
        }});
        Press(Qt::Key_L);
        QVERIFY(load.finished());
        QCOMPARE(window->header().LevelNumber, 3);
        QCOMPARE(window->windowTitle(), QStringLiteral("Level #3 by Ann:  Level 3"));
        QCOMPARE(PlayerPos(), PlayerAt(14, 2));
        QCOMPARE(Text("lblmoves"), QStringLiteral("0"));
    }

    // A click on a cell Carl can reach walks him there as the arrow keys
    // would; a cell out of reach beeps.
    void aClickOnTheBoardWalksCarl() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        const auto click = [this](int row, int col) {
            QTest::mouseClick(window->boardView(), Qt::LeftButton, Qt::NoModifier,
                              BoardView::CellRect(row, col).center());
        };
        click(14, 3);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        QCOMPARE(window->board().Code(14, 3), code::Carl);
        QCOMPARE(Text("lblmoves"), QStringLiteral("1"));
        // Over the letter, not through it: it stays.
        click(14, 5);
        QCOMPARE(PlayerPos(), PlayerAt(14, 5));
        QCOMPARE(Text("lblLetters"), QStringLiteral("2"));
        QCOMPARE(Text("lblmoves"), QStringLiteral("3"));
        QCOMPARE(port->beeps, 0);
        click(8, 10);
        QCOMPARE(port->beeps, 1);
        QCOMPARE(PlayerPos(), PlayerAt(14, 5));
        // Taken back key by key.
        Press(Qt::Key_U);
        Press(Qt::Key_U);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
    }

    // Finishing a level shows the moves against the shortest solution in the
    // side panel, and the level browser shows the best beside the title.
    void theBrowserShowsASolvedLevelsBest() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        WriteLevel(2, LevelLines(Tiles(kWalkRows), "Second"));
        std::filesystem::create_directories(GameFolder() / "solutions");
        QVERIFY(WriteTextLinesAtomically(GameFolder() / "solutions" / "Duze0001.rec", {"Stairs", "eeee"}));
        Open();
        QVERIFY(!Child(*window, "lblProgress")->isVisible());
        ModalScript congratulation({[](QWidget* message) { testing::Click(message, "cmdExit"); }});
        for (int i = 0; i < 4; ++i) Press(Qt::Key_Right);
        QVERIFY(congratulation.finished());
        QCOMPARE(window->header().LevelNumber, 2);
        QVERIFY(Child(*window, "lblProgress")->isVisible());
        QCOMPARE(Text("lblProgress"), QStringLiteral("Level 1: 4 moves\nShortest: 4"));
        Grab("game-progress");

        QString best, other, title;
        int titleWidth = 0, bestWidth = 0, listWidth = 0;
        QRect listRect;
        ModalScript browse({[&](QWidget* browser) {
            auto* list = browser->findChild<QTreeWidget*>(QStringLiteral("LbxFiles"));
            best = list->topLevelItem(0)->text(3);
            title = list->topLevelItem(0)->text(2);
            other = list->topLevelItem(1)->text(3);
            titleWidth = list->columnWidth(2);
            bestWidth = list->columnWidth(3);
            listWidth = list->viewport()->width() - list->columnWidth(0) - list->columnWidth(1);
            listRect = list->geometry();
            Grab("browser-progress", browser);
            testing::Click(browser, "cmdCancel");
        }});
        Press(Qt::Key_L);
        QVERIFY(browse.finished());
        QCOMPARE(best, QStringLiteral("4 / 4 \u2713"));
        QCOMPARE(title, QStringLiteral("Stairs"));
        QCOMPARE(other, QString());
        // The column takes its room from the title's; the list keeps its place.
        QVERIFY(bestWidth > 0);
        QCOMPARE(titleWidth + bestWidth, listWidth);
        QCOMPARE(listRect, TwipsRect(255, 300, 6075, 2985));
    }

    void recordingIndicatorFollowsC() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        QVERIFY(!Child(*window, "lblRecKeys")->isVisible());
        Press(Qt::Key_C);
        QVERIFY(Child(*window, "lblRecKeys")->isVisible());
        Press(Qt::Key_C);
        QVERIFY(!Child(*window, "lblRecKeys")->isVisible());
    }

    // A box or message over the window finds the side panel as the move left
    // it: the congratulation stands over "Letters: 0", the playback notice
    // over the playback indicator.
    void thePanelIsUpToDateUnderEveryMessage() {
        WriteLevel(1, LevelLines(Tiles({".@$", "####################"})));
        QVERIFY(WriteTextLinesAtomically(PlayersFolder() / "Duze0001.rec", {"Stairs", "e"}));
        Open();
        Press(Qt::Key_C);
        QVERIFY(Child(*window, "lblRecKeys")->isVisible());
        bool indicatorsShown = false;
        ModalScript notice({[&](QWidget* box) {
            indicatorsShown = Child(*window, "lblPB")->isVisible() && !Child(*window, "lblRecKeys")->isVisible();
            AnswerWith(QMessageBox::Ok)(box);
        }});
        Press(Qt::Key_K);
        QVERIFY(notice.finished());
        QVERIFY(indicatorsShown);

        QString letters, moves;
        ModalScript congratulation(
            {[&](QWidget* message) {
                 letters = Text("lblLetters");
                 moves = Text("lblmoves");
                 testing::Click(message, "cmdExit");
             },
             [](QWidget* box) { AnswerWith(QMessageBox::Ok)(box); }});  // no level 2: all levels completed
        Press(Qt::Key_Space);
        QVERIFY(congratulation.finished());
        QCOMPARE(letters, QStringLiteral("0"));
        QCOMPARE(moves, QStringLiteral("1"));
    }

    void playbackIndicatorWhilePlayingARecording() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        QVERIFY(WriteTextLinesAtomically(PlayersFolder() / "Duze0001.rec", {"Stairs", "ee"}));
        Open();
        Press(Qt::Key_C);  // a playback switches recording off
        ModalScript script({AnswerWith(QMessageBox::Ok)});
        Press(Qt::Key_K);
        QVERIFY(script.finished());
        QVERIFY(Child(*window, "lblPB")->isVisible());
        QVERIFY(!Child(*window, "lblRecKeys")->isVisible());
        Press(Qt::Key_Space);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        QVERIFY(Child(*window, "lblPB")->isVisible());
        Press(Qt::Key_Space);  // the last letter ends the playback
        QCOMPARE(PlayerPos(), PlayerAt(14, 4));
        QVERIFY(!Child(*window, "lblPB")->isVisible());
    }

    void theDemoShowsItsBannerAndClosesWhenLeft() {
        const std::string longMessage(81, 'm');
        auto lines = LevelLines(Tiles(kWalkRows), "Demo");
        for (const std::string& extra : {std::string("sese"), std::string("2"), std::string("Short"), longMessage})
            lines.push_back(extra);
        QVERIFY(WriteTextLinesAtomically(program->path() / kDemoLevelFileName, lines));
        Open(true);
        auto* banner = Child(*window, "lblDemo");
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QString::fromStdString(kDemoIntroduction));
        QCOMPARE(banner->geometry(), TwipsRect(600, 5640, 8520, 1320));
        QVERIFY(!Child(*window, "lblPB")->isVisible());
        Grab("game-demo");

        Press(Qt::Key_Space);
        QCOMPARE(banner->text(), QStringLiteral("Short"));
        Grab("game-demo-message");
        QVERIFY(banner->alignment() & Qt::AlignHCenter);
        Press(Qt::Key_Space);
        QCOMPARE(PlayerPos(), PlayerAt(14, 3));
        Press(Qt::Key_Space);
        QCOMPARE(banner->text(), QString::fromStdString(longMessage));
        QVERIFY(banner->alignment() & Qt::AlignLeft);

        // Any other key asks; No goes on, Yes closes the window.
        ModalScript no({AnswerWith(QMessageBox::No)});
        Press(Qt::Key_Left);
        QVERIFY(no.finished());
        QVERIFY(window->isVisible());
        QVERIFY(!FacesWest());
        ModalScript yes({AnswerWith(QMessageBox::Yes)});
        Press(Qt::Key_Left);
        QVERIFY(yes.finished());
        QVERIFY(!window->isVisible());
    }

    void theMenusDemoOpensTheGameWindowInDemoMode() {
        auto lines = LevelLines(Tiles(kWalkRows), "Demo");
        lines.insert(lines.end(), {"e", "0"});
        QVERIFY(WriteTextLinesAtomically(program->path() / kDemoLevelFileName, lines));
        AppShell app(*settings, *port, QString::fromStdString(program->path().string()));
        QString banner;
        bool bannerShown = false;
        ModalScript script({
            [](QWidget* menu) { testing::Click(menu, "cmdDemo"); },
            [&](QWidget* game) {
                auto* label = Child(*game, "lblDemo");
                bannerShown = QTest::qWaitFor([&] { return label->isVisible(); }, 5000);
                banner = label->text();
                testing::CloseByFrame(game);
            },
            [](QWidget* menu) { testing::Click(menu, "cmdQuit"); },
        });
        app.Run();
        QVERIFY(script.finished());
        QVERIFY(bannerShown);
        QCOMPARE(banner, QString::fromStdString(kDemoIntroduction));
    }

    // The demonstration that comes with the program, played in the window
    // one space bar at a time: a letter is lost on purpose ("You lose!") and
    // won back, and the window closes with its congratulation.
    void theProgramsDemoPlaysToItsEnd() {
        settings = std::make_unique<Settings>(*store, *port, GameFolders{SORTWHIRL_BIN_DIR, player->path()});
        if (!QFile::exists(QStringLiteral(SORTWHIRL_BIN_DIR "/Demo0001.lev"))) QSKIP("no demonstration level");
        Open(true);
        QVERIFY(window->isVisible());
        int presses = 0;
        QStringList shown;
        auto closeMessage = [&shown](QWidget* message) {
            if (message->objectName() != QStringLiteral("frmViveVeridud")) qFatal("expected the message window");
            shown << message->findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
            testing::Click(message, "cmdExit");
        };
        ModalScript messages({closeMessage, closeMessage});
        while (window->isVisible() && presses < 1000) {
            Press(Qt::Key_Space);
            if (++presses == 20) Grab("game-demo-playing");
        }
        QVERIFY(messages.finished());
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].startsWith(QStringLiteral("You lose!")));
        QVERIFY(!shown[1].startsWith(QStringLiteral("You lose!")));
        QVERIFY(!window->isVisible());
        // Every message was shown: the last one is in the banner.
        const auto& demo = window->session()->Script();
        QVERIFY(demo && !demo->messages.empty());
        QCOMPARE(Text("lblDemo"), ToQt(demo->messages.back()));
    }

    // Carl walks off a ledge on row 5 and falls to row 14: every row of the
    // fall is painted, with his picture over him, before its pause.
    void everyRowOfAFallIsPaintedWithCarlsPicture() {
        WriteLevel(1, LevelLines(Tiles({"@.", "#.", "..", "..", "..", "..", "..", "..", "....$", "##########"})));
        Open();
        QCOMPARE(window->board().carlRow, 6);
        PaintCounter boardPaints(window->boardView());
        struct Frame {
            int carlRow;
            QPoint picture;
            int boardPaints;
        };
        std::vector<Frame> frames;
        port->onPause = [&] { frames.push_back({window->board().carlRow, PlayerPos(), boardPaints.count}); };
        Press(Qt::Key_Right);
        QCOMPARE(window->board().Code(14, 2), code::Carl);
        QVERIFY2(frames.size() >= 8, "one pause per row of the fall");
        int lastPaints = 0, lastRow = 0;
        for (const Frame& f : frames) {
            QVERIFY2(f.boardPaints > lastPaints, "the board was painted before the pause");
            QVERIFY(f.carlRow >= lastRow);
            QCOMPARE(f.picture, PlayerAt(f.carlRow, 2));
            lastPaints = f.boardPaints;
            lastRow = f.carlRow;
        }
        QCOMPARE(frames.back().carlRow, 14);
    }

    // A walk step paints the two cells it changed, once, and nothing else
    // of the board.
    void aWalkStepPaintsOnlyTheCellsItChanged() {
        WriteLevel(1, LevelLines(Tiles(kWalkRows)));
        Open();
        QCoreApplication::processEvents();
        PaintCounter boardPaints(window->boardView());
        Press(Qt::Key_Right);
        QCoreApplication::processEvents();
        QCOMPARE(window->board().carlCol, 3);
        QCOMPARE(boardPaints.count, 1);
        const QRegion step = QRegion(BoardView::CellRect(14, 2)) + BoardView::CellRect(14, 3);
        QCOMPARE(boardPaints.painted, step);
    }

    // However little is painted, what the window shows after every key is
    // what a full paint would show: walks, a fall, a box picked up and
    // dropped, a reel rolled into an elevator, an undo and a restart.
    void theWindowShowsWhatAFullPaintWouldAfterEveryKey() {
        WriteLevel(1, LevelLines(Tiles(kEverythingLevel)));
        Open();
        QCoreApplication::processEvents();
        const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,  Qt::Key_Left,  Qt::Key_X,  Qt::Key_Right,
                                Qt::Key_X,     Qt::Key_U,     Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right,
                                Qt::Key_Right, Qt::Key_U,     Qt::Key_U,     Qt::Key_B};
        int n = 0;
        for (Qt::Key key : keys) {
            Press(key);
            QCoreApplication::processEvents();
            QVERIFY2(Shown(window->rect()) == Fresh(window->rect()), qPrintable(QStringLiteral("key %1").arg(++n)));
        }
    }

    // A bomb dropped on a letter: the loss message stands over the board as
    // the blast left it (bomb and letter gone), not as it was before.
    void theBoardUnderTheLossMessageShowsTheBlast() {
        WriteLevel(1, LevelLines(Tiles({".@j..$", "##$#################"})));
        Open();
        Press(Qt::Key_X);  // picks the bomb up
        QCOMPARE(window->board().Code(13, 2), code::Bomb);
        QCoreApplication::processEvents();
        const QRect cells[] = {BoardView::CellRect(13, 2), BoardView::CellRect(14, 3), BoardView::CellRect(15, 3)};
        std::vector<QImage> before, shown, fresh;
        for (const QRect& cell : cells) before.push_back(Shown(cell));
        ModalScript loss({[&](QWidget* message) {
            if (message->objectName() != QStringLiteral("frmViveVeridud")) qFatal("expected the message window");
            for (const QRect& cell : cells) {
                shown.push_back(Shown(cell));
                fresh.push_back(Fresh(cell));
            }
            testing::Click(message, "cmdExit");
        }});
        Press(Qt::Key_X);  // drops it on the letter
        QVERIFY(loss.finished());
        QCOMPARE(window->board().Code(15, 3), code::Open);
        QCOMPARE(int(shown.size()), 3);
        for (int i = 0; i < 3; ++i) QVERIFY2(shown[i] == fresh[i], qPrintable(QString::number(i)));
        QVERIFY(shown[0] != before[0]);  // the carried bomb
        QVERIFY(shown[2] != before[2]);  // the letter
    }

    // Keys that come in during a move's animation are handled after it, in
    // the order they came, and none is lost.
    void keysDuringAnAnimationWaitTheirTurn() {
        WriteLevel(1, LevelLines(Tiles({"@.", "#.", "..", "..", "....$", "##########"})));
        Open();
        port->realPauses = true;
        bool typed = false;
        std::vector<Facing> facingDuringFall;
        port->onPause = [&] {
            if (!typed) {
                typed = true;
                // Turn west, then walk west; both must wait for the fall.
                Press(Qt::Key_Left);
                Press(Qt::Key_Left);
            }
            facingDuringFall.push_back(window->session()->Play().facing);
        };
        Press(Qt::Key_Right);
        QVERIFY(typed);
        for (Facing f : facingDuringFall) QVERIFY(f == Facing::East);
        QCOMPARE(window->board().carlRow, 14);
        QCOMPARE(window->board().carlCol, 1);
        QVERIFY(FacesWest());
        QCOMPARE(PlayerPos(), PlayerAt(14, 1));
        QCOMPARE(Text("lblmoves"), QStringLiteral("2"));
    }

    // T, again and again, finishes the first level of the pack: the first T
    // searches on the worker thread, the others wait for it and then follow
    // the way it found.
    void tPressedEighteenTimesFinishesLevelOne() {
        for (const char* level : {"Duze0001.lev", "Duze0002.lev"})
            std::filesystem::copy_file(std::filesystem::path(SORTWHIRL_DATA_DIR) / "GamePack01" / level,
                                       GameFolder() / level);
        Open();
        QCOMPARE(window->header().LevelNumber, 1);
        int movesAtTheEnd = -1;
        // The search runs first: the congratulation may take as long as it.
        ModalScript congratulation({[&](QWidget* message) {
                                       movesAtTheEnd = Text("lblmoves").toInt();
                                       testing::Click(message, "cmdExit");
                                   }},
                                   20000);
        for (int i = 0; i < 18; ++i) Press(Qt::Key_T, i % 3 ? Qt::NoModifier : Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(window->header().LevelNumber, 2, 20000);
        QVERIFY(congratulation.finished());
        QCOMPARE(movesAtTheEnd, 18);
        QCOMPARE(Text("lblmoves"), QStringLiteral("0"));
        QVERIFY(!window->session()->Thinking());
        QVERIFY(!Child(*window, "lblTip")->isVisible());
    }

    // While a tip is searched the panel counts the positions explored, the
    // window goes on painting, other keys wait and Escape cancels the search.
    void escapeCancelsATipAndTheKeysThatWaitedRun() {
        // Many boxes and elevators to shift about, and the letter walled in
        // where no elevator can ever be put to ride to it (which the board
        // alone does not tell): the search goes on until it is stopped.
        WriteLevel(1, LevelLines(Tiles({"@d.d.d.d.d.d.d.d.d..", ".................###", "#hh..............#.$",
                                        "####################"})));
        Open();
        const QPoint start = PlayerPos();
        Press(Qt::Key_T);
        QVERIFY(window->session()->Thinking());
        QLabel* tip = Child(*window, "lblTip");
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("Thinking...\n0 positions"));
        PaintCounter paints(tip);
        QTRY_VERIFY_WITH_TIMEOUT(tip->text() != QStringLiteral("Thinking...\n0 positions"), 5000);
        QTRY_VERIFY(paints.count > 0);
        Grab("game-thinking");
        Press(Qt::Key_Down);  // waits: Carl goes nowhere, but it is in the queue
        Press(Qt::Key_U);
        QVERIFY(window->session()->Thinking());
        QCOMPARE(port->beeps, 0);
        Press(Qt::Key_Escape);
        QVERIFY(!window->session()->Thinking());
        QVERIFY(!tip->isVisible());
        QCOMPARE(PlayerPos(), start);
        QCOMPARE(port->beeps, 1);  // the U that waited found nothing to undo
        Press(Qt::Key_Left);       // the game goes on
        QVERIFY(FacesWest());
        // Closing the window in the middle of a search stops it.
        Press(Qt::Key_T);
        QVERIFY(window->session()->Thinking());
        window.reset();
    }

    // Carl's two pictures come from the program's pictures folder, scaled
    // without smoothing: every pixel shown is a colour of the drawing.
    void carlsPicturesAreTheProgramsOwnAndStayCrisp() {
        GameWindow game(kGround, QStringLiteral(SORTWHIRL_BIN_DIR));
        const QImage east = Child(game, "playere")->pixmap().toImage();
        const QImage west = Child(game, "playerw")->pixmap().toImage();
        QVERIFY(!east.isNull());
        QVERIFY(east != west);
        QCOMPARE(east.height(), Px(440));
        QSet<QRgb> drawn;
        const QImage source(QStringLiteral(SORTWHIRL_BIN_DIR "/pictures/carl-east.png"));
        QVERIFY(!source.isNull());
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) drawn.insert(source.pixel(x, y));
        const QImage shown = east.convertToFormat(source.format());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) QVERIFY(drawn.contains(shown.pixel(x, y)));
    }

    void keyCodesAreThoseOfAWindowsKeyboard() {
        const std::pair<int, int> table[] = {
            {Qt::Key_Left, 37},   {Qt::Key_Up, 38},    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
            {Qt::Key_X, 88},      {Qt::Key_K, 75},     {Qt::Key_A, 65},         {Qt::Key_Z, 90},
            {Qt::Key_Space, 32},  {Qt::Key_F9, 120},   {Qt::Key_F1, 112},       {Qt::Key_5, 53},
            {Qt::Key_Escape, 27}, {Qt::Key_Shift, 16}, {Qt::Key_Question, 191}, {Qt::Key_Slash, 191},
            {Qt::Key_unknown, 0},
        };
        for (auto [qt, code] : table) QCOMPARE(WindowsKeyCode(qt), code);

        // The keys the game tells apart. The pick-up/drop key is the code of
        // its character: the default "x" is 120, F9; a configured letter is
        // its letter key. X always picks up or drops.
        struct KeyCase {
            Qt::Key key;
            const char* pickDrop;
            GameKey expected;
        };
        const KeyCase keys[] = {
            {Qt::Key_Right, "x", GameKey::Right},   {Qt::Key_Left, "x", GameKey::Left},
            {Qt::Key_Up, "x", GameKey::Up},         {Qt::Key_Down, "x", GameKey::Down},
            {Qt::Key_X, "x", GameKey::PickDrop},    {Qt::Key_F9, "x", GameKey::PickDrop},
            {Qt::Key_X, "Z", GameKey::PickDrop},    {Qt::Key_Z, "Z", GameKey::PickDrop},
            {Qt::Key_F9, "Z", GameKey::Other},      {Qt::Key_Z, "x", GameKey::Other},
            {Qt::Key_Escape, "x", GameKey::Escape}, {Qt::Key_K, "x", GameKey::K},
            {Qt::Key_Space, "x", GameKey::Space},   {Qt::Key_A, "x", GameKey::Other},
            {Qt::Key_Return, "x", GameKey::Other},  {Qt::Key_Up, "&", GameKey::Up},
        };
        for (const KeyCase& k : keys) QVERIFY(GameKeyOf(WindowsKeyCode(k.key), k.pickDrop) == k.expected);

        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers held;
            QString text;
            std::optional<char> character;
        };
        const Case cases[] = {
            {Qt::Key_U, Qt::NoModifier, "u", 'u'},
            {Qt::Key_U, Qt::ShiftModifier, "U", 'U'},
            {Qt::Key_U, Qt::ControlModifier, QString(QChar(21)), 'u'},
            {Qt::Key_Question, Qt::ShiftModifier, "?", '?'},
            {Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
            {Qt::Key_Right, Qt::KeypadModifier, "6", std::nullopt},
            {Qt::Key_F9, Qt::NoModifier, "", std::nullopt},
            {Qt::Key_E, Qt::NoModifier, QString(QChar(0x00E9)), char(0xE9)},
            {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x4E2D)), std::nullopt},
        };
        for (const Case& c : cases) {
            QKeyEvent event(QEvent::KeyPress, c.key, c.held, c.text);
            QCOMPARE(KeyCharacter(event), c.character);
        }
    }

    // A level with a bit of everything, in play, for looking at.
    void grabAGameInPlay() {
        WriteLevel(1, LevelLines(Tiles(kEverythingLevel), "Everything", "Ann", 2));
        Open();
        Press(Qt::Key_C);
        Press(Qt::Key_Right);
        Grab("game-play");
        Press(Qt::Key_C);
        window->findChild<QWidget*>(QStringLiteral("lblPB"))->show();
        Grab("game-playback");
    }
};

QTEST_MAIN(GamePlayTest)
#include "game_play_test.moc"
