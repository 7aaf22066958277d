// Every Wingdings symbol the game draws exists in the symbol font the
// program loads, so no tile ever shows as an empty box.

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QtTest>

#include "board/Wingdings.h"
#include "board/TileLooks.h"
#include "widgets/Fonts.h"

using namespace sortwhirl;

class GlyphsTest : public QObject {
    Q_OBJECT
private slots:
    void symbolFontIsLoaded() {
        QCOMPARE(SymbolFamily(), QStringLiteral("Symbola"));
        QCOMPARE(QFontInfo(SymbolFont(20)).family(), QStringLiteral("Symbola"));
    }

    void everyMappedGlyphIsInTheFont() {
        const QFont font = SymbolFont(20);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        const QFontMetrics metrics(font);
        for (std::uint8_t code : MappedWingdings()) {
            const char32_t cp = WingdingsToUnicode(code);
            const QByteArray what = QByteArray::number(code, 16) + " -> U+" + QByteArray::number(uint(cp), 16);
            QVERIFY2(raw.supportsCharacter(cp), what.constData());
            QVERIFY2(metrics.inFontUcs4(cp), what.constData());
        }
    }

    void everyCodeTheGameUsesIsMapped() {
        const std::vector<std::uint8_t> mapped = MappedWingdings();
        auto isMapped = [&](std::uint8_t c) { return std::find(mapped.begin(), mapped.end(), c) != mapped.end(); };
        // Tiles, the menu's envelopes, the loss message, the help title, the
        // editor's shift and grid buttons, the recording and playback marks.
        for (int item : kItems) {
            const std::uint8_t g = TemplateLook(item).glyph;
            if (g) QVERIFY2(isMapped(g), QByteArray::number(item).constData());
        }
        for (std::uint8_t c : {0x2B, 0x3E, 0x44, 0x4A, 0x4D, 0x6E, 0xAF, 0xB0, 0xD7, 0xD8, 0xD9, 0xDA, 0xF1, 0xF2,
                               int('7'), int('>')})
            QVERIFY2(isMapped(c), QByteArray::number(c, 16).constData());
    }

    void symbolsAreTheOnesNamed() {
        QCOMPARE(uint(WingdingsToUnicode(0x4A)), uint(0x263A));  // smiling face
        QCOMPARE(uint(WingdingsToUnicode(0x4D)), uint(0x1F4A3)); // bomb
        QCOMPARE(uint(WingdingsToUnicode(0xF1)), uint(0x21E7));  // up arrow
        QCOMPARE(uint(WingdingsToUnicode(0xF2)), uint(0x21E9));  // down arrow
        QCOMPARE(WingdingsText(">>").size(), 2);                 // two reels, one code unit each
        QCOMPARE(uint(WingdingsToUnicode('A')), uint('A'));      // unmapped: the character itself
    }
};

QTEST_MAIN(GlyphsTest)
#include "glyphs_test.moc"
