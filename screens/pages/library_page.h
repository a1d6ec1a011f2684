// The library page: the game's own puzzles as a grid of thumbnails by collection and size, the
// buttons to the other ways of playing ("Continue", "Open...") and the endless puzzles' controls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/progress_store.h"
#include "library/puzzle_index.h"
#include "screens/pages/page_geometry.h"

// One puzzle of the shelf.
struct ShelfPuzzle {
    LibraryEntry entry;
    LibraryPicture picture;    // its cells; width 0 when it could not be read
    std::string problem;       // why it cannot be played; empty when it can
    std::string key;           // puzzleKeyOf its clues; empty when it could not be read
    ProgressSummary progress;  // as the saves folder had it when the page last showed
};

// The page's buttons, as PageButton ids.
enum class LibraryButton : std::int32_t {
    Back = 0,
    Continue = 1,
    Open = 2,
    SizeDown = 3,
    SizeUp = 4,
    StarsDown = 5,
    StarsUp = 6,
    Make = 7,
    Stop = 8,
    StartOver = 9,          // asks whether to start the chosen puzzle over
    ConfirmStartOver = 10,  // "Yes, start over": does it
};

// The endless puzzles' sizes go by this many cells a side.
constexpr std::int32_t endlessSizeStep = 5;

// What the page shows; written by the page's functions only.
struct LibraryPageState {
    std::vector<ShelfPuzzle> shelf;   // by collection (in the index's order), then by size
    std::string problem;              // why the index could not be read; empty when it was
    bool continueShown = false;       // there was a last puzzle when the page last showed
    std::int32_t selected = 0;        // the puzzle the keys act on
    bool selectionShown = false;      // the keys were used last: the selection is outlined
    std::int32_t hovered = -1;        // the puzzle under the pointer, or -1
    std::int32_t hoveredButton = -1;  // the button under the pointer, or -1
    float scroll = 0;                 // how far the shelf is scrolled down, in plane units
    std::int32_t endlessSize = 10;    // the next endless puzzle's side
    std::int32_t endlessStars = 2;    // and its difficulty
    std::int32_t playing = -1;        // the puzzle on the board when the page showed, or -1
    // The puzzle with progress that "Start over" offers to start afresh, or -1: the one the keys
    // selected, or the one with progress the pointer passed over last (so that the pointer may
    // cross other puzzles on its way up to the button).
    std::int32_t chosen = -1;
    std::int32_t askedStartOver = -1;  // the puzzle whose start over awaits its "Yes", or -1
};

// The page's one state, kept across its showings.
LibraryPageState& libraryPage();

// A collection's heading over its puzzles.
struct ShelfHeading {
    std::string collection;
    PlaneBox box;  // as scrolled
};

// Where the page puts things at the window's present size, the shelf's as scrolled.
struct LibraryLayout {
    std::vector<PageButton> buttons;  // "Continue" only when there was a last puzzle
    PlaneBox endlessLabel;            // "Endless:"
    PlaneBox sizeBox;                 // the endless size, between its buttons
    PlaneBox starsBox;                // the endless stars, between theirs
    PlaneBox progressBox;             // the making's progress, while it is made
    PlaneBox questionBox;             // the start over's question, in the endless row's place
    PlaneBox shelfArea;               // the window onto the shelf: nothing shows outside it
    std::vector<ShelfHeading> headings;
    std::vector<PlaneBox> thumbnails;  // one per shelf puzzle: its picture's square
    std::vector<PlaneBox> captions;    // and the lines under it
    float shelfHeight = 0;             // from the shelf's top to its last caption's bottom
};

LibraryLayout libraryLayout();

// True when starting the shelf's puzzle over loses something: it is the puzzle on the board,
// with marks or time, or another with a save (in progress or solved).
bool shelfPuzzleHasProgress(std::int32_t index);

// "Start Cat over? Its marks and time go." while the start over of Cat awaits its answer; else
// empty.
std::string startOverQuestion();

// Reads the index and every picture and progress again (the player may have played since), and
// keeps the selection and the scroll where they were.
void showLibraryPage();

// The pointer at a pixel: the puzzle or button under it is hovered.
void libraryPagePointerMove(int pixelX, int pixelY);

// What a click or a key asks of the library's screens beyond the page itself.
enum class LibraryRequest : std::int32_t { None, Back, Open };

// A click: a puzzle opens, a button acts. While the start over's question is asked, a click on
// "Yes, start over" starts the puzzle over and any other click only takes the question away.
LibraryRequest libraryPageClick(int pixelX, int pixelY);

// The wheel scrolls the shelf a row of thumbnails a notch (a positive turn, away from the
// player, up).
void libraryPageWheel(std::int32_t delta);

// The arrows move the selection (Left and Right along the shelf, Up and Down to the nearest
// puzzle of the row above or below), Return opens it, Escape asks to go back. While the start
// over's question is asked, any key (Escape too) only takes the question away.
LibraryRequest libraryPageKey(std::uint32_t virtualKey);

// Installs the shelf's puzzle on the board, begins its session and shows the board; a puzzle
// that could not be read is not opened, and its problem is shown as a notice.
void playShelfPuzzle(std::int32_t index);
