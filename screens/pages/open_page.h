// The "Open..." page: a folder of the disk as a list of its folders and puzzle files, browsed
// with the mouse and the keys; a file chosen is opened as a dropped file is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/pages/folder_listing.h"
#include "screens/pages/page_geometry.h"

// The page's buttons, as PageButton ids: "Menu" in the corner where the board's "Menu" label
// stands, "Back" to the library page, "Up" to the folder above.
enum class OpenButton : std::int32_t { Menu = 0, Back = 1, Up = 2 };

// Where a click or a key asks the library's screens to go.
enum class OpenRequest : std::int32_t { Stay, Library, Menu };

// What the page shows; written by the page's functions only.
struct OpenPageState {
    std::string folder;               // the folder listed; empty before the page first shows
    FolderListing listing;            // its folders and puzzle files
    std::string problem;              // why the last folder asked for is not the one shown
    std::int32_t selected = 0;        // the entry the keys act on
    std::int32_t firstShown = 0;      // the entry in the list's top row
    std::int32_t hovered = -1;        // the entry under the pointer, or -1
    std::int32_t hoveredButton = -1;  // the button under the pointer, or -1
};

// The page's one state, kept across its showings so it opens where the player left it.
OpenPageState& openPage();

// Where the page puts things at the window's present size.
struct OpenPageLayout {
    std::vector<PageButton> buttons;  // "Menu", "Back" and "Up"
    PlaneBox folderLine;              // the folder's path
    PlaneBox problemLine;             // the problem, when there is one
    std::vector<PlaneBox> rows;       // the list's rows from the top; row r shows entry
                                      // firstShown + r
};

OpenPageLayout openPageLayout();

// Lists the folder of the last showing again, or the working folder at the first.
void showOpenPage();

// Lists this folder. One that cannot be listed gives way to the nearest folder above it that
// can, and the problem says why: "The folder X is gone: showing Y." when nothing of its name is
// there, else the listing's own problem; so a page whose folder and the folders above it have
// gone still goes up. Only when no folder above lists either does the listing stay, the problem
// set. The folder asked for, or the one it came from, is selected when listed.
void browseFolder(const std::string& folder);

// The pointer at a pixel: the entry or button under it is hovered.
void openPagePointerMove(int pixelX, int pixelY);

// A click: an entry opens (a folder is listed, a file is opened), a button acts.
OpenRequest openPageClick(int pixelX, int pixelY);

// The wheel scrolls the list three rows a notch (a positive turn, away from the player, up).
void openPageWheel(std::int32_t delta);

// Up and Down move the selection, Page Up and Page Down by a page, Return opens it, Backspace
// lists the folder above, Escape asks for the library page.
OpenRequest openPageKey(std::uint32_t virtualKey);
