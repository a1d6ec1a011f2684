// The notice placed from the band's middle in window pixels, so that it has the text's size
// whatever the board's scale.
#include "shell/draw/zoom_notice.h"

#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"
#include "shell/draw/draw_color.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// As the hint's line of text (text_strip.cpp): its scale, and its strip past the text's ends and
// above it, and below its position by the baseline's 0.8 and the descenders.
constexpr float textScale = 0.55f;
constexpr float stripMargin = 0.2f;
constexpr float stripBottom = 1.1f;
// The text's middle lies this far below its position, in the font's units.
constexpr float textMiddle = 0.45f;

}  // namespace

void drawZoomNotice(const BoardLayout& shown) {
    if (!fitViewHidesClueNumbers()) {
        return;
    }
    const float bandBottom = gridVisibleTop(shown) + shown.areaGap;
    const BoardPoint middle{shown.gridLeft + 0.5f * gameState.width * shown.cellSize,
                            0.5f * (shown.boardTop + bandBottom)};
    const PixelPoint pixel = planeToPixel(gameState.window, middle, gameState.cameraDepth);
    const BoardPoint onText = pixelToPlane(gameState.window, static_cast<int>(pixel.x),
                                           static_cast<int>(pixel.y), gameState.textDepth);
    const float width = textWidth(zoomNoticeText);
    textAlign = TextAlign::Left;
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(onText.x, onText.y, gameState.textDepth);
    glScalef(textScale, textScale, textScale);
    glTranslatef(-0.5f * width, textMiddle, 0.0f);
    useColor(ScreenColor::HintStrip);
    glBegin(GL_QUADS);
    glVertex3f(-stripMargin, stripMargin, 0.0f);
    glVertex3f(width + stripMargin, stripMargin, 0.0f);
    glVertex3f(width + stripMargin, -stripBottom, 0.0f);
    glVertex3f(-stripMargin, -stripBottom, 0.0f);
    glEnd();
    useColor(ScreenColor::Black);
    drawText("%s", zoomNoticeText);
    glPopMatrix();
}
