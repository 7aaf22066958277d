#include "board/Wingdings.h"

#include <array>

#include "core/text/Cp1252.h"

namespace sortwhirl {

namespace {

struct GlyphMap {
    std::uint8_t code;
    char32_t unicode;
};

constexpr std::array<GlyphMap, 15> kGlyphs = {{
    {0x2B, 0x1F583},  // envelope: a letter to collect, the menu's title
    {0x37, 0x1F5AE},  // keyboard: recording keystrokes
    {0x3E, 0x2707},   // tape reel: the rolling reel, and playback ">>"
    {0x44, 0x1F44E},  // thumbs down: a letter was blown up
    {0x4A, 0x263A},   // smiling face: Carl
    {0x4D, 0x1F4A3},  // bomb
    {0x6E, 0x25A0},   // filled square: the fragile box
    {0xAF, 0x2735},   // pinwheel star: the help window's title
    {0xB0, 0x2BD0},   // square position indicator: the editor's grid switch
    {0xD7, 0x2B98},   // arrowheads: the editor's shift buttons
    {0xD8, 0x2B9A},
    {0xD9, 0x2B99},
    {0xDA, 0x2B9B},
    {0xF1, 0x21E7},   // white up arrow: up-elevator
    {0xF2, 0x21E9},   // white down arrow: down-elevator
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

std::vector<std::uint8_t> MappedWingdings() {
    std::vector<std::uint8_t> codes;
    for (const auto& g : kGlyphs)
        codes.push_back(g.code);
    return codes;
}

}  // namespace sortwhirl
