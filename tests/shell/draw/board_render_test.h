// The board screen's render tests: one frame of the background and the board, as the game
// draws it.
#pragma once

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "shell/draw/board_draw.h"
#include "shell/render/background.h"
#include "tests/render/render_test.h"

class BoardRenderTest : public RenderTest {
  protected:
    explicit BoardRenderTest(int depthBits = windowPixelFormat.depthBits) : RenderTest(depthBits) {}

    // The game's default board and palette, as at start-up, with the helpers off: the tests of
    // the plain board pin its pixels; the helpers' own tests switch them on.
    void SetUp() override {
        RenderTest::SetUp();
        gameState = GameState{};
        gameState.helpers = HelperOptions{false, false, false};
        setupDefaultBoard();
        buildPalette();
    }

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
