// The library's folder, found as the background picture is: beside the game, or where it is
// installed, else in the working folder.
#include "screens/pages/library_folder.h"

#include "library/game_data.h"

std::string libraryFolder() {
    return gameDataPath("puzzles");
}

std::string libraryOrigin(const std::string& indexFile) {
    return "puzzles/" + indexFile;
}
