// Reading a whole file's bytes, with a failed read told apart from an empty file.
#pragma once

#include <string>

// Puts every byte of the named file into bytes (no line-end translation). False when the file
// cannot be opened or read (a folder, say); bytes is then unspecified. Throws std::bad_alloc
// when the bytes do not fit in memory.
bool readFileBytes(const std::string& name, std::string& bytes);
