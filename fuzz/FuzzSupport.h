#pragma once
// What every fuzz target shares: a scratch folder for the files the readers
// open, and the check that stops the run when a promise of the code is broken.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace sortwhirl::fuzz {

// For the checks a target runs after every step: compiled without coverage
// tracing, so that scanning a whole board costs plain loads instead of a
// call into the fuzzer per comparison (they hold nothing worth exploring).
#define FUZZ_UNTRACED __attribute__((no_sanitize("coverage")))

// Stops the run, so libFuzzer saves the input that broke the promise.
#define FUZZ_REQUIRE(condition)                                                          \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            __builtin_trap();                                                            \
        }                                                                                \
    } while (0)

// One scratch folder per fuzzing process, removed when it ends.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            // In memory when it can be: the writers sync every file they write.
            std::error_code ec;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            std::string pattern = (base / "sortwhirl-fuzz-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    return folder.path;
}

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input as the named file in the scratch folder.
inline std::filesystem::path PutFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path file = ScratchFolder() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
}

}  // namespace sortwhirl::fuzz
