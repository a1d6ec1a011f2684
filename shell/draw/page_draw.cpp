// The pages' boxes and text on the text plane, untextured, with the text in front of its box.
#include "shell/draw/page_draw.h"

#include <algorithm>
#include <cmath>

#include "puzzle/game_state.h"
#include "screens/board/pixel_mapping.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"

namespace {

// Boxes stand this far behind the text plane, so the letters drawn on them are never hidden;
// a box of the next layer this much nearer.
constexpr float boxBehind = 0.02f;
// Layer 0 lies 0.02 behind the text plane and layer 1 0.015 behind. Layer 4 would reach the text
// plane itself, so layers have to stay below that.
constexpr float layerStep = 0.005f;

// How far below drawText's position its letters' middle lies at scale 1 (capitals stand on
// the baseline, 0.8 below it).
constexpr float letterMiddle = 0.45f;

// The largest size of a button's words; longer ones are shrunk to the button's width.
constexpr float buttonTextScale = 0.55f;

constexpr float pi = 3.14159265f;

// One place sets the depth of fills, outlines and stars, so they keep their order against the
// text.
void vertex(float x, float y, int layer = 0) {
    glVertex3f(x, y, gameState.textDepth - boxBehind + layer * layerStep);
}

}  // namespace

// Just the enable flags are restored: the current colour stays changed, so whatever is drawn next
// must set its own.
void fillBox(const PlaneBox& box, FloatColor color, int layer) {
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_TEXTURE_2D);
    useColor(color);
    glBegin(GL_QUADS);
    vertex(box.left, box.top, layer);
    vertex(box.right, box.top, layer);
    vertex(box.right, box.bottom, layer);
    vertex(box.left, box.bottom, layer);
    glEnd();
    glPopAttrib();
}

void outlineBox(const PlaneBox& box, FloatColor color, float lineWidth) {
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_TEXTURE_2D);
    // The outline lies at layer 0's depth. With the depth test on, a layer 1 fill such as a
    // progress bar's would hide the part of the line it covers.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(lineWidth);
    useColor(color);
    glBegin(GL_LINE_LOOP);
    vertex(box.left, box.top);
    vertex(box.right, box.top);
    vertex(box.right, box.bottom);
    vertex(box.left, box.bottom);
    glEnd();
    glPopAttrib();
}

void drawBoxText(const std::string& text, const PlaneBox& box, float scale, bool centred,
                 FloatColor color) {
    const float width = textWidth(text.c_str());
    // Text without width has nothing to show, and would divide by zero below.
    if (width <= 0) {
        return;
    }
    // The width is measured at scale 1. Text 10 wide in a box 4 wide is drawn at 0.4 even when
    // 0.55 is asked for, and then fills the box exactly.
    const float fitted = std::min(scale, (box.right - box.left) / width);
    const float shownWidth = fitted * width;
    const float left = centred ? (box.left + box.right - shownWidth) / 2 : box.left;
    const float middle = (box.top + box.bottom) / 2;
    const float top = middle + fitted * letterMiddle;
    // Centring is already in `left`, so the shared alignment must be Left here, whatever an
    // earlier drawing set. It stays so afterwards.
    textAlign = TextAlign::Left;
    useColor(color);
    glPushMatrix();
    // Moved before scaling, so that the position is in page units and only the letters shrink.
    glTranslatef(left, top, gameState.textDepth);
    glScalef(fitted, fitted, fitted);
    drawText("%s", text.c_str());
    glPopMatrix();
}

void drawButton(const PageButton& button, bool hovered) {
    // Fill, edge, words: the outline ignores depth, so it has to come after the fill and before
    // the words.
    fillBox(button.box, PageColor::Paper);
    outlineBox(button.box, ScreenColor::Black, 1.0f);
    drawBoxText(button.text, button.box, buttonTextScale, true,
                hovered ? ScreenColor::HoverGrey : ScreenColor::Black);
}

void drawPageButtons(const std::vector<PageButton>& buttons, std::int32_t hovered) {
    for (const PageButton& button : buttons) {
        drawButton(button, button.id == hovered);
    }
}

void drawPageTitle(const std::string& title, float left) {
    constexpr float titleScale = 0.6f;
    const PlaneBox plane = pagePlane();
    // With `left` at 5.4 the box is 5 units wide and 0.8 high; a title too wide for it is shrunk.
    drawBoxText(
        title, PlaneBox{plane.right - left, plane.top - 0.3f, plane.right - 0.4f, plane.top - 1.1f},
        titleScale, true, ScreenColor::Black);
}

void drawStars(const PlaneBox& box, std::int32_t stars) {
    constexpr std::int32_t count = 5;
    // Each star gets a square as large as the width and height allow. A box 4 by 0.5 gives a step
    // of 0.5, not 0.8, and the first star's middle lies 1.0 left of the centre.
    const float step = std::min((box.right - box.left) / count, box.top - box.bottom);
    const float outer = step * 0.45f;
    const float inner = outer * 0.45f;
    const float firstX = (box.left + box.right) / 2 - step * (count - 1) / 2;
    const float y = (box.top + box.bottom) / 2;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_TEXTURE_2D);
    for (std::int32_t star = 0; star < count; ++star) {
        // A count of 0 or less leaves all five grey, and one above 5 fills all five.
        useColor(star < stars ? PageColor::Star : PageColor::EmptyStar);
        const float x = firstX + star * step;
        glBegin(GL_TRIANGLE_FAN);
        vertex(x, y);
        // Ten corners, 36 degrees apart from straight up, alternate between the outer and inner
        // radius; the eleventh repeats the first to close the fan.
        for (int point = 0; point <= 10; ++point) {
            const float angle = pi / 2 + point * pi / 5;
            const float radius = point % 2 == 0 ? outer : inner;
            vertex(x + radius * std::cos(angle), y + radius * std::sin(angle));
        }
        glEnd();
    }
    glPopAttrib();
}

// The box is turned into window pixels, because the scissor knows nothing of the page's units. The
// saved state stays on GL's attribute stack until unclipPage, so the calls must come in pairs.
void clipPage(const PlaneBox& box) {
    const PixelPoint topLeft =
        planeToPixel(gameState.window, BoardPoint{box.left, box.top}, gameState.textDepth);
    const PixelPoint bottomRight =
        planeToPixel(gameState.window, BoardPoint{box.right, box.bottom}, gameState.textDepth);
    // GL counts the scissor's rows from the window's bottom.
    const auto left = static_cast<GLint>(std::lround(topLeft.x));
    // In a window 600 pixels high, a lower edge at pixel 500 from the top becomes 100.
    const auto bottom = static_cast<GLint>(std::lround(gameState.window.height - bottomRight.y));
    const auto width = static_cast<GLsizei>(std::lround(bottomRight.x - topLeft.x));
    const auto height = static_cast<GLsizei>(std::lround(bottomRight.y - topLeft.y));
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    // A negative size is an error in GL and would leave the old scissor box in force; zero clips
    // everything away.
    glScissor(left, bottom, std::max(width, 0), std::max(height, 0));
}

void unclipPage() {
    // Pops whatever was pushed last, so each push made since clipPage must have been popped
    // already.
    glPopAttrib();
}
