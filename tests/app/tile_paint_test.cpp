// How tiles are painted: a glyph copied from its cached picture looks
// exactly as the font draws it in place, at any pixel ratio; and without the
// symbols in the font every tile is still drawn differently from every
// other, on the board, in the editor's palette and on the help's Objects page,
// and Carl without his pictures is still a figure.

#include <QPainter>
#include <QtTest>
#include <vector>

#include "board/BoardView.h"
#include "board/TileLooks.h"
#include "board/TileShapes.h"
#include "core/board/Tiles.h"
#include "editor/PaletteItem.h"
#include "game/GameLayout.h"
#include "help/ObjectsPage.h"
#include "shell/MessageWindow.h"
#include "widgets/Colour.h"
#include "widgets/Effects.h"
#include "widgets/Fonts.h"
#include "widgets/FormsLabel.h"
#include "widgets/Wingdings.h"

using namespace sortwhirl;

namespace {

QImage Blank(const QSize& size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ToColour(kBackground));
    return image;
}

QImage Painted(const Look& look, const QSize& size, qreal ratio = 1) {
    QImage image = Blank(size, ratio);
    QPainter painter(&image);
    PaintTile(painter, look, QRect(QPoint(0, 0), size));
    return image;
}

// The tile as drawn straight with the font, no picture in between.
QImage DrawnWithTheFont(const Look& look, const QSize& size, qreal ratio) {
    QImage image = Blank(size, ratio);
    QPainter painter(&image);
    const QRect rect(QPoint(0, 0), size);
    if (look.opaque) painter.fillRect(rect, ToColour(look.back));
    if (look.glyph != 0) {
        painter.setFont(SymbolFont(20, look.bold));
        painter.setPen(ToColour(look.fore));
        painter.drawText(rect, Qt::AlignCenter, WingdingsGlyph(look.glyph));
    }
    if (look.bump) PaintEffect(painter, rect, SpecialEffect::Bump);
    return image;
}

// The names of the pictures that are equal to another's ("" when all differ).
QString Alike(const std::vector<std::pair<int, QImage>>& pictures) {
    QStringList alike;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            if (pictures[i].second == pictures[j].second)
                alike << QStringLiteral("%1=%2").arg(pictures[i].first).arg(pictures[j].first);
    return alike.join(QLatin1Char(' '));
}

}  // namespace

class TilePaintTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { PretendSymbolFontLacksAll(false); }

    void cachedGlyphsLookAsTheFontDrawsThem() {
        const QSize cell = BoardView::CellRect(1, 1).size();
        for (qreal ratio : {1.0, 2.0})
            for (LookPlace place : {LookPlace::Game, LookPlace::Editor})
                for (int item : kItems)
                    for (char under : {char(0), code::UpElevator}) {
                        const Look look = LookOf(CodeFromItem(item), under, place);
                        const QImage expected = DrawnWithTheFont(look, cell, ratio);
                        const QByteArray what = QByteArray::number(item) + " ratio " + QByteArray::number(ratio);
                        QVERIFY2(Painted(look, cell, ratio) == expected, what.constData());
                        QVERIFY2(Painted(look, cell, ratio) == expected, what.constData());  // from the cache
                    }
    }

    void withoutTheSymbolsEveryTileIsDrawnDifferently() {
        const QSize cell = BoardView::CellRect(1, 1).size();
        const QImage letterInFont = Painted(TemplateLook(item::Letter), cell);
        PretendSymbolFontLacksAll(true);
        std::vector<std::pair<int, QImage>> tiles;
        for (int item : kItems) {
            const Look look = TemplateLook(item);
            tiles.emplace_back(item, Painted(look, cell));
            if (look.glyph != 0) {
                Look bare = look;
                bare.glyph = 0;
                QVERIFY2(tiles.back().second != Painted(bare, cell), QByteArray::number(item).constData());
            }
        }
        QCOMPARE(Alike(tiles), QString());
        // The letter's shape, not the picture the font gave it before.
        QVERIFY(Painted(TemplateLook(item::Letter), cell) != letterInFont);
        // A palette item is smaller than a cell: still all different.
        tiles.clear();
        for (int item : kItems) tiles.emplace_back(item, Painted(TemplateLook(item), QSize(24, 24)));
        QCOMPARE(Alike(tiles), QString());
    }

    // Without his picture files Carl is drawn as his face, or as the stick
    // figure when the font lacks the face too.
    void carlWithoutPicturesIsAStickFigureWithoutTheFace() {
        const QSize size(29, 29);
        const QImage face = CarlPicture(QStringLiteral("/nonexistent/carl.png"), size, 1).toImage();
        PretendSymbolFontLacksAll(true);
        const QImage figure = CarlPicture(QStringLiteral("/nonexistent/carl.png"), size, 1).toImage();
        QVERIFY(figure != face);
        QImage empty(figure.size(), figure.format());
        empty.fill(Qt::transparent);
        QVERIFY(figure != empty);
    }

    // Without the symbols the game's other symbols get shapes too, each its
    // own: the recording mark, the lost letter's figure, the editor's grid
    // switch and shift arrowheads (and the message window uses them).
    void theOtherSymbolsGetShapesOfTheirOwn() {
        const auto figureOf = [](const char* message) {
            MessageWindow window(message, nullptr);
            return window.findChild<QWidget*>(QStringLiteral("lblFigure"))->grab().toImage();
        };
        const QImage lostInFont = figureOf("DYou lose!");
        PretendSymbolFontLacksAll(true);
        const QImage lostShape = figureOf("DYou lose!");
        QVERIFY(lostShape != lostInFont);
        QVERIFY(lostShape != figureOf("+Congratulations!"));
        QVERIFY(lostShape != figureOf(" "));

        QWidget parent;
        std::vector<std::pair<int, QImage>> symbols;
        for (std::uint8_t glyph : {glyph::Keyboard, glyph::ThumbsDown, glyph::GridSwitch, glyph::LeftHead,
                                   glyph::RightHead, glyph::UpHead, glyph::DownHead, std::uint8_t(0)}) {
            auto* label = new FormsLabel(QStringLiteral("symbol"), QRect(0, 0, 28, 28), &parent);
            label->SetBack(Qt::white).SetFore(Qt::black).SetLabelText(WingdingsGlyph(glyph), Qt::AlignCenter, false);
            label->SetSymbolStandIn(ShapesWhereFontLacks({glyph}));
            symbols.emplace_back(glyph, label->grab().toImage());
        }
        QCOMPARE(Alike(symbols), QString());
    }

    void thePaletteAndTheObjectsPageDrawTheShapes() {
        PretendSymbolFontLacksAll(true);
        QWidget editor;
        ObjectsPage help;
        help.resize(help.sizeHint());
        std::vector<std::pair<int, QImage>> palette, examples;
        for (int item : kItems) {
            auto* paletteItem = new PaletteItem(kBackground, item, QRect(0, 0, 32, 32), &editor);
            palette.emplace_back(item, paletteItem->grab().toImage());
            // The page shows every item but open space and Carl.
            if (auto* example = help.findChild<QWidget*>(QStringLiteral("Item%1").arg(item, 2, 10, QLatin1Char('0'))))
                examples.emplace_back(item, example->grab().toImage());
        }
        QCOMPARE(int(examples.size()), int(kItems.size()) - 2);
        QCOMPARE(Alike(palette), QString());
        QCOMPARE(Alike(examples), QString());
    }
};

QTEST_MAIN(TilePaintTest)
#include "tile_paint_test.moc"
