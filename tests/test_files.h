// Files as bytes, for tests that write inputs and check outputs byte for byte.
#pragma once

#include <string>
#include <vector>

// The whole file's bytes, or "<missing>" when it cannot be read or is larger than any puzzle
// file may be (maxPuzzleFileBytes), so a test can never read without end.
std::string readBytes(const std::string& name);

// Replaces the file with exactly these bytes.
void writeBytes(const std::string& name, const std::string& bytes);

// The temporary files replaceFile left beside the named file (its name and ".grilo-tmp"
// followed by anything), sorted.
std::vector<std::string> temporaryFilesBeside(const std::string& name);
