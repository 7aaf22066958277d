#pragma once
// Every tile and several symbols are Wingdings code points; here they are
// turned into the Unicode symbols the symbol font (Symbola) draws.

#include <QString>
#include <cstdint>
#include <vector>

namespace sortwhirl {

// The Unicode symbol of a Wingdings code point the game uses; other code
// points map to their Windows-1252 character.
char32_t WingdingsToUnicode(std::uint8_t code);
// A string of Wingdings code points (e.g. ">>") as drawable text.
QString WingdingsText(const std::string& codes);
QString WingdingsGlyph(std::uint8_t code);
// Every Wingdings code point the game draws.
std::vector<std::uint8_t> MappedWingdings();

}  // namespace sortwhirl
