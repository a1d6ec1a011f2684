// The library's folder, found as the background picture is: in the working folder.
#include "screens/library_folder.h"

std::string libraryFolder() {
    return "puzzles";
}

std::string libraryOrigin(const std::string& indexFile) {
    return "puzzles/" + indexFile;
}
