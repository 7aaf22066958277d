// The looks function: what each tile shows in the game, the editor and the
// help, with and without a container under its occupant, and where the
// editor's grid line shows.

#include <QtTest>

#include "board/TileLooks.h"

using namespace sortwhirl;

namespace {

constexpr Rgb kLiftGround{64, 0, 0};
constexpr Rgb kLiftGlyph{255, 255, 0};
constexpr Rgb kBoxGround{192, 64, 0};
constexpr Rgb kCarlGlyph{192, 0, 192};
constexpr Rgb kOtherGround{1, 2, 3};

QString Text(Rgb c) { return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

}  // namespace

class TileLooksTest : public QObject {
    Q_OBJECT
private slots:
    void cells_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("under");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("fore");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("bump");
        const int game = static_cast<int>(LookPlace::Game), editor = static_cast<int>(LookPlace::Editor);
        auto row = [](const char* name, char code, char under, int place, Rgb fore, Rgb back, bool opaque, bool bump) {
            QTest::newRow(name) << int(code) << int(under) << place << Text(fore) << Text(back) << opaque << bump;
        };
        // Open space shows the board's background, and never a container
        // (what an occupant leaves behind when it walks out of one).
        row("open on the background", code::Open, 0, game, kDefaultText, kOtherGround, true, false);
        row("open left by an occupant", code::Open, code::UpElevator, game, kDefaultText, kOtherGround, true, false);
        // An occupant in an elevator: framed, in the elevator's colours.
        row("carl in an elevator, editor", code::Carl, code::UpElevator, editor, kLiftGlyph, kLiftGround, true, true);
        row("reel in an elevator", code::Reel, code::DownElevator, game, kLiftGlyph, kLiftGround, true, true);
        row("letter in an elevator", code::Letter, code::UpElevator, game, kLiftGlyph, kLiftGround, true, true);
        // In an empty box only the frame is added.
        row("box in an empty box", code::Box, code::EmptyBox, editor, kDefaultText, kBoxGround, true, true);
        row("carl in an empty box, editor", code::Carl, code::EmptyBox, editor, kCarlGlyph, kBackground, false, true);
        // In the game Carl's glyph takes his ground's colour: only his picture shows.
        row("carl, game", code::Carl, 0, game, kBackground, kBackground, false, false);
        row("carl in an elevator, game", code::Carl, code::UpElevator, game, kLiftGround, kLiftGround, true, true);
        row("carl in an empty box, game", code::Carl, code::EmptyBox, game, kBackground, kBackground, false, true);
        // The editor shows Carl as the palette does, whatever the game shows.
        row("carl, editor", code::Carl, 0, editor, kCarlGlyph, kBackground, false, false);
    }

    void cells() {
        QFETCH(int, code);
        QFETCH(int, under);
        QFETCH(int, place);
        const Look look =
            LookOf(static_cast<char>(code), static_cast<char>(under), static_cast<LookPlace>(place), kOtherGround);
        QTEST(Text(look.fore), "fore");
        QTEST(Text(look.back), "back");
        QTEST(look.opaque, "opaque");
        QTEST(look.bump, "bump");
    }

    // A tile standing in nothing looks as its palette item does; the palette
    // and help show the standard background.
    void plainTilesLookLikeTheirPaletteItem() {
        for (int n : kItems) {
            if (n == item::Open || n == item::Carl) continue;
            QCOMPARE(LookOf(CodeFromItem(n), 0, LookPlace::Game, kOtherGround), TemplateLook(n));
            QCOMPARE(LookOf(CodeFromItem(n), 0, LookPlace::Editor, kOtherGround), TemplateLook(n));
        }
        QCOMPARE(Text(TemplateLook(item::Open).back), Text(kBackground));
        QCOMPARE(LookOf(code::UpElevator, 0, LookPlace::Game), TemplateLook(item::UpElevator));
    }

    // The grid line goes round flat cells only, and only while the grid is on.
    void gridLineOnFlatCellsOnly() {
        QVERIFY(ShowsGridLine(TemplateLook(item::Open), true));
        QVERIFY(ShowsGridLine(TemplateLook(item::Letter), true));
        QVERIFY(!ShowsGridLine(TemplateLook(item::Box), true));
        QVERIFY(!ShowsGridLine(LookOf(code::Reel, code::EmptyBox, LookPlace::Editor), true));
        QVERIFY(!ShowsGridLine(TemplateLook(item::Open), false));
    }
};

QTEST_MAIN(TileLooksTest)
#include "tile_looks_test.moc"
