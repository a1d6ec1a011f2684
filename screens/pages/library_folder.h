// Where the game's own puzzles are found.
#pragma once

#include <string>

// The folder holding the library's index and pictures: "puzzles" where the game's data is found
// (gameDataPath), as the build and the installers put it.
std::string libraryFolder();

// The origin a library puzzle's session is known by: "puzzles/" and the index's file name.
std::string libraryOrigin(const std::string& indexFile);
