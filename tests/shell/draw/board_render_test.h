// The board screen's render tests: one frame of the background and the board, as the game
// draws it.
#pragma once

#include <string>

#include "shell/draw/board_draw.h"
#include "shell/render/background.h"
#include "tests/render/render_test.h"

class BoardRenderTest : public RenderTest {
  protected:
    explicit BoardRenderTest(int depthBits = windowPixelFormat.depthBits)
        : RenderTest(depthBits) {}

    // Draws the background and the board, and saves the frame as `name`.png.
    Frame drawnBoard(const std::string& name) {
        beginFrame();
        drawBackground();
        drawBoard();
        const Frame frame = readFrame();
        saveFrame(frame, name);
        return frame;
    }
};
