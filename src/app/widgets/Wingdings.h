#pragma once
// Every tile and several symbols are Wingdings code points; here they are
// turned into the Unicode symbols the symbol font (Symbola) draws.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class QRawFont;

namespace sortwhirl {

// The Unicode symbol of a Wingdings code point the game uses; other code
// points map to their Windows-1252 character.
char32_t WingdingsToUnicode(std::uint8_t code);
// A string of Wingdings code points (e.g. ">>") as drawable text.
QString WingdingsText(const std::string& codes);
QString WingdingsGlyph(std::uint8_t code);
// Every Wingdings code point the game draws.
std::vector<std::uint8_t> MappedWingdings();

// The package that provides the symbol font on Debian and its kin.
inline constexpr const char* kSymbolFontPackage = "fonts-symbola";

// Whether the font itself has the symbol of this Wingdings code point
// (false for a font that did not load). A tile whose symbol the font lacks
// would be drawn as the font's empty box.
bool FontHasWingdings(const QRawFont& font, std::uint8_t code);
// The code points of MappedWingdings that the font family lacks, in the
// same order; all of them when the family is "" or not installed.
std::vector<std::uint8_t> MissingWingdings(const QString& family);
// The same for the symbol font the windows draw with.
std::vector<std::uint8_t> MissingSymbols();
// Whether the tiles draw this symbol from the symbol font: false for the
// symbols it lacks (all of them without the font), which the board, the
// editor's palette and the help draw as shapes of their own instead. Asked
// of the loaded font once. Setting SORTWHIRL_SYMBOL_SHAPES in the
// environment shows the shapes with the font installed.
bool SymbolFontDraws(std::uint8_t code);
// Makes every symbol count as missing (true), or goes back to asking the
// font (false): for tests and for looking at the shapes.
void PretendSymbolFontLacksAll(bool lacksAll);
// What to tell the player about the missing symbols: which they are and the
// package that provides the font. "" when none is missing.
QString MissingSymbolsNotice(const std::vector<std::uint8_t>& missing);

}  // namespace sortwhirl
