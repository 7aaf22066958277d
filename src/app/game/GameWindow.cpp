#include "game/GameWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "board/BoardView.h"
#include "board/Wingdings.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"

namespace sortwhirl {

namespace {

const QColor kPanelColour(192, 192, 255);
const QColor kLabelGround(255, 224, 192);

const char* const kKeyColumn = "U =\nB =\nN =\nP =\nL =\nS =\nR =\nC =\nK =\nH =\n? =\nQ =";
const char* const kCommandColumn =
    "Undo\nRestart\nNext\nPrevious\nLoad\nSave\nRestore\nRecord\nPlayback\nHint\nHelp\nQuit";

QColor ToColour(Rgb c) { return QColor(c.r, c.g, c.b); }

// Carl's picture from the program's pictures, or his smiling face when the
// picture is missing.
QPixmap CarlPicture(const QString& file, const QSize& size, qreal pixelRatio) {
    QPixmap picture(file);
    if (!picture.isNull()) {
        // Drawn large for sharp screens; shown within his cell.
        QPixmap fitted = picture.scaled(size * pixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(pixelRatio);
        return fitted;
    }
    QPixmap face(size);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setFont(SymbolFont(20, true));
    p.setPen(QColor(192, 0, 192));
    p.drawText(face.rect(), Qt::AlignCenter, WingdingsGlyph(glyph::Smiley));
    return face;
}

FormsLabel& PanelLabel(const char* name, const QRect& rect, QWidget* parent) {
    return (new FormsLabel(QString::fromLatin1(name), rect, parent))
        ->SetBack(kLabelGround)
        .SetFore(Qt::black)
        .SetLabelFont(TextFont(Face::Tahoma, 9.75, true));
}

}  // namespace

GameWindow::GameWindow(Rgb background, const QString& programFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGlyphpost"));
    setWindowTitle(QStringLiteral("Sortwhirl"));
    setFixedSize(Px(11775), Px(7245));
    board_.SetBackground(background);
    board_.Clear();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToColour(background));
    setPalette(pal);
    setAutoFillBackground(true);

    view_ = new BoardView(board_, this);
    BuildSidePanel();
    BuildIndicators();
    BuildPlayer(programFolder);
}

void GameWindow::BuildSidePanel() {
    (new FormsLabel(QStringLiteral("SidePanel"), TwipsRect(9600, 0, 2175, 7245), this))
        ->SetBack(kPanelColour)
        .SetBorder(Qt::black);
    PanelLabel("lbllogo", TwipsRect(9885, 600, 1575, 675), this)
        .SetEffect(SpecialEffect::Raised)
        .SetLabelText(QStringLiteral("Sortwhirl"), Qt::AlignCenter, false);
    PanelLabel("lblVersion", TwipsRect(9960, 1440, 1455, 735), this)
        .SetLabelText(QStringLiteral("Version 1.01"), Qt::AlignCenter);
    PanelLabel("lblskill", TwipsRect(9840, 2325, 1800, 375), this).SetLabelText(QStringLiteral("Skill:"));
    PanelLabel("lblLettersCaption", TwipsRect(9840, 2640, 960, 315), this).SetLabelText(QStringLiteral("Letters:"));
    PanelLabel("lblLetters", TwipsRect(10800, 2640, 840, 315), this).SetLabelText(QStringLiteral("0"));
    PanelLabel("lblMovesCaption", TwipsRect(9840, 2955, 960, 315), this).SetLabelText(QStringLiteral("Moves:"));
    PanelLabel("lblmoves", TwipsRect(10800, 2955, 840, 315), this).SetLabelText(QStringLiteral("0"));
    PanelLabel("lblKeys", TwipsRect(10080, 3480, 495, 3135), this).SetLabelText(QString::fromLatin1(kKeyColumn));
    PanelLabel("lblCommands", TwipsRect(10560, 3480, 975, 2895), this)
        .SetLabelText(QString::fromLatin1(kCommandColumn));

    // The palette templates live on this window unseen; the board holds them.
    auto* input = new QLineEdit(this);
    input->setObjectName(QStringLiteral("txtInput"));
    input->setGeometry(TwipsRect(10560, 800, 30, 30));
    input->setFrame(false);
}

void GameWindow::BuildIndicators() {
    auto& recording = (new FormsLabel(QStringLiteral("lblRecKeys"), TwipsRect(10080, 6480, 840, 660), this))
                          ->SetBack(kLabelGround)
                          .SetFore(Qt::black)
                          .SetLabelFont(SymbolFont(30))
                          .SetLabelText(WingdingsText("7"), Qt::AlignCenter, false);
    recording.setToolTip(QStringLiteral("Recording Keystrokes"));
    recording.hide();
    auto& playback = (new FormsLabel(QStringLiteral("lblPB"), TwipsRect(10200, 6600, 900, 450), this))
                         ->SetBack(QColor(64, 64, 64))
                         .SetFore(Qt::white)
                         .SetEffect(SpecialEffect::Raised)
                         .SetLabelFont(SymbolFont(20.25))
                         .SetLabelText(WingdingsText(">>"), Qt::AlignCenter, false);
    playback.setToolTip(QStringLiteral("Playback of Keystrokes"));
    playback.hide();
    auto& demo = (new FormsLabel(QStringLiteral("lblDemo"), TwipsRect(600, 5640, 8520, 1320), this))
                     ->SetBack(Qt::black)
                     .SetFore(Qt::white)
                     .SetLabelFont(TextFont(Face::Tahoma, 9.75, true));
    demo.hide();
}

void GameWindow::BuildPlayer(const QString& programFolder) {
    const QSize size(Px(440), Px(440));
    const QString pictures = programFolder + QStringLiteral("/data/pictures/");
    auto* east = new QLabel(this);
    east->setObjectName(QStringLiteral("playere"));
    east->setPixmap(CarlPicture(pictures + QStringLiteral("carl-east.png"), size, devicePixelRatioF()));
    east->hide();
    auto* west = new QLabel(this);
    west->setObjectName(QStringLiteral("playerw"));
    west->setPixmap(CarlPicture(pictures + QStringLiteral("carl-west.png"), size, devicePixelRatioF()));
    west->hide();

    player_ = new QLabel(this);
    player_->setObjectName(QStringLiteral("player"));
    player_->setAlignment(Qt::AlignCenter);
    player_->resize(size);
    player_->setPixmap(east->pixmap());
    player_->raise();
    // Carl's own glyph is drawn in his ground colour: only the picture shows.
    Look& carl = board_.Template(item::Carl);
    carl.fore = carl.back;
    PlacePlayerImage();
}

void GameWindow::PlacePlayerImage() {
    player_->move(Px(40 + 480 * (board_.carlCol - 1)), Px(40 + 480 * (board_.carlRow - 1)));
}

}  // namespace sortwhirl
