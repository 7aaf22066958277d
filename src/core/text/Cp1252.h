#pragma once
// Windows-1252 <-> UTF-8. The core keeps every text of the game (titles,
// hints, messages, tile codes) as single Windows-1252 bytes, the way the
// level files hold them; the windows convert at their edge.

#include <string>

namespace sortwhirl {

std::string Cp1252ToUtf8(const std::string& bytes);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& utf8);
// Unicode code point of one Windows-1252 byte (undefined bytes map to themselves).
char32_t Cp1252ToUnicode(unsigned char b);
// The Windows-1252 byte of a code point, or -1 when there is none.
int UnicodeToCp1252(char32_t cp);

}  // namespace sortwhirl
