/*
 * Builds every widget of the game window as a child of that window and hands back raw pointers to
 * the ones the game later updates, bundled in GameWidgets. BuildGameWidgets creates the board view
 * first and then the side panel, the indicators and Carl's pictures, so later widgets stack over
 * earlier ones. Most positions and sizes are given in twips and turned into pixels by TwipsRect
 * and Px. CarlPicture loads a picture scaled for the screen's pixel ratio, and draws a smiling
 * face when the file cannot be read.
 */
#include "game/GameLayout.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "board/BoardView.h"
#include "board/TileShapes.h"
#include "core/port/Port.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {

const QColor kPanelColour(192, 192, 255);
const QColor kLabelGround(255, 224, 192);
constexpr int kPlayerTwips = 440;

// The two columns pair up line by line, the nth key beside the nth command, so a command added to
// one string needs a line in the other as well.
const char* const kKeyColumn = "U =\nB =\nN =\nP =\nL =\nS =\nR =\nC =\nK =\nH =\n? =\nT =\nQ =";
const char* const kCommandColumn =
    "Undo\nRestart\nNext\nPrevious\nLoad\nSave\nRestore\nRecord\nPlayback\nHint\nHelp\nTip\nQuit";

// Makes a panel label owned by the parent, with the shared ground colour, black text and panel
// font, and returns a reference so callers can go on chaining setters.
FormsLabel& PanelLabel(const char* name, const QRect& rect, QWidget* parent) {
    return (new FormsLabel(QString::fromLatin1(name), rect, parent))
        ->SetBack(kLabelGround)
        .SetFore(Qt::black)
        .SetLabelFont(TextFont(Face::Tahoma, 9.75, true));
}

void BuildSidePanel(QWidget& window, GameWidgets& w) {
    (new FormsLabel(QStringLiteral("SidePanel"), TwipsRect(9600, 0, 2175, 7245), &window))
        ->SetBack(kPanelColour)
        .SetBorder(Qt::black);
    PanelLabel("lbllogo", TwipsRect(9885, 600, 1575, 675), &window)
        .SetEffect(SpecialEffect::Raised)
        .SetLabelText(QString::fromLatin1(kGameTitle), Qt::AlignCenter, false);
    PanelLabel("lblVersion", TwipsRect(9960, 1440, 1455, 735), &window)
        .SetLabelText(QStringLiteral("Version 1.01"), Qt::AlignCenter);
    // The setters return the label itself, so the address of the chain's result is the label's own
    // pointer, kept in GameWidgets for later updates.
    w.skill = &PanelLabel("lblskill", TwipsRect(9840, 2325, 1800, 375), &window).SetLabelText(QStringLiteral("Skill:"));
    PanelLabel("lblLettersCaption", TwipsRect(9840, 2640, 960, 315), &window).SetLabelText(QStringLiteral("Letters:"));
    w.letters = &PanelLabel("lblLetters", TwipsRect(10800, 2640, 840, 315), &window).SetLabelText(QStringLiteral("0"));
    PanelLabel("lblMovesCaption", TwipsRect(9840, 2955, 960, 315), &window).SetLabelText(QStringLiteral("Moves:"));
    w.moves = &PanelLabel("lblmoves", TwipsRect(10800, 2955, 840, 315), &window).SetLabelText(QStringLiteral("0"));
    PanelLabel("lblKeys", TwipsRect(10080, 3480, 495, 3135), &window).SetLabelText(QString::fromLatin1(kKeyColumn));
    // The commands stand as tall as their keys: thirteen lines.
    PanelLabel("lblCommands", TwipsRect(10560, 3480, 975, 3135), &window)
        .SetLabelText(QString::fromLatin1(kCommandColumn));

    // Hidden behind the panel, it takes every keystroke of the game.
    w.input = new QLineEdit(&window);
    w.input->setObjectName(QStringLiteral("txtInput"));
    // A frameless 30-twip box inside the panel's area; lower() then sends it to the bottom of the
    // window's stacking order, under the panel label that covers the same spot.
    w.input->setGeometry(TwipsRect(10560, 800, 30, 30));
    w.input->setFrame(false);
    w.input->lower();
}

// The recording and playback indicators are never shown together (a
// playback switches recording off, and "c" is not heard during one), so they
// share one spot below the command list, each at its own top-left corner.
void BuildIndicators(QWidget& window, GameWidgets& w) {
    // Both indicators start hidden; the game's view decides when each one shows. ShowPanel in the
    // game window toggles them.
    w.recording = &(new FormsLabel(QStringLiteral("lblRecKeys"), TwipsRect(10080, 6480, 840, 660), &window))
                       ->SetBack(kLabelGround)
                       .SetFore(Qt::black)
                       .SetLabelFont(SymbolFont(30))
                       .SetLabelText(WingdingsText("7"), Qt::AlignCenter, false)
                       .SetSymbolStandIn(ShapesWhereFontLacks({glyph::Keyboard}));
    w.recording->setToolTip(QStringLiteral("Recording Keystrokes"));
    w.recording->hide();
    w.playback = &(new FormsLabel(QStringLiteral("lblPB"), TwipsRect(10200, 6600, 720, 420), &window))
                      ->SetBack(QColor(64, 64, 64))
                      .SetFore(Qt::white)
                      .SetEffect(SpecialEffect::Raised)
                      .SetLabelFont(SymbolFont(20.25))
                      .SetLabelText(WingdingsText(">>"), Qt::AlignCenter, false)
                      .SetSymbolStandIn(ShapesWhereFontLacks({glyph::Reel, glyph::Reel}));
    w.playback->setToolTip(QStringLiteral("Playback of Keystrokes"));
    w.playback->hide();
    // The demo banner lies across the lower part of the board and is raised over it whenever its
    // text is shown.
    w.demo = &(new FormsLabel(QStringLiteral("lblDemo"), TwipsRect(600, 5640, 8520, 1320), &window))
                  ->SetBack(Qt::black)
                  .SetFore(Qt::white)
                  .SetLabelFont(TextFont(Face::Verdana, 11.25));
    w.demo->hide();
    // Above the logo, where the panel is bare.
    w.tip =
        &PanelLabel("lblTip", TwipsRect(9720, 60, 1935, 480), &window).SetLabelFont(TextFont(Face::Tahoma, 8.25, true));
    w.tip->setToolTip(QStringLiteral("Searching for a tip; Escape stops it"));
    w.tip->hide();
    // The same spot, when no tip is being searched: how the last finished
    // level went against its shortest solution.
    w.progress = &PanelLabel("lblProgress", TwipsRect(9720, 60, 1935, 480), &window)
                      .SetLabelFont(TextFont(Face::Tahoma, 8.25, true));
    w.progress->setToolTip(QStringLiteral("Your moves on the level you finished last, and the shortest solution's"));
    w.progress->hide();
}

void BuildPlayer(QWidget& window, GameWidgets& w, const QString& programFolder) {
    // Carl's pictures are 440 twips square, converted to pixels once and shared by all three
    // labels.
    const QSize size(Px(kPlayerTwips), Px(kPlayerTwips));
    const QString pictures = programFolder + QStringLiteral("/pictures/");
    // The pictures are rendered at the window's device pixel ratio so they stay sharp on
    // high-density screens.
    const qreal ratio = window.devicePixelRatioF();
    w.playerEast = new QLabel(&window);
    w.playerEast->setObjectName(QStringLiteral("playere"));
    w.playerEast->setPixmap(CarlPicture(pictures + QStringLiteral("carl-east.png"), size, ratio));
    w.playerEast->hide();
    w.playerWest = new QLabel(&window);
    w.playerWest->setObjectName(QStringLiteral("playerw"));
    w.playerWest->setPixmap(CarlPicture(pictures + QStringLiteral("carl-west.png"), size, ratio));
    w.playerWest->hide();

    // The visible picture starts as a copy of the east-facing one; the two hidden labels only hold
    // the pixmaps that are swapped into it, and raise() keeps it above the board.
    w.player = new QLabel(&window);
    w.player->setObjectName(QStringLiteral("player"));
    w.player->setAlignment(Qt::AlignCenter);
    w.player->resize(size);
    w.player->setPixmap(w.playerEast->pixmap());
    w.player->raise();
}

}  // namespace

// The picture is scaled to device pixels and then tagged with the ratio, so it takes up the
// logical size on screen: for a 30x30 size at ratio 2 the image fills up to 60x60 pixels, keeping
// its aspect, and shows as 30x30.
QPixmap CarlPicture(const QString& file, const QSize& size, qreal pixelRatio) {
    const QImage picture(file);
    if (!picture.isNull()) {
        // Nearest-neighbour scaling: every pixel of the drawing stays a
        // sharp block at any size.
        QPixmap fitted =
            QPixmap::fromImage(picture.scaled(size * pixelRatio, Qt::KeepAspectRatio, Qt::FastTransformation));
        fitted.setDevicePixelRatio(pixelRatio);
        return fitted;
    }
    // On a failed load, a transparent pixmap of the logical size gets the face, either as the
    // symbol font's glyph or painted as a tile shape when that font cannot draw it.
    QPixmap face(size);
    face.fill(Qt::transparent);
    QPainter p(&face);
    const QColor colour(192, 0, 192);
    if (SymbolFontDraws(glyph::Smiley)) {
        p.setFont(SymbolFont(20, true));
        p.setPen(colour);
        p.drawText(face.rect(), Qt::AlignCenter, WingdingsGlyph(glyph::Smiley));
    } else {
        PaintTileShape(p, glyph::Smiley, colour, true, face.rect());
    }
    // The painter is ended before the pixmap is returned, so no painting on it is still open.
    p.end();
    return face;
}

// The order of these calls is the stacking order: the board sits at the bottom, with the panel,
// the indicators and the player above it.
GameWidgets BuildGameWidgets(QWidget& window, const Board& board, const QString& programFolder) {
    GameWidgets w;
    w.board = new BoardView(board, &window);
    BuildSidePanel(window, w);
    BuildIndicators(window, w);
    BuildPlayer(window, w, programFolder);
    return w;
}

}  // namespace sortwhirl
