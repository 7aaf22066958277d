#include "widgets/Wingdings.h"

#include <QFontInfo>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "core/text/Cp1252.h"
#include "widgets/Fonts.h"

namespace sortwhirl {

namespace {

struct GlyphMap {
    std::uint8_t code;
    char32_t unicode;
    const char* name;  // what the player sees it as
};

constexpr std::array<GlyphMap, 15> kGlyphs = {{
    {0x2B, 0x1F583, "letter"},          // envelope: a letter to collect, the menu's title
    {0x37, 0x1F5AE, "recording mark"},  // keyboard: recording keystrokes
    {0x3E, 0x2707, "reel"},             // tape reel: the rolling reel, and playback ">>"
    {0x44, 0x1F44E, "thumbs down"},     // a letter was blown up
    {0x4A, 0x263A, "Carl"},             // smiling face
    {0x4D, 0x1F4A3, "bomb"},
    {0x6E, 0x25A0, "fragile box"},  // filled square
    {0xAF, 0x2735, "star"},         // pinwheel star: the help window's title
    {0xB0, 0x2BD0, "grid switch"},  // square position indicator: the editor's grid switch
    {0xD7, 0x2B98, "left arrow"},   // arrowheads: the editor's shift buttons
    {0xD8, 0x2B9A, "right arrow"},
    {0xD9, 0x2B99, "up arrow"},
    {0xDA, 0x2B9B, "down arrow"},
    {0xF1, 0x21E7, "up-elevator"},    // white up arrow
    {0xF2, 0x21E9, "down-elevator"},  // white down arrow
}};

}  // namespace

char32_t WingdingsToUnicode(std::uint8_t code) {
    for (const auto& g : kGlyphs)
        if (g.code == code) return g.unicode;
    return Cp1252ToUnicode(code);
}

QString WingdingsGlyph(std::uint8_t code) {
    char32_t cp = WingdingsToUnicode(code);
    return QString::fromUcs4(&cp, 1);
}

QString WingdingsText(const std::string& codes) {
    QString text;
    for (char c : codes) text += WingdingsGlyph(static_cast<std::uint8_t>(c));
    return text;
}

bool FontHasWingdings(const QRawFont& font, std::uint8_t code) {
    return font.isValid() && font.supportsCharacter(WingdingsToUnicode(code));
}

std::vector<std::uint8_t> MissingWingdings(const QString& family) {
    std::vector<std::uint8_t> missing = MappedWingdings();
    if (family.isEmpty()) return missing;
    QFont font(family);
    font.setPixelSize(20);
    // A family the system does not have falls back to another font, whose
    // symbols are no sign of the one asked for.
    if (QFontInfo(font).family() != family) return missing;
    const QRawFont raw = QRawFont::fromFont(font);
    std::erase_if(missing, [&raw](std::uint8_t code) { return FontHasWingdings(raw, code); });
    return missing;
}

std::vector<std::uint8_t> MissingSymbols() { return MissingWingdings(SymbolFamily()); }

namespace {

std::optional<bool>& LacksAllOverride() {
    static std::optional<bool> lacksAll;
    return lacksAll;
}

}  // namespace

bool SymbolFontDraws(std::uint8_t code) {
    if (const std::optional<bool>& lacksAll = LacksAllOverride(); lacksAll && *lacksAll) return false;
    static const bool shapesAsked = qEnvironmentVariableIsSet("SORTWHIRL_SYMBOL_SHAPES");
    if (shapesAsked && !LacksAllOverride()) return false;
    static const std::vector<std::uint8_t> missing = MissingSymbols();
    return std::find(missing.begin(), missing.end(), code) == missing.end();
}

void PretendSymbolFontLacksAll(bool lacksAll) { LacksAllOverride() = lacksAll; }

QString MissingSymbolsNotice(const std::vector<std::uint8_t>& missing) {
    if (missing.empty()) return QString();
    QStringList names;
    for (std::uint8_t code : missing)
        for (const auto& g : kGlyphs)
            if (g.code == code) names << QString::fromLatin1(g.name);
    const QString what = missing.size() == kGlyphs.size()
                             ? QStringLiteral(
                                   "The symbol font Symbola was not found, so the tiles of the board "
                                   "(letters, bombs, Carl and the rest) and the game's other symbols are "
                                   "drawn as simpler shapes of the game's own.")
                             : QStringLiteral(
                                   "The symbol font lacks some of the game's symbols, which are drawn "
                                   "as simpler shapes of the game's own: %1.")
                                   .arg(names.join(QStringLiteral(", ")));
    return what + QStringLiteral("\n\nThe package \"%1\" provides the font; install it and start the game again.")
                      .arg(QString::fromLatin1(kSymbolFontPackage));
}

std::vector<std::uint8_t> MappedWingdings() {
    std::vector<std::uint8_t> codes;
    for (const auto& g : kGlyphs) codes.push_back(g.code);
    return codes;
}

}  // namespace sortwhirl
