// A board can carry thousands of numbers, each a few hundred triangles: too many for a software
// renderer to draw every frame, even from a display list. They are drawn once, copied into two
// textures and shown as two flat squares, pixel for pixel what drawing them would give.
#include "shell/draw/clue_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board_view.h"
#include "shell/render/background.h"
#include "shell/render/gl.h"
#include "shell/render/gl_setup.h"

namespace {

// Matches the slots' depth in board_draw.cpp.
constexpr float clueSlotDepth = 0.01f;

// Everything the clue areas' drawing reads but the clues.
struct ClueView {
    std::uint32_t context = 0;
    std::array<GLint, 4> viewport{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool colorMode = false;
    std::uint64_t doneClues = 0;  // the done clues' version: greyed numbers
    std::vector<float> layout;

    bool operator==(const ClueView& other) const {
        return std::tie(context, viewport, width, height, colorMode, doneClues, layout) ==
               std::tie(other.context, other.viewport, other.width, other.height, other.colorMode,
                        other.doneClues, other.layout);
    }
};

// The clues as the picture shows them: per line its clue count, then each clue's length and
// colour. Kept flat, so that the check of every frame walks the table without allocating.
using FlatClues = std::vector<std::int32_t>;

FlatClues flatClues(const ClueTable& table) {
    FlatClues flat;
    for (const ClueList& line : table) {
        flat.push_back(static_cast<std::int32_t>(line.size()));
        for (const Clue& clue : line) {
            flat.push_back(clue.length);
            flat.push_back(clue.color);
        }
    }
    return flat;
}

bool sameClues(const ClueTable& table, const FlatClues& flat) {
    std::size_t at = 0;
    for (const ClueList& line : table) {
        if (at >= flat.size() || flat[at++] != static_cast<std::int32_t>(line.size()) ||
            flat.size() - at < 2 * line.size()) {
            return false;
        }
        for (const Clue& clue : line) {
            if (flat[at] != clue.length || flat[at + 1] != clue.color) {
                return false;
            }
            at += 2;
        }
    }
    return at == flat.size();
}

ClueView clueViewNow() {
    const GameState& g = gameState;
    const BoardLayout l = shownLayout();
    ClueView view;
    view.context = glSetupCount();
    glGetIntegerv(GL_VIEWPORT, view.viewport.data());
    view.width = g.width;
    view.height = g.height;
    view.colorMode = g.colorMode;
    view.doneClues = g.doneClues.version;
    view.layout = {l.cellSize,
                   l.areaGap,
                   static_cast<float>(l.rowClueSlots),
                   static_cast<float>(l.columnClueSlots),
                   l.boardLeft,
                   l.boardTop,
                   l.gridLeft,
                   l.gridTop};
    return view;
}

// A rectangle of window pixels, rows counted from the bottom as GL does.
struct PixelRect {
    GLint x = 0;
    GLint y = 0;
    GLsizei width = 0;
    GLsizei height = 0;
};

// A clue area's pixels and the texture that holds them.
struct AreaPicture {
    PixelRect pixels;
    GLuint texture = 0;
    GLsizei textureSide = 0;  // the texture's edge: a power of two, as OpenGL 1.1 needs
};

ClueView pictureView;
FlatClues pictureClues;
bool picturesMade = false;
std::array<AreaPicture, 2> pictures;

// The pixels a board-plane rectangle covers at the slots' depth, under the current matrices.
PixelRect pixelsOf(float left, float top, float right, float bottom,
                   const std::array<GLint, 4>& viewport) {
    GLdouble modelView[16];
    GLdouble projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    GLdouble x0 = 0, y0 = 0, x1 = 0, y1 = 0, z = 0;
    gluProject(left, bottom, clueSlotDepth, modelView, projection, viewport.data(), &x0, &y0, &z);
    gluProject(right, top, clueSlotDepth, modelView, projection, viewport.data(), &x1, &y1, &z);
    const auto clampX = [&](double x) {
        return std::clamp(static_cast<GLint>(x), viewport[0], viewport[0] + viewport[2]);
    };
    const auto clampY = [&](double y) {
        return std::clamp(static_cast<GLint>(y), viewport[1], viewport[1] + viewport[3]);
    };
    const GLint xFrom = clampX(std::floor(x0));
    const GLint yFrom = clampY(std::floor(y0));
    return PixelRect{xFrom, yFrom, clampX(std::ceil(x1)) - xFrom, clampY(std::ceil(y1)) - yFrom};
}

GLsizei powerOfTwoAtLeast(GLsizei size) {
    GLsizei side = 1;
    while (side < size) {
        side *= 2;
    }
    return side;
}

void copyFrameInto(AreaPicture& picture) {
    if (picture.texture == 0) {
        glGenTextures(1, &picture.texture);
    }
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    const GLsizei side = powerOfTwoAtLeast(std::max(picture.pixels.width, picture.pixels.height));
    if (side != picture.textureSide) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, side, side, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        picture.textureSide = side;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (picture.pixels.width > 0 && picture.pixels.height > 0) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.pixels.x, picture.pixels.y,
                            picture.pixels.width, picture.pixels.height);
    }
}

void makePictures(void (*drawAreas)(), const std::array<GLint, 4>& viewport) {
    const GameState& g = gameState;
    const BoardLayout l = shownLayout();
    const float s = l.cellSize;
    // Each band as far as it stands beside the grid's uncovered rows or columns.
    const float gridLeft = gridVisibleLeft(l);
    const float gridTop = gridVisibleTop(l);
    pictures[0].pixels =
        pixelsOf(l.boardLeft, gridTop, gridLeft - l.areaGap, l.gridTop - g.height * s, viewport);
    pictures[1].pixels =
        pixelsOf(gridLeft, l.boardTop, l.gridLeft + g.width * s, gridTop + l.areaGap, viewport);
    // The background behind, so that the pixels at the areas' edges are what the frame shows.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawBackground();
    drawAreas();
    for (AreaPicture& picture : pictures) {
        copyFrameInto(picture);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawBackground();
}

// The picture over its own pixels, flat in window coordinates.
void showPicture(const AreaPicture& picture, const std::array<GLint, 4>& viewport) {
    const PixelRect& p = picture.pixels;
    const float u = static_cast<float>(p.width) / static_cast<float>(picture.textureSide);
    const float v = static_cast<float>(p.height) / static_cast<float>(picture.textureSide);
    const float left = static_cast<float>(p.x - viewport[0]);
    const float bottom = static_cast<float>(p.y - viewport[1]);
    const float right = left + static_cast<float>(p.width);
    const float top = bottom + static_cast<float>(p.height);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(left, bottom);
    glTexCoord2f(u, 0);
    glVertex2f(right, bottom);
    glTexCoord2f(u, v);
    glVertex2f(right, top);
    glTexCoord2f(0, v);
    glVertex2f(left, top);
    glEnd();
}

void showPictures() {
    const std::array<GLint, 4>& viewport = pictureView.viewport;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glColor3f(1, 1, 1);
    for (const AreaPicture& picture : pictures) {
        showPicture(picture, viewport);
    }
    glPopAttrib();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    // Everything after draws as the background leaves GL (drawBackground's contract).
    glBindTexture(GL_TEXTURE_2D, backgroundImage.textureId);
}

}  // namespace

void prepareClueCache(void (*drawAreas)()) {
    ClueView view = clueViewNow();
    if (picturesMade && view == pictureView && sameClues(gameState.clueTable, pictureClues)) {
        return;
    }
    if (view.context != pictureView.context) {
        pictures = {};  // the textures went with the earlier context
    }
    makePictures(drawAreas, view.viewport);
    pictureView = std::move(view);
    pictureClues = flatClues(gameState.clueTable);
    picturesMade = true;
}

void showClueCache() {
    if (picturesMade) {
        showPictures();
    }
}
