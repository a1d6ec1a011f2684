// One line of text on a pale strip of its own near the window's bottom-left corner, so it reads
// over a large board as over the background: the hint's text and the notices.
#pragma once

#include <string>

#include "shell/draw/draw_color.h"

// The hint's line, along the bottom edge.
constexpr float bottomStripTop = -7.6f;
// The line above it, for notices, clear of the hint's strip.
constexpr float noticeStripTop = -6.8f;

// Draws the text in the colour on its strip, its top-left at (-10.5, top) on the text plane of
// the 800 x 600 window, kept to the bottom-left corner at any size, at a size that fits some 60
// letters across. Leaves the matrix and the text alignment's effect as drawing text does.
void drawTextStrip(const std::string& text, float top, FloatColor color);
