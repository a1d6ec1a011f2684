// Stand-ins for the GL set-up and the frame, so the window logic runs without OpenGL.
#pragma once

#include <cstddef>
#include <vector>

#include "puzzle/game_state.h"

// What the game state held when a frame was drawn.
struct FrameSnapshot {
    AppMode mode;
    int width;
    int height;
    std::size_t menuItems;
    std::size_t paletteEntries;
    bool menuLabelHover;
    bool hintOutlined;
};

// Every frame drawn since the last clear, oldest first.
extern std::vector<FrameSnapshot> drawnFrames;
