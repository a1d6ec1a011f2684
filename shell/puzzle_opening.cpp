// The game's puzzle opening with the platform's message box for its failures.
#include "shell/puzzle_opening.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "puzzle/open_puzzle.h"
#include "puzzle/utf8_path.h"
#include "screens/session/puzzle_session.h"
#include "shell/platform/platform.h"

std::string puzzleOriginOf(const char* name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(pathOf(name), error);
    // The path is tidied by its text alone, without following links: from the working folder
    // /games, "a/../b" becomes "/games/b".
    return error ? std::string(name) : textOf(path.lexically_normal());
}

bool loadPuzzleOrSayWhy(const char* name) {
    const std::string failure = openPuzzle(name);
    // An empty string is openPuzzle's sign of success; otherwise its text is what the box shows.
    if (failure.empty()) {
        return true;
    }
    platform().messageBox(failure.c_str(), "Cannot Open The Puzzle", BoxIcon::Error);
    return false;
}

bool openPuzzleOrSayWhy(const char* name) {
    if (!loadPuzzleOrSayWhy(name)) {
        return false;
    }
    // Reached only after a successful load, so a failed one starts no new session.
    beginPuzzleSession(puzzleOriginOf(name));
    return true;
}
