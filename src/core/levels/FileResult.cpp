/*
 * Gives the player or the tools a short English account of a file problem.
 */
#include "core/levels/FileResult.h"

namespace sortwhirl {

std::string Describe(const FileProblem& problem) {
    const std::string at = "line " + std::to_string(problem.line);
    switch (problem.kind) {
    case FileError::Missing: return "no such file";
    case FileError::Folder: return "it is a folder, not a file";
    case FileError::Fifo: return "it is a FIFO (named pipe), not a file";
    case FileError::Device: return "it is a device, not a file";
    case FileError::Socket: return "it is a socket, not a file";
    case FileError::Unreadable: return "the file cannot be read";
    case FileError::TooBig: return "the file is too big";
    case FileError::Binary: return "the file is binary (it holds a NUL byte)";
    case FileError::TooFewLines: return "the file ends before " + at;
    case FileError::Malformed: return at + " is malformed";
    case FileError::BadName: return "the file name is no level's name";
    }
    // Reached only for a kind outside the listed ones.
    return "the file cannot be used";
}

}  // namespace sortwhirl
