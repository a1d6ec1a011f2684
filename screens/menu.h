// The menu screen's items and what the pointer does to them. Positions are pixels of the
// window, mapped to the text plane.
#pragma once

// Sets the thirteen menu items in list order, replacing any there were; once at start-up.
void buildMenu();

// hoverItemId becomes the id of the first item under the pixel, or NoMenuItem.
void menuHover(int pixelX, int pixelY);

// Every item under the pixel sets menuPage to its id and runs its action; an item reacts
// at its place whether or not its page is showing.
void menuClick(int pixelX, int pixelY);
