// The size of the drag the player holds, as the counter beside the pointer shows it.
#pragma once

#include <string>

// "4" for a drag along one line of 4 cells, "3 x 2" for a rectangle 3 columns wide and 2 rows
// tall; empty when the helpers are off, no left or right drag that began in the grid is held,
// the pointer is off the grid, or the drag covers a single cell (a plain click).
std::string dragCounterText();
