#include "core/levels/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace sortwhirl {

namespace fs = std::filesystem;

bool TextFileExists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

FileResult<std::vector<std::string>> ReadTextLines(const fs::path& file, std::size_t maxBytes) {
    if (!TextFileExists(file)) return FileError::Missing;
    std::ifstream in(file, std::ios::binary);
    if (!in) return FileError::Unreadable;

    // Read in chunks, at most one byte past the cap, so a huge file costs no
    // more than that and a small one (the usual case) no more than itself.
    std::string bytes;
    char chunk[8192];
    while (bytes.size() <= maxBytes && in) {
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return FileError::Unreadable;
    if (bytes.size() > maxBytes) return FileError::TooBig;
    if (bytes.find('\0') != std::string::npos) return FileError::Binary;

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;  // the CR of a CR LF
        lines.emplace_back(bytes, start, stop - start);
        start = end + 1;
    }
    return lines;
}

namespace {

// A name for the temporary file beside the target that no other writer of
// this process or another one picks at the same time.
fs::path TemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += file.filename().string();
    name += ".tmp";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return file.parent_path() / name;
}

}  // namespace

bool WriteTextLinesAtomically(const fs::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    const fs::path temp = TemporaryBeside(file);
    std::error_code ec;
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        ok = std::fflush(out) == 0 && ok;
        ok = ::fsync(::fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
        if (!ok) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace sortwhirl
