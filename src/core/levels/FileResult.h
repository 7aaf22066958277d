#pragma once
// What reading one of the game's files gives: its content, or why it could
// not be used. The reason is kept so that it can be told to the player or
// printed by the tools.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace sortwhirl {

enum class FileError {
    Missing,      // nothing at the path (or a link to nothing)
    Folder,       // a folder where the file should be
    Fifo,         // a FIFO (named pipe) where the file should be
    Device,       // a device node where the file should be
    Socket,       // a socket where the file should be
    Unreadable,   // the file exists but could not be opened or read
    TooBig,       // bigger than any file of the game
    Binary,       // holds a NUL byte
    TooFewLines,  // ends before its last required line (line: the first one missing)
    Malformed,    // a line that cannot be what the layout wants there (line: which)
    BadName,      // a file name that is no level's name
};

struct FileProblem {
    FileError kind = FileError::Missing;
    std::size_t line = 0;  // 1-based line the problem is on; 0 for the whole file

    friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// A short English account of the problem, e.g. "line 4 is malformed".
std::string Describe(const FileProblem& problem);

// The content of a file, or the problem that kept it from being read.
template <class T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : v_(std::move(value)) {}
    FileResult(FileProblem problem) : v_(problem) {}
    FileResult(FileError kind, std::size_t line = 0) : v_(FileProblem{kind, line}) {}

    bool has_value() const { return v_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    // Only for a failed read.
    const FileProblem& error() const { return std::get<1>(v_); }

private:
    std::variant<T, FileProblem> v_;
};

}  // namespace sortwhirl
