// The solved puzzle's time, at six tenths of the labels' size, on their baseline.
#include "shell/draw/solved_time.h"

#include <string>

#include "puzzle/game_state.h"
#include "screens/board/puzzle_timer.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

constexpr float timeScale = 0.6f;
constexpr float gapBeforeSolved = 0.4f;

// drawText's baseline lies this far below where it starts, at full size.
constexpr float baselineDrop = 0.8f;

}  // namespace

void drawSolvedTime(float solvedLeft, float solvedY) {
    if (!gameState.helpers.aids) {
        return;
    }
    const std::string text = puzzleTimeText();
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    const float left = solvedLeft - gapBeforeSolved - timeScale * textWidth(text.c_str());
    const float top = solvedY - baselineDrop + timeScale * baselineDrop;
    glTranslatef(left, top, gameState.textDepth);
    glScalef(timeScale, timeScale, 1.0f);
    useColor(ScreenColor::Black);
    drawText("%s", text.c_str());
    glPopMatrix();
}
