// The menu's render tests: one frame of the background and the menu, as the game draws it.
#pragma once

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "screens/menu.h"
#include "shell/draw/menu_draw.h"
#include "shell/render/background.h"
#include "tests/render/render_test.h"

class MenuRenderTest : public RenderTest {
  protected:
    // The game's default board, menu and palette, on the menu screen.
    void SetUp() override {
        RenderTest::SetUp();
        gameState = GameState{};
        setupDefaultBoard();
        buildMenu();
        buildPalette();
        gameState.mode = AppMode::Menu;
    }

    // Draws the background and the menu, and saves the frame as `name`.png.
    Frame drawnMenu(const std::string& name) {
        beginFrame();
        drawBackground();
        glLoadIdentity();
        drawMenu();
        const Frame frame = readFrame();
        saveFrame(frame, name);
        return frame;
    }
};
