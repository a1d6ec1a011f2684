// The one process-wide record of the game, and the screen it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/board_model.h"
#include "puzzle/menu_item.h"

enum class AppMode : std::int32_t { Menu = 0, Playing = 1, Quitting = 2 };

// "No item is under the pointer" in hoverItemId.
constexpr std::int32_t NoMenuItem = 1000;

struct BoardPoint {
    float x;
    float y;
};

struct BoardCell {
    std::int32_t column;
    std::int32_t row;
};

// Lives for the whole run; each field is written only by the code its comment names.
struct GameState {
    // Board, written by the board set-up, the puzzle reader and the generator.
    std::int32_t width = 0;         // columns of the board
    std::int32_t height = 0;        // rows of the board
    CellGrid board;                 // the cells; changed by edits, the generator and Solve
    ClueTable clueTable;            // the clues; replaced by the reader, bounds by the solver
    Palette palette;                // filled once at start-up
    BoardLayout layout{};           // grid and clue areas; recomputed after every read
    bool colorMode = false;         // colour puzzle; set by the reader and the menu's mode items
    std::int32_t currentColor = 0;  // paint colour; set by the generator, clue clicks, menu
    float cameraDepth = 0;          // z of the board plane; fixed by the board set-up
    float textDepth = 0;            // z of the menu's plane; fixed by the board set-up

    // Undo and the solved state, written by the history's functions (puzzle/board_history.h).
    BoardHistory history;  // the steps before and after the board's present
    bool solved = false;   // the board agrees with its clues; refreshed after every change

    // Menu, written by the menu's actions (and mode also by the board's "Menu" label).
    AppMode mode = AppMode::Playing;        // the screen shown
    std::vector<MenuItem> menuItems;        // built once at start-up
    std::int32_t menuPage = 9;              // id of the last item clicked; selects the page
    std::int32_t hoverItemId = NoMenuItem;  // id of the item under the pointer
    bool puzzleReady = true;                // the board's puzzle is of the current colour mode

    // Board pointer interaction, written by the board's pointer handlers.
    bool menuLabelHover = false;  // the pointer is over the "Menu" label
    BoardPoint leftPress{};       // board-plane point of the last left press
    BoardCell leftPressCell{};    // cell of the last left press inside the grid
    bool leftDragActive = false;  // a left press in the grid awaits its release
    bool leftPressSeen = false;   // a left press on the board arms the next release
    BoardPoint rightPress{};      // board-plane point of the last right press
    BoardCell rightPressCell{};   // cell of the last right press inside the grid
    bool rightPressSeen = false;  // a right press on the board arms the next release

    // Board keyboard interaction, written by the board's key handler (and the pointer hides it).
    BoardCell cursor{};             // the keyboard's cell
    bool cursorShown = false;       // the keyboard was used last: the cursor is drawn
    bool keyRectangle = false;      // Shift and the arrows are selecting a rectangle
    BoardCell keyRectangleStart{};  // the cell where that rectangle began
};

extern GameState gameState;
