/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of Unicode code points. Cp1252ToUtf8
 * maps each byte through Cp1252ToUnicode and encodes the result with AppendUtf8. Utf8ToCp1252
 * decodes one UTF-8 sequence at a time and maps its code point back through UnicodeToCp1252,
 * writing '?' for anything it cannot decode or hold. Only bytes 0x80..0x9F differ from their own
 * code points, and kHigh holds their code points.
 */
#include "core/text/Cp1252.h"

namespace sortwhirl {
namespace {
// 0x80..0x9F; 0 marks bytes Windows-1252 leaves undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Picks one to four bytes by range; for example 0xE9 gives 0xC0|(0xE9>>6)=0xC3, then
// 0x80|(0xE9&0x3F)=0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

char32_t Cp1252ToUnicode(unsigned char b) {
    // Bytes outside 0x80..0x9F, and the undefined ones inside it, map to the same code point, so
    // every byte has an answer.
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return b;
}

int UnicodeToCp1252(char32_t cp) {
    // ASCII and 0xA0..0xFF are the same number in both sets, so they need no table lookup.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp && cp != 0) return 0x80 + i;
    // Undefined bytes map to themselves here too, so Cp1252ToUnicode and this function round-trip
    // them.
    if (cp >= 0x80 && cp <= 0x9F && kHigh[cp - 0x80] == 0) return static_cast<int>(cp);
    return -1;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    // A lower bound, since each input byte becomes one to three output bytes.
    out.reserve(bytes.size());
    for (unsigned char b : bytes) AppendUtf8(out, Cp1252ToUnicode(b));
    return out;
}

std::string Utf8ToCp1252(const std::string& s) {
    std::string out;
    // Each complete sequence or bad byte adds exactly one byte, so the output never outgrows the
    // input.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t len;
        // The lead byte gives the sequence length and its payload bits; for "é" (C3 A9) it gives 3
        // with length 2.
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            // A stray continuation byte or a lead byte of 0xF8 or above costs one '?' and one
            // byte.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives one '?' and ends the loop, dropping its
        // remaining bytes.
        if (i + len > s.size()) {
            out += '?';
            break;
        }
        bool ok = true;
        // Each continuation byte must match 10xxxxxx; for C3 A9 this builds (3<<6)|0x29 = 0xE9.
        for (std::size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
        // new start.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        int b = UnicodeToCp1252(cp);
        // The cast through unsigned char keeps values 0x80..0xFF intact in a signed char.
        out += b < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(b));
        i += len;
    }
    return out;
}

}  // namespace sortwhirl
