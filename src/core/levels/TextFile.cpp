#include "core/levels/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace sortwhirl {

namespace fs = std::filesystem;

std::optional<FileError> NotAFileReason(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return FileError::Missing;
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return FileError::Folder;
    if (S_ISFIFO(st.st_mode)) return FileError::Fifo;
    if (S_ISSOCK(st.st_mode)) return FileError::Socket;
    return FileError::Device;
}

bool TextFileExists(const fs::path& file) { return !NotAFileReason(file); }

FileResult<std::vector<std::string>> ReadTextLines(const fs::path& file, std::size_t maxBytes) {
    if (const auto notAFile = NotAFileReason(file)) return *notAFile;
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

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of a temporary name ".NAME.tmp<pid>-<n>", or nothing
// when the name is not one of ours.
std::optional<pid_t> WriterOfTemporaryName(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(dash + 1))) return std::nullopt;
    const std::size_t tmp = name.rfind(".tmp", dash);
    if (tmp == std::string_view::npos || tmp < 2) return std::nullopt;  // NAME is never empty
    const std::string_view digits = name.substr(tmp + 4, dash - tmp - 4);
    if (!AllDigits(digits)) return std::nullopt;
    long long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A plain file (not followed through a link) last changed at least `minAge` ago.
bool IsOldRegularFile(const fs::path& file, std::chrono::seconds minAge) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return std::time(nullptr) - st.st_mtime >= minAge.count();
}

// Where a write to `file` really lands: the file a link points to, else the path itself.
fs::path WrittenPath(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::error_code ec;
    fs::path target = fs::canonical(file, ec);
    return ec ? file : target;
}

}  // namespace

bool IsOtherThanRegularFile(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return false;  // nothing there
    if (S_ISLNK(st.st_mode) && ::stat(file.c_str(), &st) != 0) return true;
    return !S_ISREG(st.st_mode);
}

std::optional<std::string> WriteRefusal(const fs::path& file) {
    // An empty path is a file in a folder that does not exist (a refused folder name).
    if (file.empty()) return std::string("lies in no folder");
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return std::nullopt;  // nothing there yet: a new file
    if (S_ISLNK(st.st_mode) && ::stat(file.c_str(), &st) != 0) return std::string("is a link to nothing");
    if (S_ISDIR(st.st_mode)) return std::string("is a folder");
    if (!S_ISREG(st.st_mode)) return std::string("is not a regular file");
    // Root may write anything, so for root the owner's write bit stands for
    // the player's wish that the file be kept.
    const bool writable =
        ::geteuid() == 0 ? (st.st_mode & S_IWUSR) != 0 : ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
    if (!writable) return std::string("is read-only");
    return std::nullopt;
}

bool WriteTextLinesAtomically(const fs::path& file, const std::vector<std::string>& lines) {
    if (WriteRefusal(file)) return false;
    const fs::path target = WrittenPath(file);
    RemoveStaleTemporaryFiles(target.parent_path().empty() ? fs::path(".") : target.parent_path());

    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    const fs::path temp = TemporaryBeside(target);
    std::error_code ec;
    {
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        ok = std::fflush(out) == 0 && ok;
        // The new file keeps the permissions the player gave the old one.
        if (replacing) ok = ::fchmod(::fileno(out), old.st_mode & 0777) == 0 && ok;
        ok = ::fsync(::fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
        if (!ok) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

void RemoveStaleTemporaryFiles(const fs::path& folder, std::chrono::seconds minAge) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto pid = WriterOfTemporaryName(name);
        if (!pid || !ProcessIsGone(*pid) || !IsOldRegularFile(it->path(), minAge)) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace sortwhirl
