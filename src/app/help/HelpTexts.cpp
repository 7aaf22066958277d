/*
 * Builds the texts of the help window's pages and the rows of its Objects page. Each text function
 * assembles a fresh QString per call from literal paragraphs, joining them with newlines and
 * underlining headings with dashes; an empty QString in a list becomes a blank line. The Objects
 * rows come from the tile table: tiles with a help place are ordered by it, and a tile without its
 * own description is folded into the row before it. The rows are built on the first call to
 * ObjectHelps and kept for the rest of the run, so the span it returns stays valid.
 */
#include "help/HelpTexts.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/board/Tiles.h"

namespace sortwhirl {

namespace {

// A heading over a line of dashes as long as the heading.
QString Heading(const char* title) {
    // The title's bytes are read as Latin-1, one character per byte, so the dash count below
    // matches the characters shown.
    const QString heading = QString::fromLatin1(title);
    // As many dashes as characters: "Disclaimer:" has 11, so 11 dashes follow on the next line. No
    // newline ends the result; Lines adds the separators.
    return heading + QLatin1Char('\n') + QString(heading.size(), QLatin1Char('-'));
}

// Newlines go only between entries, so the text never ends with one; an empty QString entry yields
// an empty line, and an empty list yields an empty string.
QString Lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// The rows of the Objects page from the tile table: the tiles it shows in
// the order of their places there, a tile without a text of its own beside
// the tile placed before it.
std::vector<ObjectHelp> ObjectRows() {
    // Pointers into kTiles itself, used only while the rows are built; the rows keep item numbers
    // and text pointers, not these pointers.
    std::vector<const TileInfo*> shown;
    // A help place of 0 keeps a tile off the Objects page altogether.
    for (const TileInfo& t : kTiles)
        if (t.helpPlace != 0) shown.push_back(&t);
    // Ascending help place sets the page order, whatever a tile's position in the table; the
    // places need not be consecutive, only their order counts.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->helpPlace < b->helpPlace; });
    std::vector<ObjectHelp> rows;
    for (const TileInfo* t : shown) {
        // A tile without a text joins the row before it as one more example cell and shares that
        // row's description: places 7 with a text and 8 without give one row of two cells. When no
        // row exists yet, such a tile starts its own row with an empty text. Either way every row
        // holds at least one item, which ObjectsPage reads as items[0].
        if (t->help == nullptr && !rows.empty()) rows.back().items.push_back(t->item);
        else rows.push_back({{t->item}, t->help != nullptr ? t->help : ""});
    }
    return rows;
}

}  // namespace

// A heading, a blank line, then two paragraphs separated by a blank line; each paragraph is one
// long line that the Rules page wraps to its width.
QString RulesText() {
    return Lines({
        Heading("Rules of the Game:"),
        QString(),
        QStringLiteral(
            "The object of the game is to gather up all the letters that have been scattered about the "
            "building. The playing surface is vertical, with gravity pulling everything down. Carl, the postal "
            "employee, moves left and right, picks up objects and drops them on top of each other, pushes "
            "reels and travels in elevators; the elevators themselves can be picked up and dropped as well. "
            "One of the letters holds a secret message, which is revealed once all the letters have been "
            "collected."),
        QString(),
        QStringLiteral(
            "You can move about using the left and right arrow keys.  Use the up-arrow to jump up on objects "
            "and the \"x\" key to pick-up an object you are standing beside, or drop an object which you are "
            "carrying. Click on the \"Objects\" tab above to learn about the different objects on the playing "
            "field; how they do (or don't) move and how you can use them to your advantage."),
    });
}

// The Commands page is shown without wrapping, so the breaks and indents here are the layout the
// player sees: three blanks before each key, and continuation lines indented by ten or nine blanks
// so they sit under the text of the command they continue.
QString CommandsText() {
    const QString three(3, QLatin1Char(' ')), nine(9, QLatin1Char(' ')), ten(10, QLatin1Char(' '));
    return Lines({
        Heading("The following is a short description of the various keyboard commands:"),
        three + QStringLiteral("X = pickup or drop an object"),
        three + QStringLiteral("Click = Carl walks to the cell you click, if he can get there without moving "
                               "anything (not in playback or the demo)"),
        three + QStringLiteral("U = undo the last move"),
        three + QStringLiteral("B = restart the current level"),
        three + QStringLiteral("N = next level"),
        three + QStringLiteral("P = previous level"),
        three + QStringLiteral("L = load a particular level"),
        three + QStringLiteral("S = save the current level (separate saves can be done for each level)"),
        three + QStringLiteral("R = restore the current level"),
        three + QStringLiteral("C = record keystrokes for later playback.  The keystrokes will only be saved "
                               "to a file if and when"),
        ten + QStringLiteral("the level is successfully completed. The command provides the ability to share "
                             "solutions to a"),
        ten + QStringLiteral("level by sharing the *.rec file created by this command."),
        three + QStringLiteral("K = playback previously saved keystrokes for the current level. Each time you "
                               "hit the space bar,"),
        nine + QStringLiteral("one more key-stroke will be played."),
        nine + QStringLiteral("Without a recording of your own, K offers the level's solution (one that comes "
                              "with the game or that your level editor found) if it still solves the level."),
        three + QStringLiteral("H = Reveals a hint for the current level (if the author of the level supplied "
                               "one!)"),
        three + QStringLiteral("? = bring up this help screen"),
        three + QStringLiteral("T = tip: make the next move on the shortest way to finish the level from where "
                               "you are (Escape stops the search)"),
        three + QStringLiteral("Q = quit the game"),
    });
}

// Same shape as the Rules text: a heading, a blank line, a paragraph, a blank line, a paragraph.
QString DisclaimerText() {
    return Lines({
        Heading("Disclaimer:"),
        QString(),
        QStringLiteral(
            "Sortwhirl is provided \"as is\", without warranty of any kind, express or implied, including but "
            "not limited to the warranties of merchantability, fitness for a particular purpose and "
            "non-infringement."),
        QString(),
        QStringLiteral(
            "In no event shall the author be liable for any claim, damages or other liability, whether arising "
            "from playing the game, from using its level editor or from the level, saved-game and recording "
            "files they write. You use this program entirely at your own risk."),
    });
}

// Opens straight on a paragraph with no heading; the later sections each carry one. The Keys
// section is a nested Lines call, which joins its entries with single newlines. Its key lines
// therefore follow one another and the heading directly, while the outer list's empty entries put
// blank lines between sections.
QString LevelEditorText() {
    return Lines({
        QStringLiteral(
            "You can create your own levels using Sortwhirl Level Editor.  The level editor is fairly "
            "self-explanatory. You simply click on an item that you want to lay on the playing field and then "
            "click on squares on the playing field to lay down the item.  If you are looking for Carl, the "
            "postal employee; he is represented by the happy-face in the level editor."),
        QString(),
        QStringLiteral("To quickly fill an area with an item, simply click on the top-left corner of the area and then "
                       "click on the bottom-right of the area while holding down the shift key."),
        QString(),
        QStringLiteral(
            "When saving a level, assign a title to the level (which will appear as the window caption), your "
            "name (as author), a useful hint, an appropriate skill level and a level number.  A file will be "
            "created according to the level number assigned: e.g. Duze0026.lev"),
        QString(),
        Heading("Where your levels go:"),
        QStringLiteral(
            "Levels you save are written to your own copy of the game folder, ~/.local/share/sortwhirl/ followed "
            "by the game folder's name (e.g. GamePack01/Duze0062.lev), never into the game's own files. A level "
            "saved under the number of a level that comes with the game takes that level's place in the game; the "
            "game's level stays as it is, and deleting your file brings it back. A new level is offered the first "
            "free number of the folder, so that saving never replaces a level by accident."),
        QString(),
        Heading("The check:"),
        QStringLiteral(
            "After every save the editor checks whether the level can be solved, and the status bar says so: "
            "\"Solvable in 15 moves\", \"No solution\", or that the check could not decide within its time or "
            "memory. A solution it finds is kept in the folder's solutions folder (e.g. solutions/Duze0062.rec), "
            "where the game's K offers it; while the field is as it was checked, F6 plays it. Before the check, "
            "the status bar counts the letters on the field and shows whether Carl is placed, and saving a level "
            "without letters asks first."),
        QString(),
        Heading("Keys:"),
        Lines({
            QStringLiteral("Arrow keys: move the cell cursor.    Space or Enter: lay the chosen item on the cursor's "
                           "cell (with Shift: fill from the last cell laid, as Shift and the mouse do)."),
            QStringLiteral("1 to 9 and 0: choose the first ten items of the palette in order;  C: Carl;  L: a letter."),
            QStringLiteral("Ctrl+Z: undo;  Ctrl+Y or Ctrl+Shift+Z: redo.  Every placement, fill, shift, region "
                           "command, New, Load, Info and Save can be undone; saving keeps the history."),
            QStringLiteral("R: region mode, in which dragging the mouse over the field selects a rectangle instead of "
                           "laying items (choosing an item or Escape ends it). Shift+arrow keys select with the "
                           "keyboard."),
            QStringLiteral("Ctrl+C: copy the region;  Ctrl+X: cut it;  Delete: clear it;  Ctrl+V: paste it at the "
                           "cell under the mouse (or at the cursor);  Ctrl+arrow keys: move it one cell (with nothing "
                           "selected: shift the whole field). Carl stays the only one, and what goes past the edge "
                           "is lost, as with the shift buttons.    G: the grid on or off."),
            QStringLiteral("F5: test-play the field as it is, without saving it, in the game window with every game "
                           "key (saving, recording and other levels are left out; nothing of it is kept). Closing "
                           "the window, Q or completing the level returns to the editor as it was."),
            QStringLiteral("F6: watch the check's solution in test-play, one keystroke per Space."),
            QStringLiteral("Alt with the underlined letter: the buttons New, Info, Save, Load, Help and Quit."),
        }),
    });
}

// The rows are computed once, on the first call, in a function-local static that C++ initialises
// only once even with concurrent callers. The span refers to that vector, which lives until the
// program ends, so callers may keep it.
std::span<const ObjectHelp> ObjectHelps() {
    static const std::vector<ObjectHelp> rows = ObjectRows();
    return rows;
}

}  // namespace sortwhirl
