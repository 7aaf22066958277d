// Every Wingdings symbol the game draws exists in the symbol font the
// program loads, so no tile ever shows as an empty box; a font that lacks
// them is noticed, and the player told which package provides the font.

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRawFont>
#include <QtTest>

#include "app/ModalScript.h"
#include "board/TileLooks.h"
#include "core/board/Tiles.h"
#include "shell/IntroWindow.h"
#include "widgets/Fonts.h"
#include "widgets/Wingdings.h"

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

    void theLoadedFontMissesNothing() {
        QVERIFY(MissingSymbols().empty());
        QCOMPARE(MissingSymbolsNotice({}), QString());
    }

    // The lookup pointed at a text font instead: it has some of the symbols
    // but not the letter's envelope nor the bomb.
    void aFontWithoutTheSymbolsIsNoticed() {
        const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!QFile::exists(dejaVu)) QSKIP("DejaVu Sans is not installed");
        const QString family =
            FindSymbolFamily(QStringLiteral("No Such Symbol Font"), {QStringLiteral("/nonexistent/font.ttf"), dejaVu});
        QCOMPARE(family, QStringLiteral("DejaVu Sans"));
        QFont font(family);
        font.setPixelSize(20);
        const QRawFont raw = QRawFont::fromFont(font);
        struct {
            std::uint8_t code;
            bool has;
        } glyphs[] = {
            {0x2B, false},  // letter
            {0x4D, false},  // bomb
            {0x4A, true},   // Carl, the smiling face
            {0xF1, true},   // up-elevator arrow
        };
        for (const auto& g : glyphs) QCOMPARE(FontHasWingdings(raw, g.code), g.has);
        QVERIFY(!FontHasWingdings(QRawFont(), 0x4A));  // a font that did not load has nothing

        const std::vector<std::uint8_t> missing = MissingWingdings(family);
        QVERIFY(std::find(missing.begin(), missing.end(), 0x2B) != missing.end());
        QVERIFY(std::find(missing.begin(), missing.end(), 0x4D) != missing.end());
        QVERIFY(std::find(missing.begin(), missing.end(), 0x4A) == missing.end());
        const QString notice = MissingSymbolsNotice(missing);
        QVERIFY2(notice.contains(QStringLiteral("letter")) && notice.contains(QStringLiteral("bomb")),
                 qPrintable(notice));
        QVERIFY(!notice.contains(QStringLiteral("Carl")));
        QVERIFY(notice.contains(QStringLiteral("\"fonts-symbola\"")));
    }

    void noFontAtAllMissesEverySymbol() {
        const QString family = FindSymbolFamily(QStringLiteral("No Such Symbol Font"), {});
        QCOMPARE(family, QString());
        QCOMPARE(MissingWingdings(family), MappedWingdings());
        QCOMPARE(MissingWingdings(QStringLiteral("No Such Symbol Font")), MappedWingdings());
        const QString notice = MissingSymbolsNotice(MappedWingdings());
        QVERIFY(notice.contains(QStringLiteral("Symbola was not found")));
        // The tiles get shapes of their own, not empty boxes.
        QVERIFY(notice.contains(QStringLiteral("simpler shapes")));
        QVERIFY(!notice.contains(QStringLiteral("plain boxes")));
        QVERIFY(notice.contains(QStringLiteral("\"fonts-symbola\"")));
    }

    // The notice is a plain information box titled "Sortwhirl"; with
    // nothing missing there is none.
    void theNoticeBox() {
        QString title, text;
        QMessageBox::Icon icon{};
        sortwhirl::testing::ModalScript script({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }});
        IntroWindow::NoticeMissingSymbols(nullptr, {0x2B, 0x4D});
        QVERIFY(script.finished());
        QCOMPARE(title, QStringLiteral("Sortwhirl"));
        QCOMPARE(text, MissingSymbolsNotice({0x2B, 0x4D}));
        QCOMPARE(icon, QMessageBox::Information);
        IntroWindow::NoticeMissingSymbols(nullptr, {});  // returns at once, no box to wait for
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
        for (std::uint8_t c :
             {0x2B, 0x3E, 0x44, 0x4A, 0x4D, 0x6E, 0xAF, 0xB0, 0xD7, 0xD8, 0xD9, 0xDA, 0xF1, 0xF2, int('7'), int('>')})
            QVERIFY2(isMapped(c), QByteArray::number(c, 16).constData());
    }

    void symbolsAreTheOnesNamed() {
        QCOMPARE(uint(WingdingsToUnicode(0x4A)), uint(0x263A));   // smiling face
        QCOMPARE(uint(WingdingsToUnicode(0x4D)), uint(0x1F4A3));  // bomb
        QCOMPARE(uint(WingdingsToUnicode(0xF1)), uint(0x21E7));   // up arrow
        QCOMPARE(uint(WingdingsToUnicode(0xF2)), uint(0x21E9));   // down arrow
        QCOMPARE(WingdingsText(">>").size(), 2);                  // two reels, one code unit each
        QCOMPARE(uint(WingdingsToUnicode('A')), uint('A'));       // unmapped: the character itself
    }
};

QTEST_MAIN(GlyphsTest)
#include "glyphs_test.moc"
