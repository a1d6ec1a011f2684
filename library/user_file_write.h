// Writing one of the player's own files: its folder made first, the file replaced whole.
#pragma once

#include <string>

// Makes `folder` and the folders above it that are missing. False, with the reason in problem,
// when it cannot; an empty `folder` (the environment names no place for it) gives `noFolder` as
// the reason.
bool makeUserFolder(const std::string& folder, const std::string& noFolder, std::string& problem);

// Replaces the named file whole with `bytes` (replaceFileBytes). False, with the reason in
// problem, when the old file was left as it was or none was written.
bool writeUserFile(const std::string& name, const std::string& bytes, std::string& problem);
