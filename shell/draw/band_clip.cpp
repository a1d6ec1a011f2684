// The scissor box that keeps the grid's drawing out from under the frozen clue bands.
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

}  // namespace

void clipTo(const BoardLayout& shown, bool bindLeft, bool bindTop) {
    glPushAttrib(GL_SCISSOR_BIT);
    if (!bandsFrozen(shown)) {
        return;
    }
    const WindowMapping mapping = currentWindowMapping();
    const int* viewport = mapping.viewport;
    const auto [x, y] = windowPointOf(mapping, gridVisibleLeft(shown), gridVisibleTop(shown), 0.0);
    GLint left = bindLeft ? static_cast<GLint>(std::lround(x)) : viewport[0];
    GLint bottom = viewport[1];
    GLint right = viewport[0] + viewport[2];
    GLint top = bindTop ? static_cast<GLint>(std::lround(y)) : viewport[1] + viewport[3];
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        left = std::max(left, box[0]);
        bottom = std::max(bottom, box[1]);
        right = std::min(right, box[0] + box[2]);
        top = std::min(top, box[1] + box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

void unclip() {
    glPopAttrib();
}
