// Writing a file so that it is either wholly replaced or left as it was.
#pragma once

#include <functional>
#include <string>

// Writes the file of the name it is given; false when the writing failed.
using FileWriter = std::function<bool(const std::string&)>;

// Calls write with the name of a new, empty file beside the file, made for this call alone
// (makeUniqueSystemFile), then renames the result over the file. So the file is replaced whole
// or not at all: a failed write leaves the old one as it was, and a symlink, FIFO or other file
// in its place is itself replaced, never written through. Writers of one file at the same time,
// in threads or processes, each write their own temporary file, and the file is always one of
// theirs whole. False when the temporary file cannot be made, write gives false or the rename
// fails; the temporary file is then removed, and problem holds the system's words for a failed
// rename (empty for a failed write, a temporary file that cannot be made among them). problem is
// empty after a replacement.
bool replaceFile(const std::string& name, const FileWriter& write, std::string& problem);

// replaceFile with a writer of exactly these bytes.
bool replaceFileBytes(const std::string& name, const std::string& bytes, std::string& problem);
