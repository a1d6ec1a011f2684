// Reading a whole file's bytes, regular files only, with each way it can fail told apart.
#pragma once

#include <cstdint>
#include <string>

// How reading a whole file ended.
enum class FileRead {
    Read,        // every byte is in
    CannotOpen,  // missing, or not permitted
    NotRegular,  // a folder, FIFO, device or socket: never read, so never waited on
    TooLarge,    // more than the bound, by its size or by what it gave while being read
    ReadFailed,  // the system reported an error part way
    NoMemory,    // its bytes do not fit in memory
};

// Puts every byte of the named file into bytes (no line-end translation). Opening never waits
// (a FIFO is refused, not opened for reading), and a file is refused without being read when
// its size is above maxBytes; one that gives more than maxBytes while read (it grows) is
// refused a chunk past the bound. Unless Read, bytes is unspecified.
FileRead readFileBytes(const std::string& name, std::string& bytes, std::int64_t maxBytes);

// The failure in words for a message about the file, as "it is not a regular file"; a bound
// that is a whole number of MiB is named in MiB, any other in bytes. Empty for Read.
std::string fileReadProblem(FileRead result, std::int64_t maxBytes);
