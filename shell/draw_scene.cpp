// The frame: background always, then the screen the mode selects.
#include "shell/draw_scene.h"

#include "puzzle/game_state.h"
#include "shell/draw/board_draw.h"
#include "shell/draw/library_draw.h"
#include "shell/draw/menu_draw.h"
#include "shell/render/background.h"
#include "shell/render/gl.h"

void drawScene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, gameState.cameraDepth);
    drawBackground();
    switch (gameState.mode) {
        case AppMode::Menu:
            // The menu places its items on the text plane itself.
            glLoadIdentity();
            drawMenu();
            break;
        case AppMode::Playing:
            drawBoard();
            break;
        case AppMode::Library:
            drawLibraryScreens();
            break;
        default:
            // Quitting: the background alone.
            break;
    }
}
