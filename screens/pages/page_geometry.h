// What the library's pages share: their buttons and boxes on the text plane, and the pointer's
// point on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/board/pixel_mapping.h"

// The part of the text plane the window shows, at its present size.
PlaneBox pagePlane();

// The point of the text plane under the pixel.
BoardPoint pagePoint(int pixelX, int pixelY);

// True when the point lies inside the box; a point on its edge is outside.
bool boxHolds(const PlaneBox& box, BoardPoint point);

// One button of a page: its words, drawn inside its box, and what it does (the page's own
// numbering).
struct PageButton {
    std::int32_t id;
    std::string text;
    PlaneBox box;
};

// The id of the first button holding the point, or -1.
std::int32_t buttonAt(const std::vector<PageButton>& buttons, BoardPoint point);
