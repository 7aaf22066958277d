/*
 * The level editor's window: it builds the board view and its mouse overlay, the status labels,
 * the palette, and the field and command buttons. It forwards each click, key and field press to
 * editor::LevelEditor, which holds the editing state. After an action, Refresh reads back the
 * caption, status, grid, cursor and selection marks, then places the check labels. A successful
 * Save starts a solution check on the saved content; replacing the board clears it and closing the
 * window cancels it. The window hides itself while help or a test play runs, and shows itself
 * again afterwards.
 */
#include "editor/EditorWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <optional>

#include "board/BoardView.h"
#include "board/TileShapes.h"
#include "browser/BrowseLevels.h"
#include "core/editor/EditorTexts.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/port/Port.h"
#include "core/settings/Settings.h"
#include "editor/ButtonLabel.h"
#include "editor/FieldOverlay.h"
#include "editor/LevelInfoWindow.h"
#include "editor/PaletteItem.h"
#include "widgets/Colour.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {

// The ground of the side panel, the status bar and the two labels at its right end.
const QColor kPanelColour(192, 192, 255);
constexpr double kTextPoints = 8.25;

// The palette: rows of three cells of 480 twips from the top of its frame,
// in palette order, above the field buttons (from 3280 twips down).
constexpr int kPaletteTop = 600;
// Rows of three, rounded up: 12 tiles give (12 + 2) / 3 = 4 rows, and 13 would give 5.
constexpr int kPaletteRows = static_cast<int>((kTileCount + 2) / 3);
// The palette frame, with its 15-twip allowance, must end above the first field button at 3280
// twips. Four rows end at 600 + 1920 + 15 = 2535.
static_assert(kPaletteTop + 480 * kPaletteRows + 15 <= 3280, "the palette has room for five rows of three tiles");

// Returns nullopt for any other key, so FieldKey can test the result with an if.
std::optional<editor::ShiftDirection> ArrowDirection(int key) {
    switch (key) {
    case Qt::Key_Up: return editor::ShiftDirection::Up;
    case Qt::Key_Down: return editor::ShiftDirection::Down;
    case Qt::Key_Left: return editor::ShiftDirection::Left;
    case Qt::Key_Right: return editor::ShiftDirection::Right;
    default: return std::nullopt;
    }
}

// Joins the rectangles of the top-left and bottom-right cells. An empty selection gives a null
// rectangle.
QRect FieldRect(const editor::CellRect& cells) {
    if (cells.Empty()) return {};
    return BoardView::CellRect(cells.top, cells.left).united(BoardView::CellRect(cells.bottom, cells.right));
}

}  // namespace

EditorWindow::EditorWindow(const EditorRun& run, QWidget* parent)
    : QDialog(parent),
      run_(run),
      store_(run.settings.Folders(), [&settings = run.settings] { return settings.GameFolder(); }) {
    setObjectName(QStringLiteral("frmDevuVuvori"));
    setFixedSize(Px(11715), Px(7485));
    const Rgb background = run_.settings.run.background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToColour(background));
    setPalette(pal);
    setAutoFillBackground(true);

    // This must come after board_, run_ and store_ exist and before the view and Refresh, both of
    // which read the editor.
    editor_ = std::make_unique<editor::LevelEditor>(board_, run_.header, run_.anchor, run_.port, *this, store_);

    view_ = new BoardView(board_, this);
    // In the Editor place, Carl's glyph is drawn in its own colour.
    view_->SetLooks(LookPlace::Editor, background);
    auto* overlay = new FieldOverlay(this);
    overlay_ = overlay;
    connect(overlay, &FieldOverlay::pressed, this, &EditorWindow::FieldPressed);
    connect(overlay, &FieldOverlay::dragged, this, &EditorWindow::FieldDragged);
    status_ = new FormsLabel(QStringLiteral("StatusBar"), TwipsRect(0, 7200, 9615, 375), this);
    status_->SetBack(kPanelColour).SetBorder(Qt::black).SetLabelFont(TextFont(Face::Tahoma, kTextPoints));
    status_->SetLabelText(QString(), Qt::AlignLeft | Qt::AlignVCenter, false);
    // Both labels start with no width; ShowCheck sizes and places them on each refresh.
    checkLabel_ = new FormsLabel(QStringLiteral("StatusCheck"), TwipsRect(9600, 7215, 0, 345), this);
    checkLabel_->SetBack(kPanelColour)
        .SetBorder(QColor(128, 128, 128))
        .SetLabelFont(TextFont(Face::Tahoma, kTextPoints));
    checkLabel_->hide();
    countsLabel_ = new FormsLabel(QStringLiteral("StatusCounts"), TwipsRect(9600, 7215, 0, 345), this);
    countsLabel_->SetBack(kPanelColour)
        .SetBorder(QColor(128, 128, 128))
        .SetLabelFont(TextFont(Face::Tahoma, kTextPoints));
    BuildSidePanel();
    // The keys of the field reach the window itself: no button takes the
    // focus (the buttons keep their access keys).
    setFocusPolicy(Qt::StrongFocus);
    // The overlay was created before the side panel; raising it puts it above every sibling so it
    // receives the field's mouse events.
    overlay->raise();
    // Fills the caption, status and marks before the window is first shown.
    Refresh();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildSidePanel() {
    (new FormsLabel(QStringLiteral("SideMenu2"), TwipsRect(9600, 0, 2175, 7500), this))
        ->SetBack(kPanelColour)
        .SetBorder(Qt::black);
    (new FormsLabel(QStringLiteral("SideMenu"), TwipsRect(9960, kPaletteTop, 1455, 480 * kPaletteRows + 15), this))
        ->SetBack(ToColour(run_.settings.run.background))
        .SetBorder(Qt::black);
    BuildPalette();
    BuildFieldButtons();
    BuildCommandButtons();
}

void EditorWindow::BuildPalette() {
    for (int i = 0; i < static_cast<int>(kItems.size()); ++i) {
        // Item i sits in column i % 3 and row i / 3. Item 4 is at x 9960 + 480, y 600 + 480.
        const QRect rect = TwipsRect(9960 + 480 * (i % 3), kPaletteTop + 480 * (i / 3), 480, 480);
        auto* item = new PaletteItem(run_.settings.run.background, kItems[i], rect, this);
        item->setToolTip(item->toolTip() + QStringLiteral("\nKey: ") + QChar::fromLatin1(InfoOfItem(kItems[i]).key));
        // Choosing a palette item also leaves region mode, so the next field press places the
        // item.
        connect(item, &PaletteItem::clicked, this, [this](int n) {
            Forward([&] {
                editor_->placer().SelectItem(n);
                SetRegionMode(false);
            });
        });
    }
}

void EditorWindow::BuildFieldButtons() {
    struct FieldButton {
        const char* name;
        double left, top, width, height, points;
        bool bold;
        std::uint8_t glyph;
        const char* tip;
    };
    // The glyphs are the header's arrowhead and grid-switch code points, so ShapesWhereFontLacks
    // can draw them when the font lacks them.
    const FieldButton buttons[] = {
        {"cmdShiftU", 10260, 3280, 270, 315, 12, false, 0xD9, "Shift playing field up"},
        {"cmdShiftL", 9960, 3480, 270, 315, 12, false, 0xD7, "Shift playing field left"},
        {"cmdShiftR", 10560, 3480, 270, 315, 12, false, 0xD8, "Shift playing field right"},
        {"cmdShiftD", 10260, 3680, 270, 315, 12, false, 0xDA, "Shift playing field down"},
        {"cmdGrid", 11040, 3420, 400, 400, 15.75, true, 0xB0, "Toggle grid on and off"},
    };
    for (const FieldButton& b : buttons) {
        auto* label = new ButtonLabel(QString::fromLatin1(b.name), TwipsRect(b.left, b.top, b.width, b.height), this);
        label->SetBack(palette().color(QPalette::Button))
            .SetFore(Qt::black)
            .SetLabelFont(SymbolFont(b.points, b.bold))
            .SetLabelText(WingdingsGlyph(b.glyph), Qt::AlignCenter, false)
            .SetSymbolStandIn(ShapesWhereFontLacks({b.glyph}, b.bold));
        label->setToolTip(QString::fromLatin1(b.tip));
    }
    using editor::ShiftDirection;
    const std::pair<const char*, ShiftDirection> shifts[] = {{"cmdShiftU", ShiftDirection::Up},
                                                             {"cmdShiftD", ShiftDirection::Down},
                                                             {"cmdShiftR", ShiftDirection::Right},
                                                             {"cmdShiftL", ShiftDirection::Left}};
    // The buttons are found again by object name, so these names must match the table above.
    for (auto [name, direction] : shifts)
        connect(findChild<ButtonLabel*>(QString::fromLatin1(name)), &ButtonLabel::clicked, this,
                [this, d = direction] { Forward([&] { editor_->Shift(d); }); });
    connect(findChild<ButtonLabel*>(QStringLiteral("cmdGrid")), &ButtonLabel::clicked, this,
            [this] { Forward([&] { editor_->field().ToggleGrid(); }); });
}

QPushButton* EditorWindow::CommandButton(const char* name, const char* text, int top, const char* tip) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(10000, top, 1335, 405));
    button->setFont(TextFont(Face::Tahoma, kTextPoints));
    button->setToolTip(QString::fromLatin1(tip));
    // No button becomes the dialog's default, so Enter reaches FieldKey and places at the cursor.
    button->setAutoDefault(false);
    // Clicking a command button leaves the focus on the window, where FieldKey reads the keys.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void EditorWindow::BuildCommandButtons() {
    // New and Load go through ReplaceBoard, which drops the check's answer only when the board was
    // actually replaced.
    connect(CommandButton("cmdNew", "&New", 4440, "Clear playing field"), &QPushButton::clicked, this,
            [this] { Forward([&] { ReplaceBoard(editor_->New()); }); });
    connect(CommandButton("cmdInfo", "&Info", 4845, "View or update info for this level"), &QPushButton::clicked, this,
            [this] { Forward([&] { editor_->Info(); }); });
    connect(CommandButton("cmdSave", "&Save", 5250, "Save to a file"), &QPushButton::clicked, this,
            &EditorWindow::Save);
    connect(CommandButton("cmdLoad", "&Load", 5655, "Load a level"), &QPushButton::clicked, this,
            [this] { Forward([&] { ReplaceBoard(editor_->Load()); }); });
    connect(CommandButton("cmdHelp", "&Help", 6060, "Help"), &QPushButton::clicked, this, &EditorWindow::ShowHelp);
    connect(CommandButton("cmdQuit", "&Quit", 6465, "Quit Level Editor"), &QPushButton::clicked, this,
            &EditorWindow::Quit);
}

// Every button action goes through here, so the window is refreshed after each one.
template <typename F>
void EditorWindow::Forward(F&& action) {
    action();
    Refresh();
}

void EditorWindow::Refresh() {
    setWindowTitle(ToQt(editor_->caption()));
    status_->setText(ToQt(editor_->statusText()));
    view_->SetGridLines(editor_->field().gridOn());
    view_->update();
    const editor::FieldCursor& cursor = editor_->cursor();
    // The overlay marks the cursor's cell and the selected region.
    overlay_->SetMarks(BoardView::CellRect(cursor.row, cursor.col), FieldRect(editor_->regions().selection()));
    ShowCheck();
}

void EditorWindow::ReplaceBoard(bool replaced) {
    // When the board was not replaced, the earlier check result stays.
    if (replaced) check_.Clear();
}

void EditorWindow::Save() {
    Forward([&] {
        // A check starts only after a successful save. It runs on the saved level content and
        // writes to the solution file for this folder and level number.
        if (!editor_->Save()) return;
        check_.Start(LevelContentOf(run_.header, board_, "n"),
                     editor::SolutionFileFor(run_.settings.Folders(), run_.settings.GameFolder(),
                                             run_.header.LevelNumber));
    });
}

void EditorWindow::ShowCheck() {
    // At the right end of the status bar, over the end of a long selection:
    // the counts, and left of them the check's answer.
    const QRect bar = status_->geometry();
    QString counts = ToQt(editor_->CountsText());
    // In region mode the counts are prefixed, so the mode is visible.
    if (regionMode_) counts = QStringLiteral("Selecting   ") + counts;
    // The counts label is 12 pixels wider than its text and ends at the bar's right edge, one
    // pixel inside its top and bottom.
    const int countsWidth = QFontMetrics(countsLabel_->font()).horizontalAdvance(counts) + 12;
    countsLabel_->setGeometry(bar.right() - countsWidth, bar.top() + 1, countsWidth, bar.height() - 2);
    countsLabel_->SetLabelText(counts, Qt::AlignCenter, false);
    countsLabel_->raise();

    QString text = ToQt(check_.Text());
    // The F6 hint appears only when the check's result matches the current tiles and containers.
    if (!text.isEmpty() && SolutionFitsField()) text += QStringLiteral(" - F6 shows it");
    checkLabel_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    const int width = QFontMetrics(checkLabel_->font()).horizontalAdvance(text) + 12;
    // The check's answer sits just left of the counts.
    checkLabel_->setGeometry(countsLabel_->x() - width, bar.top() + 1, width, bar.height() - 2);
    checkLabel_->SetLabelText(text, Qt::AlignCenter, false);
    checkLabel_->raise();
}

// Asks the check whether its result belongs to the board's current tile and container strings.
bool EditorWindow::SolutionFitsField() const { return check_.Checked(board_.TileString(), board_.UnderString()); }

void EditorWindow::ShowHelp() {
    // Hidden without ending the editor's modal run; it comes back when the
    // help window closes, as it was.
    QWidget::setVisible(false);
    run_.port.ShowHelp(HelpPage::LevelEditor);
    // Shown and activated again once the help returns.
    show();
    activateWindow();
}

void EditorWindow::Quit() {
    // The window closes only when the editor's Quit command agrees.
    if (editor_->commands().Quit()) QDialog::accept();
}

void EditorWindow::reject() {
    // A close from the window frame asks the same question as the Quit button.
    if (editor_->commands().Quit()) QDialog::reject();
}

void EditorWindow::done(int result) {
    // Every way of closing passes through done, so a running check is always cancelled.
    check_.Cancel();
    QDialog::done(result);
}

void EditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Taking the focus on show sends keys to keyPressEvent and FieldKey.
    setFocus();
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // A key the field handled changes editor state, so the window is refreshed.
    if (FieldKey(*event)) {
        event->accept();
        Refresh();
        return;
    }
    // Escape does not close the editor; only Quit and the frame do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool EditorWindow::FieldKey(const QKeyEvent& event) {
    // The keypad flag is removed so keypad arrows and Enter act like the main keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier, alt = mods & Qt::AltModifier;
    const int key = event.key();
    // Alt combinations go to QDialog for the buttons' access keys.
    if (alt) return false;  // the buttons' access keys
    if (ctrl && (key == Qt::Key_Y || key == Qt::Key_Z)) {
        // Ctrl+Y and Ctrl+Shift+Z redo, and Ctrl+Z undoes. When there is nothing to redo or undo,
        // the window beeps.
        const bool done = key == Qt::Key_Y || shift ? editor_->Redo() : editor_->Undo();
        if (!done) run_.port.Beep();
        return true;
    }
    if (const auto direction = ArrowDirection(key)) {
        // Ctrl moves the selected region, or the whole field (as the shift
        // buttons do) when nothing is selected.
        if (ctrl && !editor_->regions().selection().Empty()) editor_->MoveRegion(*direction);
        else if (ctrl) editor_->Shift(*direction);
        else editor_->MoveCursor(*direction, shift);
        return true;
    }
    // Other Ctrl keys are left to QDialog.
    if (ctrl) {
        switch (key) {
        case Qt::Key_C: editor_->Copy(); return true;
        case Qt::Key_X: editor_->Cut(); return true;
        case Qt::Key_V: Paste(); return true;
        default: return false;
        }
    }
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    // Space, Return and Enter place at the cursor, passing the modifiers as the overlay's shift
    // state.
    case Qt::Key_Enter: editor_->PlaceAtCursor(FieldOverlay::ShiftState(mods)); return true;
    case Qt::Key_Delete: editor_->Delete(); return true;
    case Qt::Key_Escape:
        editor_->SelectNone();
        SetRegionMode(false);
        return true;
    case Qt::Key_R: SetRegionMode(!regionMode_); return true;
    case Qt::Key_G: editor_->field().ToggleGrid(); return true;
    case Qt::Key_F5: TestPlay(false); return true;
    case Qt::Key_F6: TestPlay(true); return true;
    default: break;
    }
    // ItemOfKey gives 0 for a key with no item. A Shifted item key is not taken as an item choice.
    if (const int item = ItemOfKey(key); item != 0 && !shift) {
        editor_->placer().SelectItem(item);
        SetRegionMode(false);
        return true;
    }
    // Unhandled keys fall through to QDialog's own handling.
    return false;
}

void EditorWindow::SetRegionMode(bool on) { regionMode_ = on; }

void EditorWindow::FieldPressed(double x, double y, int shiftState) {
    // Outside region mode, a press goes to the editor's Press with its shift state.
    if (!regionMode_) {
        Forward([&] { editor_->Press(x, y, shiftState); });
        return;
    }
    // Region mode: the press begins a selection instead of placing.
    editor_->BeginRegionDrag(x, y);
    Refresh();
}

void EditorWindow::FieldDragged(double x, double y) {
    // Drags matter only while a region is being selected.
    if (!regionMode_) return;
    editor_->DragRegion(x, y);
    Refresh();
}

void EditorWindow::Paste() {
    // At the cell under the mouse, or at the cursor when the mouse is not on the field.
    const editor::FieldCursor& cursor = editor_->cursor();
    // HoverCell is empty when the mouse is off the field, and the cursor's cell is used instead.
    const editor::FieldCell at = overlay_->HoverCell().value_or(cursor);
    editor_->Paste(at.row, at.col);
}

void EditorWindow::TestPlay(bool watch) {
    // The game plays a field with exactly one Carl, as Save asks.
    if (!editor_->commands().RequireOneCarl()) return;
    const bool fits = SolutionFitsField();
    // Watching a solution needs a checked solution that matches the current field.
    if (watch && !fits) {
        run_.port.MessageBox(kNoCheckedSolution, BoxStyle::OkInformation, kEditorTitle);
        return;
    }
    // With no test-play handler set, a beep is all that happens.
    if (!run_.testPlay) {
        run_.port.Beep();
        return;
    }
    // The solution is passed only when it fits the field; otherwise it is an empty string.
    TestPlayLevel level{LevelContentOf(run_.header, board_, "n"), run_.header.LevelNumber,
                        fits ? check_.Solution() : std::string(), watch};
    // Only one of the two windows is shown at a time; the editor comes back
    // as it was, its field and history untouched.
    QWidget::setVisible(false);
    // The test play runs to its end before the editor is shown again.
    run_.testPlay(std::move(level));
    show();
    activateWindow();
    setFocus();
}

std::string EditorWindow::BrowseForLevel() {
    // Opens the browser on the level prefix and the current level's number.
    return BrowseLevels(run_.settings, kLevelPrefix, run_.header.LevelNumber, this);
}

void EditorWindow::ShowLevelInfo(editor::LevelInfoDialog& dialog) {
    // The info window runs modally over the editor and works on the given dialog.
    LevelInfoWindow window(dialog, this);
    window.exec();
}

}  // namespace sortwhirl
