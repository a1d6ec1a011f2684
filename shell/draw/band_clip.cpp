// The scissor boxes that keep the grid's drawing out from under the frozen clue bands, and the
// bands' inside the fit box.
#include "shell/draw/band_clip.h"

#include <algorithm>
#include <cmath>

#include "screens/board/board_view.h"
#include "shell/render/gl.h"
#include "shell/render/window_point.h"

namespace {

// Whether a band is frozen over the grid, so that what scrolls under it must be cut off.
bool bandsFrozen(const BoardLayout& shown) {
    return gridVisibleLeft(shown) > shown.gridLeft || gridVisibleTop(shown) < shown.gridTop;
}

// Cuts off drawing left of x `left` (`bindLeft`) and above y `top` (`bindTop`) of the board
// plane, within any cut in force.
void clipAt(float left, float top, bool bindLeft, bool bindTop) {
    const WindowMapping mapping = currentWindowMapping();
    const int* viewport = mapping.viewport;
    const auto [x, y] = windowPointOf(mapping, left, top, 0.0);
    GLint cutLeft = bindLeft ? static_cast<GLint>(std::lround(x)) : viewport[0];
    GLint bottom = viewport[1];
    GLint right = viewport[0] + viewport[2];
    GLint cutTop = bindTop ? static_cast<GLint>(std::lround(y)) : viewport[1] + viewport[3];
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        cutLeft = std::max(cutLeft, box[0]);
        bottom = std::max(bottom, box[1]);
        right = std::min(right, box[0] + box[2]);
        cutTop = std::min(cutTop, box[1] + box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(cutLeft, bottom, std::max(right - cutLeft, 0), std::max(cutTop - bottom, 0));
}

}  // namespace

void clipTo(const BoardLayout& shown, bool bindLeft, bool bindTop) {
    glPushAttrib(GL_SCISSOR_BIT);
    if (bandsFrozen(shown)) {
        clipAt(gridVisibleLeft(shown), gridVisibleTop(shown), bindLeft, bindTop);
    }
}

void clipToShownBands(const BoardLayout& shown) {
    glPushAttrib(GL_SCISSOR_BIT);
    const float left = rowBandShownLeft(shown);
    const float top = columnBandShownTop(shown);
    const bool cutLeft = left > shown.boardLeft;
    const bool cutTop = top < shown.boardTop;
    if (cutLeft || cutTop) {
        clipAt(left, top, cutLeft, cutTop);
    }
}

void unclip() {
    glPopAttrib();
}
