// The hook through which the game logic tells the player something, in a box the shell shows.
#pragma once

#include <functional>

// Shows a short text to the player and returns once it was seen; installed by the shell at
// start-up, or by a test.
using NoticeShower = std::function<void(const char* text)>;

// Replaces the shower; an empty one makes showNotice do nothing (the state at load).
void setNoticeShower(NoticeShower shower);

// Hands the text to the installed shower.
void showNotice(const char* text);
