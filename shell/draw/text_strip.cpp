// A line of text over a strip the width of the text.
#include "shell/draw/text_strip.h"

#include "puzzle/game_state.h"
#include "screens/board/pixel_mapping.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

constexpr float textLeft = -10.5f;
constexpr float textScale = 0.55f;
// The strip under the text, in the font's units: past its ends and above it by the margin, and
// below its position by the baseline's 0.8 and the descenders.
constexpr float stripMargin = 0.2f;
constexpr float stripBottom = 1.1f;

}  // namespace

void drawTextStrip(const std::string& text, float top, FloatColor color) {
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    const PlaneBox shift = edgeShifts(gameState.window, gameState.textDepth);
    glTranslatef(textLeft + shift.left, top + shift.bottom, gameState.textDepth);
    glScalef(textScale, textScale, textScale);
    useColor(ScreenColor::HintStrip);
    glBegin(GL_QUADS);
    glVertex3f(-stripMargin, stripMargin, 0.0f);
    glVertex3f(textWidth(text.c_str()) + stripMargin, stripMargin, 0.0f);
    glVertex3f(textWidth(text.c_str()) + stripMargin, -stripBottom, 0.0f);
    glVertex3f(-stripMargin, -stripBottom, 0.0f);
    glEnd();
    useColor(color);
    drawText("%s", text.c_str());
    glPopMatrix();
}
