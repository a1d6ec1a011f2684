// initGL, resizeGL and drawScene that only record into the recording platform.
#include "tests/shell/fake_scene.h"

#include <string>

#include "screens/hint/hint.h"
#include "shell/draw_scene.h"
#include "shell/render/gl_setup.h"
#include "tests/shell/recording_platform.h"

std::vector<FrameSnapshot> drawnFrames;

namespace {

RecordingPlatform& recorder() {
    return static_cast<RecordingPlatform&>(platform());
}

std::string size(int width, int height) {
    return std::to_string(width) + " " + std::to_string(height);
}

}  // namespace

void initGL(int width, int height) {
    recorder().record("initGL " + size(width, height));
}

void resizeGL(int width, int height) {
    // The board's width shows whether the board set-up has run yet.
    recorder().record("resizeGL " + size(width, height) + " board columns " +
                      std::to_string(gameState.width));
}

void drawScene() {
    recorder().record("drawScene");
    drawnFrames.push_back({gameState.mode, gameState.width, gameState.height,
                           gameState.menuItems.size(), gameState.palette.size(),
                           gameState.menuLabelHover, hintHighlighted()});
}
