// Reading a whole file's bytes, with a failed read told apart from an empty file.
#pragma once

#include <cstdint>
#include <string>

// Puts every byte of the named file into bytes (no line-end translation). False when the file
// cannot be opened or read (a folder, say), when it holds more than maxBytes (an endless one
// such as /dev/zero included), or when its bytes do not fit in memory; bytes is then
// unspecified.
bool readFileBytes(const std::string& name, std::string& bytes, std::int64_t maxBytes);
