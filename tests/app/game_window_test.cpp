// The game window's layout and the board painter. Set SORTWHIRL_GRAB_DIR to
// a folder to have the menu and the game window saved there as pictures.

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "board/BoardView.h"
#include "editor/EditorWindow.h"
#include "game/GameWindow.h"
#include "shell/IntroWindow.h"
#include "shell/MessageWindow.h"
#include "shell/QtPort.h"
#include "widgets/Twips.h"

using namespace sortwhirl;

namespace {

// Ground colour handed to every GameWindow here; open cells and see-through tiles are expected to
// show exactly this colour in the grabbed image.
const Rgb kGround{255, 224, 192};

// Turns an Rgb into a QColor so that sampled pixels can be compared with it directly.
QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// Does nothing unless SORTWHIRL_GRAB_DIR is set, so ordinary test runs write no files; otherwise
// it saves the rendered widget as "<name>.png" in that folder.
void Grab(QWidget& window, const char* name) {
    const QByteArray dir = qgetenv("SORTWHIRL_GRAB_DIR");
    if (dir.isEmpty()) return;
    window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

// A level with a bit of everything, for looking at.
void LayShowcase(Board& board) {
    // Fills the whole bottom row with wall, so row 15 is solid across all kCols columns.
    for (int col = 1; col <= kCols; ++col) board.SetTile(15, col, item::Wall);
    // One of each item in row 14, from column 3 to column 12; the painter test samples these exact
    // cells.
    const std::pair<int, int> items[] = {{3, item::FalseFloor},   {4, item::Box},   {5, item::FragileBox},
                                         {6, item::EmptyBox},     {7, item::Reel},  {8, item::UpElevator},
                                         {9, item::DownElevator}, {10, item::Bomb}, {11, item::Carl},
                                         {12, item::Letter}};
    for (auto [col, it] : items) board.SetTile(14, col, it);
    // A letter whose under-code is an up-elevator, for checking that a tile standing in an
    // elevator keeps the elevator's ground.
    board.SetTile(13, 8, item::Letter);
    board.SetUnder(13, 8, code::UpElevator);
}

}  // namespace

class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh window must show an empty board in a 640x480 view, along with the side-panel labels
    // at their expected rectangles.
    void opensWithAnOpenBoardAndItsSidePanel() {
        GameWindow window(kGround, QString());
        QCOMPARE(window.objectName(), QStringLiteral("frmGlyphpost"));
        QCOMPARE(window.boardView()->geometry(), QRect(0, 0, 640, 480));
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kCols; ++col) QCOMPARE(window.board().Code(row, col), code::Open);
        // Labels with a null text have their geometry checked but not their content.
        struct {
            const char* name;
            QRect rect;
            const char* text;
        } labels[] = {
            {"lbllogo", TwipsRect(9885, 600, 1575, 675), "Sortwhirl"},
            {"lblskill", TwipsRect(9840, 2325, 1800, 375), "Skill:"},
            {"lblLetters", TwipsRect(10800, 2640, 840, 315), nullptr},
            {"lblmoves", TwipsRect(10800, 2955, 840, 315), nullptr},
            {"lblKeys", TwipsRect(10080, 3480, 495, 3135), nullptr},
            {"lblCommands", TwipsRect(10560, 3480, 975, 3135), nullptr},
        };
        for (const auto& l : labels) {
            auto* label = window.findChild<QLabel*>(QString::fromLatin1(l.name));
            QVERIFY2(label, l.name);
            QCOMPARE(label->geometry(), l.rect);
            if (l.text) QCOMPARE(label->text(), QString::fromLatin1(l.text));
        }
        // lblKeys and lblCommands are read as parallel columns: line i of one pairs with line i of
        // the other.
        const QStringList keys = window.findChild<QLabel*>(QStringLiteral("lblKeys"))->text().split('\n');
        const QStringList commands = window.findChild<QLabel*>(QStringLiteral("lblCommands"))->text().split('\n');
        QCOMPARE(keys.size(), 13);
        QCOMPARE(commands.size(), 13);
        // Puts "T =" and "Tip" on the same line; the check on the next line stops two missing
        // entries (both -1) from passing.
        QCOMPARE(keys.indexOf(QStringLiteral("T =")), commands.indexOf(QStringLiteral("Tip")));
        QVERIFY(keys.indexOf(QStringLiteral("T =")) >= 0);
        // isVisibleTo(&window) tests visibility relative to the window, so it works even though
        // the window is never shown.
        for (const char* hidden : {"lblRecKeys", "lblPB", "lblDemo", "lblTip", "playere", "playerw"})
            QVERIFY2(!window.findChild<QLabel*>(QString::fromLatin1(hidden))->isVisibleTo(&window), hidden);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecKeys"))->toolTip(),
                 QStringLiteral("Recording Keystrokes"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblPB"))->toolTip(),
                 QStringLiteral("Playback of Keystrokes"));
        // A zero-size TwipsRect is used only for its top-left corner, because only the position of
        // these labels is fixed here.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecKeys"))->pos(),
                 TwipsRect(10080, 6480, 0, 0).topLeft());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblPB"))->pos(), TwipsRect(10200, 6600, 0, 0).topLeft());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblDemo"))->geometry(), TwipsRect(600, 5640, 8520, 1320));
        QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("txtInput")));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("player")));
    }

    void painterDrawsGroundsGlyphsAndGrid() {
        GameWindow window(kGround, QString());
        Board& board = window.board();
        LayShowcase(board);
        window.boardView()->SetGridLines(true);
        // grab() renders the widget offscreen, so pixels can be sampled without showing it.
        const QImage image = window.grab().toImage();
        auto centre = [&](int row, int col) { return image.pixelColor(BoardView::CellRect(row, col).center()); };
        // Samples two pixels in from the top-left corner, clear of the one-pixel grid line, to
        // read the cell's ground instead of the middle of the cell.
        auto corner = [&](int row, int col) {
            return image.pixelColor(BoardView::CellRect(row, col).topLeft() + QPoint(2, 2));
        };
        QCOMPARE(centre(15, 1), QColor(Qt::black));           // wall
        QCOMPARE(centre(14, 3), QColor(128, 128, 128));       // false floor
        QCOMPARE(centre(14, 4), QColor(192, 64, 0));          // box, no glyph
        QCOMPARE(corner(14, 6), Colour(kGround));             // empty box: transparent ground
        QCOMPARE(corner(14, 8), QColor(64, 0, 0));            // up-elevator ground
        QCOMPARE(corner(13, 8), QColor(64, 0, 0));            // letter inside an elevator
        QCOMPARE(corner(14, 12), Colour(kGround));            // letter on the background
        QCOMPARE(centre(5, 5), Colour(kGround));              // open space
        // With grid lines on, the board's very first pixel lies on the grid line of cell (1,1).
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));  // grid line of r01c01
        // A glyph is drawn: the letter's envelope puts red into its cell.
        bool red = false;
        // Scans the letter's cell until it finds a pure red pixel, since no single fixed pixel of
        // the glyph is known.
        const QRect letter = BoardView::CellRect(14, 12);
        for (int y = letter.top(); y <= letter.bottom() && !red; ++y)
            for (int x = letter.left(); x <= letter.right() && !red; ++x)
                red = image.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY(red);
        // The bump frame: light outer edge on a box.
        QCOMPARE(image.pixelColor(BoardView::CellRect(14, 4).topLeft() + QPoint(5, 0)), QColor(Qt::white));
    }

    void cellsTileTheBoardWithoutGaps() {
        QCOMPARE(BoardView::CellRect(1, 1), QRect(0, 0, 32, 32));
        // Cells are 32 pixels square from the origin: column 20 starts at 19*32=608 and row 15 at
        // 14*32=448, so the board ends at 640x480.
        QCOMPARE(BoardView::CellRect(15, 20), QRect(608, 448, 32, 32));
        QCOMPARE(BoardView::CellRect(9, 10).left(), BoardView::CellRect(9, 9).right() + 1);
        // Every pixel across a row and down a column of the board belongs to
        // the cell whose rectangle holds it, and a click beyond the board to none.
        std::vector<QPoint> points;
        // A horizontal sweep at y=300 (row 10) from x=-1 to x=640; both end points lie outside the
        // board.
        for (int x = -1; x <= BoardView::CellRect(1, kCols).right() + 1; ++x) points.emplace_back(x, 300);
        for (int y = -1; y <= BoardView::CellRect(kRows, 1).bottom() + 1; ++y) points.emplace_back(333, y);
        for (const QPoint& p : points) {
            // holder stays empty when no cell contains the point, and CellAt must then return
            // nullopt as well.
            std::optional<std::pair<int, int>> holder;
            for (int row = 1; row <= kRows; ++row)
                for (int col = 1; col <= kCols; ++col)
                    if (BoardView::CellRect(row, col).contains(p)) holder = std::make_pair(row, col);
            QVERIFY2(BoardView::CellAt(p) == holder, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void editorWindowShowsItsBoard() {
        MemorySettingsStore store;
        QtPort port;
        // Settings use an in-memory store, so building the editor reads no real saved settings.
        Settings settings(store, port, GameFolders{SORTWHIRL_BIN_DIR, {}});
        LevelHeader header;
        editor::PlacementAnchor anchor;
        EditorWindow window({settings, port, header, anchor});
        QCOMPARE(window.objectName(), QStringLiteral("frmDevuVuvori"));
        QCOMPARE(window.boardView()->geometry(), QRect(0, 0, 640, 480));
    }

    // Makes no assertions; all it does is feed Grab, which writes pictures only when the
    // environment variable is set.
    void grabWindows() {
        IntroWindow menu(1, QStringLiteral(SORTWHIRL_BIN_DIR));
        Grab(menu, "menu1");
        IntroWindow menu2(2, QStringLiteral(SORTWHIRL_BIN_DIR));
        Grab(menu2, "menu2");
        IntroWindow menu3(3, QStringLiteral(SORTWHIRL_BIN_DIR));
        Grab(menu3, "menu3");
        GameWindow game(kGround, QStringLiteral(SORTWHIRL_BIN_DIR));
        LayShowcase(game.board());
        // Places the player image before grabbing, so the picture shows the player on the board.
        game.PlacePlayerImage();
        Grab(game, "game");
        // Shows the indicators that are hidden by default, for a second picture of the same board.
        for (const char* shown : {"lblRecKeys", "lblPB", "lblDemo"})
            game.findChild<QWidget*>(QString::fromLatin1(shown))->show();
        Grab(game, "game-indicators");
        MessageWindow message("DYou lose! One of your letters just got blown up.", nullptr);
        Grab(message, "message");
    }
};

// Provides main(), which builds the Qt application the widgets need and runs every private slot as
// a test.
QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
