// Writing a file so that it is either wholly replaced or left as it was.
#pragma once

#include <functional>
#include <string>

// Writes the file of the name it is given; false when the writing failed.
using FileWriter = std::function<bool(const std::string&)>;

// Calls write with a temporary name beside the file (whatever was left at that name removed
// first), then renames the result over the file. So the file is replaced whole or not at all: a
// failed write leaves the old one as it was, and a symlink, FIFO or other file in its place is
// itself replaced, never written through. False when write gives false or the rename fails; the
// temporary file is then removed, and problem holds the system's words for a failed rename
// (empty for a failed write). problem is empty after a replacement.
bool replaceFile(const std::string& name, const FileWriter& write, std::string& problem);

// replaceFile with a writer of exactly these bytes.
bool replaceFileBytes(const std::string& name, const std::string& bytes, std::string& problem);
