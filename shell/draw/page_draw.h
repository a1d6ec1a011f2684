// What the library's pages draw alike: boxes, buttons, text fitted to a box, and stars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/pages/page_geometry.h"
#include "shell/draw/draw_color.h"

// The colours of the pages' boxes.
namespace PageColor {
constexpr FloatColor Paper{0.97f, 0.97f, 0.95f};      // a button's, a thumbnail's ground
constexpr FloatColor Unplayed{0.85f, 0.87f, 0.9f};    // a thumbnail not played yet
constexpr FloatColor Started{0.9f, 0.88f, 0.78f};     // a thumbnail in progress
constexpr FloatColor Done{0.2f, 0.6f, 0.25f};         // progress so far
constexpr FloatColor Star{0.95f, 0.65f, 0.0f};        // a star of the difficulty
constexpr FloatColor EmptyStar{0.75f, 0.75f, 0.75f};  // the rest of the five
}  // namespace PageColor

// The box filled with the colour, just behind the text plane; a box of a higher layer stands
// in front of one of a lower (0 or 1).
void fillBox(const PlaneBox& box, FloatColor color, int layer = 0);

// The box's outline in the colour, lines of the given width in pixels.
void outlineBox(const PlaneBox& box, FloatColor color, float lineWidth);

// One line of text in the colour, its letters `scale` units tall at most, left-aligned in the
// box (or centred) and centred on its height; smaller when it would be wider than the box.
void drawBoxText(const std::string& text, const PlaneBox& box, float scale, bool centred,
                 FloatColor color);

// A button: a pale box, outlined, its words centred; grey while hovered.
void drawButton(const PageButton& button, bool hovered);

// The page's buttons, the one whose id is `hovered` drawn as hovered (none when it is -1).
void drawPageButtons(const std::vector<PageButton>& buttons, std::int32_t hovered);

// The page's title at its top right, centred in a box from `left` units left of the page's right
// edge to 0.4 units left of it.
void drawPageTitle(const std::string& title, float left);

// Five stars in a row, centred in the box: the first `stars` gold, the rest grey.
void drawStars(const PlaneBox& box, std::int32_t stars);

// Everything the pages draw lies inside the box (on the text plane) until unclipPage.
void clipPage(const PlaneBox& box);

void unclipPage();
