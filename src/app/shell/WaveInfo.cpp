/*
 * Reads a RIFF/WAVE header. It checks the 12-byte RIFF head, then walks the chunks, taking the
 * sample format from "fmt " and stopping at "data", whose size is clamped to what the file really
 * holds. Fields are put together byte by byte as little-endian, whatever the host's byte order.
 */
#include "shell/WaveInfo.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sortwhirl {

namespace {

std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

std::optional<WaveLayout> ReadWaveLayout(const std::string& path) {
    std::error_code ec;
    // The file size is needed later to clamp the data chunk's claimed size.
    const auto fileSize = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return std::nullopt;

    WaveLayout layout;
    // The cap of 64 chunks bounds the walk through a file made of many small or garbled chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // A "fmt " chunk shorter than 16 bytes is refused; only its first 16 bytes are read.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            layout.formatTag = Le16(fmt);
            layout.channels = Le16(fmt + 2);
            layout.sampleRate = Le32(fmt + 4);
            layout.byteRate = Le32(fmt + 8);
            layout.bitsPerSample = Le16(fmt + 14);
            // Skips the rest of the chunk plus its pad byte: size 18 skips 2, and size 17 skips 1
            // + 1 = 2.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A "data" chunk before any "fmt " leaves byteRate at 0; refusing it also keeps
            // seconds() from dividing by zero.
            if (layout.byteRate == 0) return std::nullopt;
            // A header that claims more data than the file holds plays only what is there.
            const auto here = static_cast<std::uintmax_t>(in.tellg());
            // For example, a 1000-byte file with data starting at 44 and a claimed size of 2000
            // gives 956 bytes.
            const std::uintmax_t available = fileSize > here ? fileSize - here : 0;
            layout.dataOffset = here;
            layout.dataBytes = size < available ? size : available;
            return layout;
        } else {
            // Any other chunk is skipped whole, including its pad byte when the size is odd.
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
        // Any stream failure ends the walk with no layout.
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> WaveSeconds(const std::string& path) {
    const auto layout = ReadWaveLayout(path);
    if (!layout) return std::nullopt;
    return layout->seconds();
}

}  // namespace sortwhirl
