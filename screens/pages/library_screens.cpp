// Routing the library mode's input to its two screens, and the ways between them.
#include "screens/pages/library_screens.h"

#include "puzzle/game_state.h"
#include "screens/pages/endless_maker.h"
#include "screens/pages/library_page.h"
#include "screens/pages/open_page.h"
#include "screens/pages/page_keys.h"
#include "screens/session/puzzle_session.h"

namespace {

LibraryScreen shown = LibraryScreen::Shelf;

void showShelf() {
    shown = LibraryScreen::Shelf;
    showLibraryPage();
}

// A puzzle still being made is not wanted once its page is left.
void backToMenu() {
    dropEndlessPuzzle();
    gameState.mode = AppMode::Menu;
    gameState.hoverItemId = NoMenuItem;
}

void follow(OpenRequest request) {
    if (request == OpenRequest::Library) {
        showShelf();
    } else if (request == OpenRequest::Menu) {
        backToMenu();
    }
}

void follow(LibraryRequest request) {
    switch (request) {
        case LibraryRequest::Back:
            backToMenu();
            break;
        case LibraryRequest::Open:
            shown = LibraryScreen::OpenFile;
            showOpenPage();
            break;
        case LibraryRequest::None:
            break;
    }
}

bool isArrow(std::uint32_t virtualKey) {
    return virtualKey == PageKey::Left || virtualKey == PageKey::Up ||
           virtualKey == PageKey::Right || virtualKey == PageKey::Down;
}

}  // namespace

LibraryScreen libraryScreen() {
    return shown;
}

void showLibrary() {
    // The shelf shows the puzzle just played as it is now, not as its last save had it.
    endPuzzleSession();
    gameState.mode = AppMode::Library;
    showShelf();
}

void libraryPointerMove(int pixelX, int pixelY) {
    if (shown == LibraryScreen::Shelf) {
        libraryPagePointerMove(pixelX, pixelY);
    } else {
        openPagePointerMove(pixelX, pixelY);
    }
}

void libraryLeftPress(int pixelX, int pixelY) {
    if (shown == LibraryScreen::Shelf) {
        follow(libraryPageClick(pixelX, pixelY));
    } else {
        follow(openPageClick(pixelX, pixelY));
    }
    // A click that brought up the other page: its hover is where the pointer is, not where it
    // last moved on that page.
    if (gameState.mode == AppMode::Library) {
        libraryPointerMove(pixelX, pixelY);
    }
}

void libraryWheel(std::int32_t delta) {
    if (shown == LibraryScreen::Shelf) {
        libraryPageWheel(delta);
    } else {
        openPageWheel(delta);
    }
}

void libraryKeyDown(std::uint32_t virtualKey, bool repeat) {
    if (repeat && !isArrow(virtualKey)) {
        return;
    }
    if (shown == LibraryScreen::Shelf) {
        follow(libraryPageKey(virtualKey));
    } else {
        follow(openPageKey(virtualKey));
    }
}
