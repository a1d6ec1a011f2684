// Opening a puzzle file from a page: the installed opener, then the puzzle's session.
#include "screens/pages/puzzle_file_opener.h"

#include <utility>

#include "puzzle/open_puzzle.h"
#include "screens/session/notice.h"
#include "screens/session/puzzle_session.h"

namespace {

// Holds the replaceable opener in a function-local static, built on first use; while it is empty,
// openPuzzleFileAndPlay falls back to openOrNotice.
PuzzleFileOpener& installedOpener() {
    static PuzzleFileOpener opener;
    return opener;
}

bool openOrNotice(const std::string& name) {
    const std::string failure = openPuzzle(name);
    if (!failure.empty()) {
        showNotice(failure.c_str());
        return false;
    }
    // Must follow a successful openPuzzle, because the session takes its clues and board from the
    // game state.
    beginPuzzleSession(name);
    return true;
}

}  // namespace

void setPuzzleFileOpener(PuzzleFileOpener opener) {
    installedOpener() = std::move(opener);
}

bool openPuzzleFileAndPlay(const std::string& name) {
    const PuzzleFileOpener& opener = installedOpener();
    return opener ? opener(name) : openOrNotice(name);
}
