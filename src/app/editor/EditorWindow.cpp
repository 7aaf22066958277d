#include "editor/EditorWindow.h"

#include <QKeyEvent>
#include <QPushButton>

#include "board/BoardView.h"
#include "board/TileShapes.h"
#include "board/Wingdings.h"
#include "browser/BrowseLevels.h"
#include "core/levels/LevelFile.h"
#include "core/levels/LevelFileNames.h"
#include "core/port/Port.h"
#include "core/settings/Settings.h"
#include "editor/ButtonLabel.h"
#include "editor/FieldOverlay.h"
#include "editor/LevelInfoWindow.h"
#include "editor/PaletteItem.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/QtText.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

const QColor kPanelColour(192, 192, 255);
constexpr double kTextPoints = 8.25;

QColor ToColour(Rgb c) { return QColor(c.r, c.g, c.b); }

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

    editor_ = std::make_unique<editor::LevelEditor>(board_, run_.header, run_.anchor, run_.port, *this, store_);

    view_ = new BoardView(board_, this);
    view_->SetLooks(LookPlace::Editor, background);
    auto* overlay = new FieldOverlay(this);
    connect(overlay, &FieldOverlay::pressed, this, [this](double x, double y, int shiftState) {
        Forward([&] { editor_->placer().Press(x, y, shiftState); });
    });
    status_ = new FormsLabel(QStringLiteral("StatusBar"), TwipsRect(0, 7200, 9615, 375), this);
    status_->SetBack(kPanelColour).SetBorder(Qt::black).SetLabelFont(TextFont(Face::Tahoma, kTextPoints));
    status_->SetLabelText(QString(), Qt::AlignLeft | Qt::AlignVCenter, false);
    checkLabel_ = new FormsLabel(QStringLiteral("StatusCheck"), TwipsRect(9600, 7215, 0, 345), this);
    checkLabel_->SetBack(kPanelColour)
        .SetBorder(QColor(128, 128, 128))
        .SetLabelFont(TextFont(Face::Tahoma, kTextPoints));
    checkLabel_->hide();
    BuildSidePanel();
    overlay->raise();
    Refresh();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildSidePanel() {
    (new FormsLabel(QStringLiteral("SideMenu2"), TwipsRect(9600, 0, 2175, 7500), this))
        ->SetBack(kPanelColour)
        .SetBorder(Qt::black);
    (new FormsLabel(QStringLiteral("SideMenu"), TwipsRect(9960, 600, 1455, 1935), this))
        ->SetBack(ToColour(run_.settings.run.background))
        .SetBorder(Qt::black);
    BuildPalette();
    BuildFieldButtons();
    BuildCommandButtons();
}

void EditorWindow::BuildPalette() {
    // Rows of three from the top of the palette frame, in palette order.
    for (int i = 0; i < static_cast<int>(kItems.size()); ++i) {
        const QRect rect = TwipsRect(9960 + 480 * (i % 3), 600 + 480 * (i / 3), 480, 480);
        auto* item = new PaletteItem(run_.settings.run.background, kItems[i], rect, this);
        connect(item, &PaletteItem::clicked, this,
                [this](int n) { Forward([&] { editor_->placer().SelectItem(n); }); });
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
    for (auto [name, direction] : shifts)
        connect(findChild<ButtonLabel*>(QString::fromLatin1(name)), &ButtonLabel::clicked, this,
                [this, d = direction] { Forward([&] { editor_->field().Shift(d); }); });
    connect(findChild<ButtonLabel*>(QStringLiteral("cmdGrid")), &ButtonLabel::clicked, this,
            [this] { Forward([&] { editor_->field().ToggleGrid(); }); });
}

QPushButton* EditorWindow::CommandButton(const char* name, const char* text, int top, const char* tip) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(10000, top, 1335, 405));
    button->setFont(TextFont(Face::Tahoma, kTextPoints));
    button->setToolTip(QString::fromLatin1(tip));
    button->setAutoDefault(false);
    return button;
}

void EditorWindow::BuildCommandButtons() {
    editor::EditorCommands& commands = editor_->commands();
    connect(CommandButton("cmdNew", "&New", 4440, "Clear playing field"), &QPushButton::clicked, this,
            [this, &commands] { Forward([&] { commands.New(); }); });
    connect(CommandButton("cmdInfo", "&Info", 4845, "View or update info for this level"), &QPushButton::clicked, this,
            [this, &commands] { Forward([&] { commands.Info(); }); });
    connect(CommandButton("cmdSave", "&Save", 5250, "Save to a file"), &QPushButton::clicked, this,
            &EditorWindow::Save);
    connect(CommandButton("cmdLoad", "&Load", 5655, "Load a level"), &QPushButton::clicked, this,
            [this, &commands] { Forward([&] { commands.Load(); }); });
    connect(CommandButton("cmdHelp", "&Help", 6060, "Help"), &QPushButton::clicked, this, &EditorWindow::ShowHelp);
    connect(CommandButton("cmdQuit", "&Quit", 6465, "Quit Level Editor"), &QPushButton::clicked, this,
            &EditorWindow::Quit);
}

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
}

void EditorWindow::Save() {
    Forward([&] {
        if (!editor_->commands().Save()) return;
        check_.Start(LevelContentOf(run_.header, board_, "n"),
                     editor::SolutionFileFor(run_.settings.Folders(), run_.settings.GameFolder(),
                                             run_.header.LevelNumber));
    });
}

void EditorWindow::ShowCheck() {
    const QString text = ToQt(check_.Text());
    checkLabel_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    // At the right end of the status bar, over the end of a long selection.
    const QRect bar = status_->geometry();
    const int width = QFontMetrics(checkLabel_->font()).horizontalAdvance(text) + 12;
    checkLabel_->setGeometry(bar.right() - width, bar.top() + 1, width, bar.height() - 2);
    checkLabel_->SetLabelText(text, Qt::AlignCenter, false);
    checkLabel_->raise();
}

void EditorWindow::ShowHelp() {
    // Hidden without ending the editor's modal run; it comes back when the
    // help window closes, as it was.
    QWidget::setVisible(false);
    run_.port.ShowHelp(HelpPage::LevelEditor);
    show();
    activateWindow();
}

void EditorWindow::Quit() {
    if (editor_->commands().Quit()) QDialog::accept();
}

void EditorWindow::reject() {
    if (editor_->commands().Quit()) QDialog::reject();
}

void EditorWindow::done(int result) {
    check_.Cancel();
    QDialog::done(result);
}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the editor; only Quit and the frame do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string EditorWindow::BrowseForLevel() {
    return BrowseLevels(run_.settings, kLevelPrefix, run_.header.LevelNumber, this);
}

void EditorWindow::ShowLevelInfo(editor::LevelInfoDialog& dialog) {
    LevelInfoWindow window(dialog, this);
    window.exec();
}

}  // namespace sortwhirl
