// A notice of one line along the board's bottom edge, for what the player should know but need
// not answer (a save that failed or was set aside): the game goes on while it shows.
#pragma once

#include <string>

// Shows the text on the board until the player's marks or the puzzle next change.
void showLineNotice(const std::string& text);

// The text to show now: empty when there is none, or once the board changed after it came.
const std::string& lineNoticeText();
