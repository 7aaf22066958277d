// The help window: the page it opens on, its pages, "Return", the caret in
// the command list, its texts and the example cells of the "Objects" page.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "app/ModalScript.h"
#include "board/BoardView.h"
#include "core/board/Board.h"
#include "help/HelpWindow.h"
#include "shell/QtPort.h"
#include "widgets/Wingdings.h"

using namespace sortwhirl;
using sortwhirl::testing::ModalScript;

namespace {

// Looks the edit up by object name anywhere under the window; a missing one stops the whole test
// program with qFatal, so callers can use the pointer without checking it.
QPlainTextEdit* Text(const HelpWindow& window, const char* name) {
    auto* text = window.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    if (!text) qFatal("no text %s", name);
    return text;
}

// Splits on '\n' only, so a text ending in a newline gives an empty last entry, and the indices
// used below count from the first line.
QStringList Lines(const QPlainTextEdit* text) { return text->toPlainText().split(QLatin1Char('\n')); }

// The cell (1, 1) of a board holding `item`, as the game window shows it.
QImage BoardCell(int item) {
    // The board holds only this one item, at (1, 1), so the grabbed cell shows nothing but that
    // item over the board's own drawing.
    Board board;
    board.SetTile(1, 1, item);
    // The parent is filled with the game's background colour, so whatever the view leaves
    // unpainted in the cell comes out as it would behind the board.
    QWidget window;
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(kBackground.r, kBackground.g, kBackground.b));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    BoardView view(board, &window);
    // Sizing the parent to the view keeps the whole cell rectangle inside the widget being
    // grabbed.
    window.resize(view.size());
    // Only the cell's rectangle is grabbed, and it is converted to RGB32 like the help window's
    // grab, so the two images compare by their pixels and not by their formats.
    return window.grab(BoardView::CellRect(1, 1)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Each slot builds its own HelpWindow, so no state passes from one test to the next.
class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheCallersPage() {
        struct Case {
            HelpPage page;
            int index;
            const char* title;
        };
        // HelpPage is what a caller asks for and HelpWindow::Rules or LevelEditor is the tab
        // index; each case checks that the request lands on that tab and that the tab carries the
        // expected title.
        const Case cases[] = {{HelpPage::Rules, HelpWindow::Rules, "Rules"},
                              {HelpPage::LevelEditor, HelpWindow::LevelEditor, "Level Editor"}};
        for (const Case& c : cases) {
            HelpWindow window(c.page);
            QCOMPARE(window.pages()->currentIndex(), c.index);
            QCOMPARE(window.pages()->tabText(c.index), QString::fromLatin1(c.title));
        }
    }

    // ShowHelp is modal, so the checks happen inside a ModalScript step that runs once the window
    // is up; the step records the name and the current tab and then leaves through "Return".
    void theQtPortOpensItModallyOnTheRequestedPage() {
        QtPort port;
        // The same port opens the window twice, once for each page, so both requests are seen
        // through one port.
        for (HelpPage page : {HelpPage::LevelEditor, HelpPage::Rules}) {
            QString shown, name;
            ModalScript script({[&](QWidget* w) {
                name = w->objectName();
                auto* pages = w->findChild<QTabWidget*>(QStringLiteral("MultiPage1"));
                shown = pages->tabText(pages->currentIndex());
                // Picking the "Return" tab is what closes the window and lets ShowHelp come back.
                pages->setCurrentIndex(HelpWindow::Return);
            }});
            port.ShowHelp(page);  // returns only once "Return" has closed it
            QVERIFY(script.finished());
            QCOMPARE(name, QStringLiteral("frmVazaZive"));
            QCOMPARE(shown, page == HelpPage::Rules ? QStringLiteral("Rules") : QStringLiteral("Level Editor"));
        }
    }

    void pagesInOrderUnderTheTitleBand() {
        HelpWindow window(HelpPage::Rules);
        QCOMPARE(window.objectName(), QStringLiteral("frmVazaZive"));
        QCOMPARE(window.pages()->objectName(), QStringLiteral("MultiPage1"));
        // Six tabs at indices 0 to 5; "Return" is the last one and acts as a way out rather than a
        // page.
        const QStringList titles = {"Rules", "Commands", "Objects", "Disclaimer", "Level Editor", "Return"};
        QCOMPARE(window.pages()->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i) QCOMPARE(window.pages()->tabText(i), titles[i]);
        // The Commands tab's widget is the text edit itself, and Text() below finds it by this
        // name.
        QCOMPARE(window.pages()->widget(HelpWindow::Commands)->objectName(), QStringLiteral("txtcommands"));

        for (const char* name : {"Label2", "Label6", "lblGame", "Label3", "Label5", "Label7"})
            QVERIFY2(window.findChild<QLabel*>(QString::fromLatin1(name)), name);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblGame"))->text(), QStringLiteral("Sortwhirl"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("Version 1.01"));
        // Both side labels of the band show the same glyph, the one WingdingsGlyph gives for this
        // code.
        for (const char* side : {"Label3", "Label5"})
            QCOMPARE(window.findChild<QLabel*>(QString::fromLatin1(side))->text(), WingdingsGlyph(0xAF));
        // The band sits above the pages.
        const QRect band = window.findChild<QLabel*>(QStringLiteral("Label2"))->geometry();
        // QRect::bottom is top + height - 1, so the strict comparison means the band and the tab
        // widget share no row.
        QVERIFY(band.bottom() < window.pages()->geometry().top());
        // The tab widget lies wholly inside the window, so no page is cut off at the edges.
        QVERIFY(window.rect().contains(window.pages()->geometry()));
    }

    // Choosing Objects leaves the window open; choosing Return hides it straight away. Visibility
    // is checked with no event processing in between, so the hiding has to happen during the tab
    // change itself.
    void returnClosesAtOnce() {
        HelpWindow window(HelpPage::Rules);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pages()->setCurrentIndex(HelpWindow::Objects);
        QVERIFY(window.isVisible());
        window.pages()->setCurrentIndex(HelpWindow::Return);
        QVERIFY(!window.isVisible());
    }

    void commandsTakeTheFocusWithTheCaretAtTheStart() {
        HelpWindow window(HelpPage::Rules);
        window.show();
        window.activateWindow();
        // Focus can only be checked once the window is active, so the test waits for activation
        // before selecting the page.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPlainTextEdit* commands = Text(window, "txtcommands");
        // Coming back to the page after selecting text in it starts afresh.
        for (int round = 0; round < 2; ++round) {
            window.pages()->setCurrentIndex(HelpWindow::Commands);
            QVERIFY(commands->hasFocus());
            QCOMPARE(commands->textCursor().position(), 0);
            QVERIFY(!commands->textCursor().hasSelection());
            commands->selectAll();
            window.pages()->setCurrentIndex(HelpWindow::Objects);
        }
        // The caret can be moved by the keyboard, the text not changed.
        window.pages()->setCurrentIndex(HelpWindow::Commands);
        const QString before = commands->toPlainText();
        // Down moves the caret off position 0; typing "zz" would change the text if the edit took
        // input, so equal text afterwards shows that it is read-only.
        QTest::keyClick(commands, Qt::Key_Down);
        QTest::keyClicks(commands, "zz");
        QVERIFY(commands->textCursor().position() > 0);
        QCOMPARE(commands->toPlainText(), before);
    }

    void commandLinesKeepTheirIndents() {
        HelpWindow window(HelpPage::Rules);
        const QStringList lines = Lines(Text(window, "txtcommands"));
        QCOMPARE(lines[0], QStringLiteral("The following is a short description of the various keyboard commands:"));
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(lines[1], QString(lines[1].size(), QLatin1Char('-')));
        QCOMPARE(lines[2], QStringLiteral("   X = pickup or drop an object"));
        QVERIFY(lines[3].startsWith(QStringLiteral("   Click = Carl walks to the cell you click")));
        // indexOf gives -1 when the line is missing, so the check c > 0 fails on a missing line as
        // well as on one found at the very top.
        const int c = lines.indexOf(QStringLiteral(
            "   C = record keystrokes for later playback.  The keystrokes will only be saved to a file if and when"));
        QVERIFY(c > 0);
        QCOMPARE(lines[c + 1], QStringLiteral("          the level is successfully completed. The command provides the "
                                              "ability to share solutions to a"));
        QCOMPARE(lines[c + 2], QStringLiteral("          level by sharing the *.rec file created by this command."));
        QCOMPARE(lines[c + 3], QStringLiteral("   K = playback previously saved keystrokes for the current level. "
                                              "Each time you hit the space bar,"));
        QCOMPARE(lines[c + 4], QStringLiteral("         one more key-stroke will be played."));
        // K also offers a solution that is not the player's own.
        QCOMPARE(lines[c + 5], QStringLiteral("         Without a recording of your own, K offers the level's solution "
                                              "(one that comes with the game or that your level editor found) if it "
                                              "still solves the level."));
        // Line c + 6 is not checked; c + 7 is the "?" command line.
        QVERIFY(lines[c + 7].startsWith(QStringLiteral("   ? = ")));
        QCOMPARE(lines[c + 8], QStringLiteral("   T = tip: make the next move on the shortest way to finish the level "
                                              "from where you are (Escape stops the search)"));
        QCOMPARE(lines.last(), QStringLiteral("   Q = quit the game"));
        // One line per command, from X to Q, and the mouse's.
        QCOMPARE(lines.size(), 2 + 15 + 4);
    }

    void rulesAndEditorTexts() {
        HelpWindow window(HelpPage::Rules);
        const QStringList rules = Lines(Text(window, "txtrules"));
        QCOMPARE(rules[0], QStringLiteral("Rules of the Game:"));
        // 18 dashes, which is the length of "Rules of the Game:" (5 + 1 + 2 + 1 + 3 + 1 + 5).
        QCOMPARE(rules[1], QString(18, QLatin1Char('-')));
        // The start and the end are checked on the same last line, so the closing paragraph has to
        // be one unbroken line.
        QVERIFY(rules.last().startsWith(QStringLiteral(
            "You can move about using the left and right arrow keys.  Use the up-arrow to jump up on objects and "
            "the \"x\" key")));
        QVERIFY(rules.last().endsWith(QStringLiteral(
            "Click on the \"Objects\" tab above to learn about the different objects on the playing field; how "
            "they do (or don't) move and how you can use them to your advantage.")));

        const QStringList editor = Lines(Text(window, "txteditor"));
        // The three paragraphs with an empty line between them come first,
        // then where levels go, the check and the editor's keys.
        QVERIFY(editor.size() > 5);
        QCOMPARE(editor[5], QString());
        const QString more = QStringList(editor.mid(6)).join(QLatin1Char('\n'));
        for (const char* said : {"Where your levels go:",
                                 "~/.local/share/sortwhirl/",
                                 "The check:",
                                 "Solvable in",
                                 "solutions/Duze0062.rec",
                                 "Keys:",
                                 "Arrow keys",
                                 "Space or Enter",
                                 "1 to 9 and 0",
                                 "C: Carl",
                                 "L: a letter",
                                 "Ctrl+Z",
                                 "Ctrl+Y or Ctrl+Shift+Z",
                                 "R: region mode",
                                 "Ctrl+C",
                                 "Ctrl+X",
                                 "Delete",
                                 "Ctrl+V",
                                 "Ctrl+arrow keys",
                                 "G: the grid",
                                 "F5: test-play",
                                 "F6:"})
            QVERIFY2(more.contains(QString::fromUtf8(said)), said);
        QVERIFY(editor[0].startsWith(QStringLiteral(
            "You can create your own levels using Sortwhirl Level Editor.  The level editor is fairly")));
        QCOMPARE(editor[2], QStringLiteral("To quickly fill an area with an item, simply click on the top-left "
                                           "corner of the area and then click on the bottom-right of the area "
                                           "while holding down the shift key."));
        QVERIFY(editor[4].endsWith(QStringLiteral(
            "level number.  A file will be created according to the level number assigned: e.g. Duze0026.lev")));
        // The disclaimer is only required to be non-empty; its wording is not checked.
        QVERIFY(!Text(window, "txtdisclaimer")->toPlainText().isEmpty());
        for (const char* name : {"txtrules", "txtcommands", "txtdisclaimer", "txteditor"})
            QVERIFY2(Text(window, name)->isReadOnly(), name);
    }

    void objectsAreDrawnAsOnTheBoard() {
        HelpWindow window(HelpPage::Rules);
        // The Objects page is made current before the window is shown, so the cells grabbed below
        // belong to the page that is on screen and laid out.
        window.pages()->setCurrentIndex(HelpWindow::Objects);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        struct Case {
            int item;
            const char* text;
        };
        const Case cases[] = {
            {item::Wall, "Floor or wall"},
            {item::FalseFloor, "Weak floor that breaks when crossed."},
            {item::Box, "Movable, liftable box."},
            {item::FragileBox, "Fragile box.  Breaks when dropped a distance."},
            {item::EmptyBox, "Empty box. Movable and can pass through it."},
            {item::DownElevator, "Up (or down) Elevators that can be used by either you or a rolling reel."},
            {item::UpElevator, nullptr},  // beside the down-elevator, sharing its text
            {item::Reel, "Reels  can not be lifted, but when pushed they roll along until they hit something."},
            {item::Bomb, "Liftable Bomb. When dropped (or falls) it explodes destroying whatever it lands on."},
            {item::Letter,
             "Collect all letters by walking into them from the left or right. You can also "
             "climb up on them."},
        };
        QWidget* previous = nullptr;
        for (const Case& c : cases) {
            // The cell is named "Item" plus the item number padded to two digits, e.g. an item
            // value of 7 gives "Item07"; its label is the same name with "lbl" in front.
            const QString name = QStringLiteral("Item%1").arg(c.item, 2, 10, QLatin1Char('0'));
            QWidget* cell = window.findChild<QWidget*>(name);
            QVERIFY2(cell, qPrintable(name));
            // Each example cell must match, pixel for pixel, the cell the board view draws for the
            // same item.
            QCOMPARE(cell->grab().toImage().convertToFormat(QImage::Format_RGB32), BoardCell(c.item));
            // An entry with text starts a new row: its label sits right of the cell and the row
            // sits below the one before. An entry without text shares the previous cell's row,
            // further right. The up-elevator relies on previous already being set by the entry
            // before it.
            if (c.text) {
                auto* text = window.findChild<QLabel*>(QStringLiteral("lbl") + name);
                QVERIFY2(text, qPrintable(name));
                // startsWith lets the label carry more text after the part checked.
                QVERIFY2(text->text().startsWith(QString::fromLatin1(c.text)), qPrintable(text->text()));
                QVERIFY(text->geometry().left() > cell->geometry().right());
                // The first entry has no previous cell to compare with.
                if (previous) QVERIFY(cell->geometry().top() > previous->geometry().top());  // top to bottom
            } else {
                QCOMPARE(cell->geometry().top(), previous->geometry().top());  // same row
                QVERIFY(cell->geometry().left() > previous->geometry().left());
            }
            previous = cell;
        }
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
