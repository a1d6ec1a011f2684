// The menu's items, their hit boxes on the text plane and their actions.
#include "screens/menu.h"

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "screens/board/pixel_mapping.h"
#include "screens/menu_settings.h"
#include "screens/open_url.h"
#include "screens/pages/library_screens.h"
#include "screens/player_generate.h"
#include "screens/session/puzzle_session.h"
#include "solver/solve_board.h"

namespace {

// The page of the items shown on every page.
constexpr int everyPage = 0;
constexpr int optionsPage = static_cast<int>(MenuItemId::Options);

// Strict on all four sides: a point on an edge shared by two items hits neither.
bool itemHit(const MenuItem& item, BoardPoint point) {
    return item.left < point.x && point.x < item.left + item.width &&
           item.top - item.height < point.y && point.y < item.top;
}

BoardPoint onTextPlane(int pixelX, int pixelY) {
    return pixelToPlane(gameState.window, pixelX, pixelY, gameState.textDepth);
}

void chooseColorMode(bool colorMode) {
    gameState.menuPage = optionsPage;
    gameState.colorMode = colorMode;
    if (!colorMode) {
        gameState.currentColor = 0;
    }
    gameState.puzzleReady = false;
}

// Switches a helper on or off; the Options page stays.
void toggle(bool& option) {
    gameState.menuPage = optionsPage;
    option = !option;
}

void runAction(MenuItemId id) {
    switch (id) {
        case MenuItemId::Back:
            if (gameState.puzzleReady) {
                gameState.mode = AppMode::Playing;
            }
            break;
        case MenuItemId::Generate:
            beginPuzzleChange();
            generatePuzzleForPlayer();
            endPuzzleChange();
            beginPuzzleSession("");
            gameState.mode = AppMode::Playing;
            gameState.puzzleReady = true;
            break;
        case MenuItemId::Solve:
            if (gameState.puzzleReady) {
                beginBoardChange();
                solveBoard();
                endBoardChange();
                gameState.mode = AppMode::Playing;
            }
            break;
        case MenuItemId::HomePage:
            openUrl(homePageUrl);
            break;
        case MenuItemId::Exit:
            gameState.mode = AppMode::Quitting;
            break;
        case MenuItemId::BlackWhite:
            chooseColorMode(false);
            break;
        case MenuItemId::Color:
            chooseColorMode(true);
            break;
        case MenuItemId::Helpers:
            toggle(gameState.helpers.aids);
            break;
        case MenuItemId::OneLineDrag:
            toggle(gameState.helpers.oneLineDrag);
            break;
        case MenuItemId::Check:
            toggle(gameState.helpers.check);
            break;
        case MenuItemId::Puzzles:
            showLibrary();
            break;
        case MenuItemId::Options:
        case MenuItemId::About:
            break;  // their page shows; nothing else happens
    }
}

}  // namespace

void buildMenu() {
    struct Entry {
        const char* text;
        MenuItemId id;
        float left;
        float top;
        int page;
    };
    // List order is the order of drawing and hit testing: "About" stands above "Exit".
    const Entry entries[] = {
        {"Back", MenuItemId::Back, -10, 6, everyPage},
        {"Generate", MenuItemId::Generate, -10, 5, everyPage},
        {"Solve", MenuItemId::Solve, -10, 4, everyPage},
        {"Options", MenuItemId::Options, -10, 3, everyPage},
        {"Home Page", MenuItemId::HomePage, -10, 2, everyPage},
        {"About", MenuItemId::About, -10, 1, everyPage},
        {"Exit", MenuItemId::Exit, -10, 0, everyPage},
        {"Black-White", MenuItemId::BlackWhite, -2, 6, optionsPage},
        {"Color", MenuItemId::Color, -2, 5, optionsPage},
        // The helpers, in a column right of the modes, clear of where the About page writes.
        {"Helpers", MenuItemId::Helpers, 5, 6, optionsPage},
        {"One line", MenuItemId::OneLineDrag, 5, 5, optionsPage},
        {"Check", MenuItemId::Check, 5, 4, optionsPage},
        // Below "Exit", at the foot of the left column.
        {"Puzzles", MenuItemId::Puzzles, -10, -1, everyPage},
    };
    gameState.menuItems.clear();
    for (const Entry& entry : entries) {
        gameState.menuItems.push_back(
            MenuItem{entry.text, entry.top, entry.left, 4, 1, entry.id, entry.page});
    }
}

void menuHover(int pixelX, int pixelY) {
    const BoardPoint point = onTextPlane(pixelX, pixelY);
    gameState.hoverItemId = NoMenuItem;
    for (const MenuItem& item : gameState.menuItems) {
        if (itemHit(item, point)) {
            gameState.hoverItemId = static_cast<int>(item.id);
            return;
        }
    }
}

void menuClick(int pixelX, int pixelY) {
    const BoardPoint point = onTextPlane(pixelX, pixelY);
    for (const MenuItem& item : gameState.menuItems) {
        if (itemHit(item, point)) {
            gameState.menuPage = static_cast<int>(item.id);
            runAction(item.id);
        }
    }
}
