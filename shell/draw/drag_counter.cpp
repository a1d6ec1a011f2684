// The drag's size, boxed beside the pointer so it reads over any cells.
#include "shell/draw/drag_counter.h"

#include <string>

#include "puzzle/game_state.h"
#include "screens/board/drag_counter.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/rectangle.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// The box's top-left corner from the pointer, and its margin around the text, in board-plane
// units (a cell at full size): clear of the pointer's arrow, which points up and left.
constexpr float boxOffsetX = 0.6f;
constexpr float boxOffsetY = 1.2f;
constexpr float boxMargin = 0.15f;
constexpr float boxHeight = 1.0f;

}  // namespace

void drawDragCounter() {
    const std::string text = dragCounterText();
    if (text.empty()) {
        return;
    }
    const BoardPoint at = gameState.pointerAt;
    const float left = at.x + boxOffsetX;
    const float top = at.y + boxOffsetY;
    const float width = textWidth(text.c_str()) + 2 * boxMargin;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    usePaletteColor(PaletteIndex::White);
    rectangle(GL_QUADS, left, top, width, boxHeight, 0.0f);
    useColor(ScreenColor::Black);
    textAlign = TextAlign::Left;
    glPushMatrix();
    glTranslatef(left + boxMargin, top - 0.05f, 0.0f);
    drawText("%s", text.c_str());
    glPopMatrix();
    glPopAttrib();
}
