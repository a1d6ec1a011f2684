// One entry of the menu: its label, hit box on the text plane, action and page.
#pragma once

#include <cstdint>
#include <string>

enum class MenuItemId : std::int32_t {
    Back = 0,
    Generate = 2,
    Solve = 4,
    Options = 5,
    HomePage = 7,
    Exit = 8,
    About = 9,
    BlackWhite = 10,
    Color = 11,
    Helpers = 12,      // done clues, the highlight and the drag counter, on or off
    OneLineDrag = 13,  // drags kept on one line, on or off
    Check = 14,        // wrong marks crossed out, on or off
    Puzzles = 15,      // the library page
};

struct MenuItem {
    std::string text;   // the label, drawn unchanged
    float top;          // y of the hit box's top edge on the text plane
    float left;         // x of the hit box's left edge on the text plane
    float width;        // hit box width
    float height;       // hit box height
    MenuItemId id;      // the item's action
    std::int32_t page;  // 0: shown on every page; else only while menuPage equals it
};
