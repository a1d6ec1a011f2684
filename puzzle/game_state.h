// The one process-wide record of the game, and the screen it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/board_model.h"
#include "puzzle/menu_item.h"

// Library: the library page and the pages it leads to (screens/pages/library_screens.h).
enum class AppMode : std::int32_t { Menu = 0, Playing = 1, Quitting = 2, Library = 3 };

// "No item is under the pointer" in hoverItemId.
constexpr std::int32_t NoMenuItem = 1000;

struct BoardPoint {
    float x;
    float y;
};

// The window's client area in pixels.
struct WindowSize {
    std::int32_t width = 800;
    std::int32_t height = 600;
};

// How the board is shown over its fit layout: scaled by zoom, then moved by the offset. Until the
// player zooms or pans (chosen), the opening view stands in for it.
struct BoardView {
    bool chosen = false;   // the player zoomed, panned or fitted since the puzzle opened
    float zoom = 1.0f;     // the shown cell's size over the fit layout's
    float offsetX = 0.0f;  // where the fit layout's origin is shown, in board-plane units
    float offsetY = 0.0f;
};

struct BoardCell {
    std::int32_t column;
    std::int32_t row;
};

// What the latest hint shows: the cells it set, outlined for a moment after the hint key, or the
// step it proposes, and its one line of text, both kept while the board stays as it was.
struct ShownHint {
    bool active = false;           // a hint set cells
    BoardCell cell{};              // the first cell it set
    bool correction = false;       // it replaced a wrong mark
    std::uint32_t shownAt = 0;     // systemTickCount() when it set them
    std::vector<BoardCell> cells;  // every cell it set, or, while proposed, those it will set
    bool proposed = false;         // the cells await the next hint key
    std::int32_t line = -1;        // the line it points at, as the clue table counts; -1 none
    std::string message;           // its line of text; empty for none
    std::uint64_t givenAt = 0;     // cellChanges when the proposal and the text were given,
                                   // or last seen to leave the marks as they were
    bool puzzleReplaced = false;   // a puzzle came in since the hint was asked for
};

// The helpers the Options page switches on and off.
struct HelperOptions {
    bool aids = true;          // done clues greyed, the pointer's lines tinted, the drag's size
    bool oneLineDrag = false;  // a drag stays on the row or column it starts along
    bool check = false;        // wrong marks crossed out as soon as made
};

// Which clue numbers the marks have settled, per line (rows, then columns) and clue in order;
// kept up to the cells by the done clues' refresh (screens/board/done_clues.h).
struct DoneClues {
    std::vector<std::uint8_t> flags;     // 1 for a done clue, lines one after another
    std::vector<std::size_t> lineStart;  // each line's first flag; one more at the end
    CellGrid cells;                      // the cells the flags were worked out from
    std::vector<std::int32_t> clues;     // and the clues: per line its count, then each
                                         // clue's length and colour
    bool colorMode = false;              // and the colour mode
    std::uint64_t cellChanges = 0;       // cellChanges when they were
    bool made = false;                   // the flags belong to the board's puzzle
    bool shown = false;                  // the helpers were on when they were made
    // 1 for a line where Check crosses out a mark: none of its clues shows as done
    std::vector<std::uint8_t> crossedLines;
    std::uint64_t version = 0;  // grows whenever a flag that shows changes
};

// The time spent on the puzzle: it counts while the board shows it unsolved.
struct PuzzleTimer {
    std::uint64_t milliseconds = 0;  // counted so far
    std::uint32_t lastTick = 0;      // systemTickCount() at the last tick
    bool ticking = false;            // lastTick holds a tick
};

// The line a drag keeps to while one-line drags are on.
enum class DragLine : std::int32_t { Free = 0, Row = 1, Column = 2 };

// Lives for the whole run. Its fields fall in groups by lifetime; each field is written
// only by the code its comment names.
struct GameState {
    // Built once at start-up and never changed after: the palette, the menu and the view.
    Palette palette;                  // the 16 colours; buildPalette
    std::vector<MenuItem> menuItems;  // the thirteen items; buildMenu
    float cameraDepth = 0;            // z of the board plane; the board set-up
    float textDepth = 0;              // z of the menu's plane; the board set-up

    // Per puzzle: replaced whenever a puzzle is made or read, and by the edits of the board.
    std::int32_t width = 0;         // columns; the board set-up, the reader, the generator,
                                    // grilo-cli (its grid text)
    std::int32_t height = 0;        // rows; the same writers as width
    CellGrid board;                 // the cells; the reader and the generator (blank), edits,
                                    // Solve, grilo-cli (its grid text)
    std::uint64_t cellChanges = 0;  // grows whenever a cell's state, colour or selection may
                                    // have changed, so drawing can keep a picture of the cells:
                                    // bumped by resetBoardCells, the reader, the history's
                                    // functions, the selection, the hint and putGridOnBoard
    ClueTable clueTable;            // the clues; replaced whole by the reader and by the solver
                                    // (which stores its islands with their bounds)
    BoardLayout layout{};           // grid and clue areas laid out for the 800 x 600 window,
                                    // which the view fits to the window's own; the board
                                    // set-up, recomputed by the reader
    BoardView view;                 // the zoom and pan; reset with the layout, then the view's
                                    // functions (screens/board/board_view.h)
    bool colorMode = false;         // colour puzzle; the reader and the menu's mode items
    std::int32_t currentColor = 0;  // paint colour; the generator, clue clicks, the menu

    // The puzzle's history and its solved state: the history's functions (board_history.h).
    BoardHistory history;  // the steps before and after the board's present
    bool solved = false;   // the board agrees with its clues; refreshed after every change
    PuzzleTimer timer;  // the puzzle's time: the timer's tick (screens/board/puzzle_timer.h), and
                        // set back to none by endPuzzleChange

    // Kept across puzzles: the screen and the menu's page, written by the menu's actions (mode
    // also by the board's "Menu" label).
    AppMode mode = AppMode::Playing;        // the screen shown
    std::int32_t menuPage = 9;              // id of the last item clicked; selects the page
    std::int32_t hoverItemId = NoMenuItem;  // id of the item under the pointer
    bool puzzleReady = true;                // the board's puzzle is of the current colour mode
    HelperOptions helpers;                  // the helpers in use; the menu's helper items

    // The window's size, as the last size message gave it: the window procedure.
    WindowSize window;

    // Per gesture: one press and its release, written by the board's pointer handlers.
    bool menuLabelHover = false;  // the pointer is over the "Menu" label
    BoardPoint leftPress{};       // board-plane point of the last left press
    BoardCell leftPressCell{};    // cell of the last left press inside the grid
    bool leftDragActive = false;  // a left press in the grid awaits its release
    bool leftPressSeen = false;   // a left press on the board arms the next release
    BoardPoint rightPress{};      // board-plane point of the last right press
    BoardCell rightPressCell{};   // cell of the last right press inside the grid
    bool rightPressSeen = false;  // a right press on the board arms the next release
    bool panActive = false;       // a middle drag is moving the view
    BoardPoint panFrom{};         // board-plane point of the middle drag's last position
    BoardPoint pointerAt{};       // board-plane point of the pointer's last position, which + and
                                  // - zoom about
    bool pointerSeen = false;     // a pointer move has come since the window opened or the
                                  // pointer last left it, so pointerAt is where it is
    DragLine dragLine = DragLine::Free;  // the held drag's line; screens/board/one_line_drag.h

    // Board keyboard interaction, written by the board's key handler (and the pointer hides it).
    BoardCell cursor{};             // the keyboard's cell
    bool cursorShown = false;       // the keyboard was used last: the cursor is drawn
    bool keyRectangle = false;      // Shift and the arrows are selecting a rectangle
    BoardCell keyRectangleStart{};  // the cell where that rectangle began
    ShownHint hint;                 // the latest hint; written by the hint's functions
    BoardCell lastEdit{};           // where the player last marked the board; the edit rules

    // Worked out from the cells and the clues by the done clues' refresh, before drawing.
    DoneClues doneClues;

    // An action key acted since the last frame was shown; the key repeat rule (key_repeats.h).
    bool keyActionAwaitsFrame = false;
};

extern GameState gameState;
