#include "shell/IntroWindow.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <future>
#include <utility>

#include "board/TileLooks.h"
#include "core/board/Tiles.h"
#include "core/port/Port.h"
#include "shell/FirstPaint.h"
#include "shell/MessageBoxes.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/TitleBand.h"
#include "widgets/Twips.h"
#include "widgets/Wingdings.h"

namespace sortwhirl {

namespace {

const QColor kGround(255, 224, 192);
const QColor kTitleColour(255, 255, 192);
const QColor kDarkRed(64, 0, 0);

const char* const kPanel1 =
    "A disgruntled postal employee has scattered the mail all about the  building. Your job is to run "
    "around, from floor to floor and collect all the letters again. You can use boxes, elevators and "
    "rolling reels to help you reach all the letters. One of the letters also contains a secret message "
    "which you will only discover after you've collected ALL the letters.\n\n"
    "You can move about using the left and right arrow keys.  Use the up-arrow to jump up on objects "
    "and the \"x\" key to pick-up an object you are standing beside, or drop an object which you are "
    "carrying. Playing the Demo will help you learn how the different objects work and how you can use "
    "them to your advantage.";

const char* const kPanel2 =
    "Stuck on a level?\n\n"
    "Press H for the level's hint, U to take back a move (up to 100 of them) or B to start the level "
    "again. S saves your place on a level and R brings it back.\n\n"
    "L lets you pick any level of any game folder, sorted by skill.";

const char* const kPanel3 =
    "Build your own building!\n\n"
    "The Level Editor lays floors, boxes, reels, elevators, bombs and letters with the mouse. "
    "Give your level a title, a hint and a secret message, then play it from the game.";

// The background picture, read ahead on a worker thread while the program
// sets itself up (PreloadBackground).
struct Preloaded {
    QString file;
    std::future<QImage> image;
    // The first menu's information panel, drawn meanwhile on a second thread.
    std::optional<FormsLabel::Plate> panel;
    std::future<QImage> panelPicture;
};

const QRect kPanel1Rect = TwipsRect(1373, 2760, 7320, 3000);

QFont Panel1Font() { return TextFont(Face::TimesNewRoman, 12); }

// The picture in the form the screen takes without converting it again:
// opaque when no pixel is see-through (then it is copied, not blended, at
// every paint), else with its alpha premultiplied. The shipped picture is
// opaque with a palette: expanded here, on the worker thread.
QImage ScreenReady(QImage image) {
    if (image.isNull()) return image;
    if (!image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
        return image;
    }
    image.convertTo(QImage::Format_ARGB32);
    bool opaque = true;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height && opaque; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        opaque = std::all_of(row, row + width, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return image;
}

// A PNG file read by Qt's own reader: without the format named and its
// guessing turned off, the reader would load every image format plugin
// there is to ask each whether it reads PNG.
QImage ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

Preloaded& PreloadedPicture() {
    static Preloaded preloaded;
    return preloaded;
}

}  // namespace

void IntroWindow::PreloadBackground(const QString& programFolder) {
    Preloaded& p = PreloadedPicture();
    if (p.image.valid()) return;
    p.file = programFolder + QStringLiteral("/pictures/intro.png");
    p.image = std::async(std::launch::async, [file = p.file] { return ScreenReady(ReadPng(file)); });
    // The panel's font as the label will have it: its own face and size over
    // the application's font for labels.
    FormsLabel::Plate plate{kPanel1Rect.size(),
                            Qt::white,
                            Qt::black,
                            Panel1Font().resolve(QApplication::font("QLabel")),
                            QString::fromLatin1(kPanel1),
                            Qt::AlignLeft | Qt::AlignTop,
                            true};
    // The first look at the font database reads the system's font setup;
    // this thread takes it, and the symbol font's look-up, off the window's
    // way (the title band draws in the symbol font).
    p.panelPicture = std::async(std::launch::async, [plate] {
        SymbolFamily();
        return plate.Draw();
    });
    p.panel = std::move(plate);
}

IntroWindow::IntroWindow(int infoPanel, const QString& programFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QString::fromLatin1(kGameTitle));
    setFixedSize(Px(10080), Px(7200));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGround);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(rect());

    BuildTitle();
    BuildPanels();
    BuildButtons();
    // The picture last: a preloaded one has been decoding meanwhile.
    const QPixmap background = BackgroundPicture(programFolder, devicePixelRatioF());
    // Stretched only when it does not fit (stretching copies it at every paint).
    picture->setScaledContents(background.deviceIndependentSize().toSize() != size());
    if (!background.isNull()) picture->setPixmap(background);
    ShowInfoPanel(infoPanel);
}

QPixmap IntroWindow::BackgroundPicture(const QString& programFolder, qreal pixelRatio) {
    const QString pictures = programFolder + QStringLiteral("/pictures/");
    if (pixelRatio > 1) {
        QPixmap sharp(pictures + QStringLiteral("intro@2x.png"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    const QString file = pictures + QStringLiteral("intro.png");
    Preloaded& preloaded = PreloadedPicture();
    if (preloaded.image.valid() && preloaded.file == file) return QPixmap::fromImage(preloaded.image.get());
    return QPixmap(file);
}

void IntroWindow::NoticeMissingSymbols(QWidget* parent, const std::vector<std::uint8_t>& missing) {
    if (missing.empty()) return;
    ShowMessageBox(parent, MissingSymbolsNotice(missing), BoxStyle::OkInformation, QString::fromLatin1(kGameTitle));
}

void IntroWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once a run, over the first menu: a symbol font that cannot draw the
    // tiles would leave the player with boxes and no word why.
    static bool symbolsChecked = false;
    if (symbolsChecked) return;
    symbolsChecked = true;
    // Asked once the menu is on screen: the look-up opens the symbol font.
    AfterFirstPaint([menu = QPointer<IntroWindow>(this)] {
        if (menu) NoticeMissingSymbols(menu, MissingSymbols());
    });
}

void IntroWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void IntroWindow::BuildTitle() { BuildTitleBand(this, 2160, glyph::Envelope); }

void IntroWindow::BuildPanels() {
    (new FormsLabel(QStringLiteral("Label23"), TwipsRect(960, 2040, 8160, 4800), this))
        ->SetBack(kDarkRed)
        .SetEffect(SpecialEffect::Sunken);
    (new FormsLabel(QStringLiteral("Label22"), TwipsRect(1193, 2519, 7680, 3360), this))
        ->SetBack(Qt::white)
        .SetEffect(SpecialEffect::Sunken);
    auto* intro = new FormsLabel(QStringLiteral("lblintro"), kPanel1Rect, this);
    intro->SetBack(Qt::white).SetFore(Qt::black).SetLabelFont(Panel1Font()).SetLabelText(QString::fromLatin1(kPanel1));
    // The first menu's panel has been drawn ahead (PreloadBackground).
    Preloaded& preloaded = PreloadedPicture();
    if (preloaded.panel && preloaded.panelPicture.valid())
        intro->UseDrawnAhead(*std::exchange(preloaded.panel, std::nullopt), std::move(preloaded.panelPicture));
    (new FormsLabel(QStringLiteral("lblquit"), TwipsRect(1373, 2640, 7320, 3119), this))
        ->SetBack(Qt::white)
        .SetFore(Qt::black)
        .SetLabelFont(TextFont(Face::TimesNewRoman, 14.25))
        .SetLabelText(QString::fromLatin1(kPanel2), Qt::AlignHCenter | Qt::AlignVCenter);
    (new FormsLabel(QStringLiteral("lblVell"), TwipsRect(1320, 2640, 7440, 3119), this))
        ->SetBack(Qt::white)
        .SetFore(Qt::black)
        .SetLabelFont(TextFont(Face::TimesNewRoman, 14.25))
        .SetLabelText(QString::fromLatin1(kPanel3), Qt::AlignHCenter | Qt::AlignVCenter);
}

void IntroWindow::BuildButtons() {
    struct Button {
        const char* name;
        int left;
        const char* text;
        const char* tip;
        MenuChoice choice;
    };
    const Button buttons[] = {
        // The access keys are the letters of the menu's choices.
        {"cmdPlay", 1560, "&Play Game", "Start Playing!", MenuChoice::Play},
        {"cmdDemo", 3360, "&Demo", "A demo level to show you how everything works.", MenuChoice::Demo},
        {"cmdEditor", 5160, "Level &Editor", "An editor to help you create your own new levels.", MenuChoice::Editor},
        {"cmdQuit", 6960, "&Quit", "", MenuChoice::Quit},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(TwipsRect(b.left, 6119, 1600, 480));
        button->setFont(TextFont(Face::Tahoma, 9.75, true));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setAutoDefault(true);  // Enter clicks the button that has the focus
        const MenuChoice choice = b.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
    }
}

void IntroWindow::ShowInfoPanel(int infoPanel) {
    QWidget* panels[] = {findChild<QWidget*>(QStringLiteral("lblintro")),
                         findChild<QWidget*>(QStringLiteral("lblquit")),
                         findChild<QWidget*>(QStringLiteral("lblVell"))};
    for (QWidget* p : panels) p->hide();
    panels[infoPanel == 1 ? 0 : infoPanel == 2 ? 1 : 2]->show();
}

void IntroWindow::Choose(MenuChoice choice) {
    choice_ = choice;
    accept();
}

}  // namespace sortwhirl
