// Reading one of the player's own files whole, telling a missing file from one that is there
// but cannot be read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How reading one of the player's files ended.
enum class UserFileRead {
    Read,        // every byte is in
    Missing,     // nothing is at the name (or a folder on its way is missing or not a folder)
    Unreadable,  // it is there, but the system refuses it or fails reading it
    NotRegular,  // a folder, FIFO, device or socket at the name: never read
    TooLarge,    // larger than the bound the caller gave
};

// Reads the named file into bytes, refusing one larger than maxBytes by its size before
// reading any of it, and one that grows past maxBytes while read once maxBytes + 1 bytes are in.
// Unless Read or Missing, problem gives the reason in words ("permission denied", "it is not a
// regular file", "it is larger than 46158080 bytes"); bytes is then unspecified.
UserFileRead readUserFile(const std::string& name, std::int64_t maxBytes, std::string& bytes,
                          std::string& problem);

// Asked before each open of a player's file: 0 to open it, else the errno of a failed open
// (EACCES, EIO), as if the system had refused the file.
using UserFileOpenFailure = std::function<int(const std::string& name)>;

// Test hook: while set, each open of a player's file asks `failure` first; an empty one, the
// default, opens every file. For faults no file mode can make (for root, or at all: EIO).
void setUserFileOpenFailureForTests(UserFileOpenFailure failure);
