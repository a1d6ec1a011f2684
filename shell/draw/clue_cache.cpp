// A board can carry thousands of numbers, each a few hundred triangles: too many for a software
// renderer to draw every frame, even from a display list. They are drawn once, copied into two
// textures and shown as two flat squares, pixel for pixel what drawing them would give. Each band
// is redrawn on its own, within its own pixels: a sideways pan leaves the frozen rows' band alone.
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
#include "screens/board/board_view.h"
#include "shell/render/background.h"
#include "shell/render/gl.h"
#include "shell/render/gl_setup.h"
#include "shell/render/window_point.h"

namespace {

// Matches the slots' depth in board_draw.cpp.
constexpr float clueSlotDepth = 0.01f;

// A rectangle of window pixels, rows counted from the bottom as GL does.
struct PixelRect {
    GLint x = 0;
    GLint y = 0;
    GLsizei width = 0;
    GLsizei height = 0;

    bool operator==(const PixelRect& other) const {
        return std::tie(x, y, width, height) ==
               std::tie(other.x, other.y, other.width, other.height);
    }
    // Whether the two come within two pixels of each other: close enough for a line on one's
    // edge to light a pixel of the other.
    bool meets(const PixelRect& other) const {
        constexpr GLint reach = 2;
        return x - reach < other.x + other.width && other.x < x + width + reach &&
               y - reach < other.y + other.height && other.y < y + height + reach;
    }
};

// Everything a band's drawing reads but its clues: its pixels, and the layout's measures that
// place its slots and lines and cut them off at the frozen edges.
struct BandView {
    std::uint32_t context = 0;
    std::array<GLint, 4> viewport{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool colorMode = false;
    std::uint64_t doneClues = 0;  // the done clues' version: greyed numbers
    PixelRect pixels;
    std::vector<float> layout;

    bool operator==(const BandView& other) const {
        return std::tie(context, viewport, width, height, colorMode, doneClues, pixels, layout) ==
               std::tie(other.context, other.viewport, other.width, other.height, other.colorMode,
                        other.doneClues, other.pixels, other.layout);
    }
};

// The clues of a band's lines as its picture shows them: per line its clue count (-1 for a line
// the table does not hold), then each clue's length and colour. Kept flat, so that the check of
// every frame walks the table without allocating.
using FlatClues = std::vector<std::int32_t>;

// The clue table's lines of a band: the rows' first, then the columns'.
struct LineRange {
    std::size_t first;
    std::size_t count;
};

FlatClues flatClues(const ClueTable& table, LineRange lines) {
    FlatClues flat;
    for (std::size_t line = lines.first; line < lines.first + lines.count; ++line) {
        if (line >= table.size()) {
            flat.push_back(-1);
            continue;
        }
        flat.push_back(static_cast<std::int32_t>(table[line].size()));
        for (const Clue& clue : table[line]) {
            flat.push_back(clue.length);
            flat.push_back(clue.color);
        }
    }
    return flat;
}

bool sameClues(const ClueTable& table, LineRange lines, const FlatClues& flat) {
    std::size_t at = 0;
    for (std::size_t line = lines.first; line < lines.first + lines.count; ++line) {
        if (at >= flat.size()) {
            return false;
        }
        if (line >= table.size()) {
            if (flat[at++] != -1) {
                return false;
            }
            continue;
        }
        const ClueList& clues = table[line];
        if (flat[at++] != static_cast<std::int32_t>(clues.size()) ||
            flat.size() - at < 2 * clues.size()) {
            return false;
        }
        for (const Clue& clue : clues) {
            if (flat[at] != clue.length || flat[at + 1] != clue.color) {
                return false;
            }
            at += 2;
        }
    }
    return at == flat.size();
}

// A band's picture: what it was made from, and the texture that holds its pixels.
struct BandPicture {
    bool made = false;
    BandView view;
    FlatClues clues;
    GLuint texture = 0;
    GLsizei textureSide = 0;  // the texture's edge: a power of two, as OpenGL 1.1 needs
};

constexpr std::array<ClueBand, 2> bands{ClueBand::Rows, ClueBand::Columns};
std::array<BandPicture, 2> pictures;

BandPicture& pictureOf(ClueBand band) {
    return pictures[band == ClueBand::Rows ? 0 : 1];
}

LineRange linesOf(ClueBand band) {
    const auto height = static_cast<std::size_t>(gameState.height);
    const auto width = static_cast<std::size_t>(gameState.width);
    return band == ClueBand::Rows ? LineRange{0, height} : LineRange{height, width};
}

// The pixels a board-plane rectangle covers at the slots' depth, under the current matrices.
PixelRect pixelsOf(float left, float top, float right, float bottom,
                   const std::array<GLint, 4>& viewport) {
    const WindowMapping mapping = currentWindowMapping();
    const auto [x0, y0] = windowPointOf(mapping, left, bottom, clueSlotDepth);
    const auto [x1, y1] = windowPointOf(mapping, right, top, clueSlotDepth);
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

// The band as the frame would draw it now. Each band's pixels reach as far as it stands beside
// the grid's uncovered rows or columns; the rows' band is placed by its left edge and the grid's
// top, the columns' by its top edge and the grid's left, both cut off at the uncovered grid's
// corner, and whether a band is frozen at all decides whether they are cut.
BandView bandViewNow(ClueBand band) {
    const GameState& g = gameState;
    const BoardLayout l = shownLayout();
    const float s = l.cellSize;
    const float visibleLeft = gridVisibleLeft(l);
    const float visibleTop = gridVisibleTop(l);
    const bool frozen = visibleLeft > l.gridLeft || visibleTop < l.gridTop;
    BandView view;
    view.context = glSetupCount();
    glGetIntegerv(GL_VIEWPORT, view.viewport.data());
    view.width = g.width;
    view.height = g.height;
    view.colorMode = g.colorMode;
    view.doneClues = g.doneClues.version;
    if (band == ClueBand::Rows) {
        view.pixels = pixelsOf(rowBandShownLeft(l), visibleTop, visibleLeft - l.areaGap,
                               l.gridTop - g.height * s, view.viewport);
        view.layout = {s,
                       l.rowSlotWidth,
                       l.areaGap,
                       static_cast<float>(l.rowClueSlots),
                       l.boardLeft,
                       l.gridTop,
                       visibleLeft,
                       visibleTop,
                       frozen ? 1.0f : 0.0f};
    } else {
        view.pixels = pixelsOf(visibleLeft, columnBandShownTop(l), l.gridLeft + g.width * s,
                               visibleTop + l.areaGap, view.viewport);
        view.layout = {s,
                       l.columnSlotHeight,
                       l.areaGap,
                       static_cast<float>(l.columnClueSlots),
                       l.boardTop,
                       l.gridLeft,
                       visibleLeft,
                       visibleTop,
                       frozen ? 1.0f : 0.0f};
    }
    return view;
}

GLsizei powerOfTwoAtLeast(GLsizei size) {
    GLsizei side = 1;
    while (side < size) {
        side *= 2;
    }
    return side;
}

void copyFrameInto(BandPicture& picture) {
    const PixelRect& pixels = picture.view.pixels;
    if (picture.texture == 0) {
        glGenTextures(1, &picture.texture);
    }
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    const GLsizei side = powerOfTwoAtLeast(std::max(pixels.width, pixels.height));
    if (side != picture.textureSide) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, side, side, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        picture.textureSide = side;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (pixels.width > 0 && pixels.height > 0) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.x, pixels.y, pixels.width,
                            pixels.height);
    }
}

// Clears what the scissor lets through and draws the background there.
void clearToBackground() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawBackground();
}

// The band's picture, to be made anew for `view`.
BandPicture& renew(ClueBand band, BandView view) {
    BandPicture& picture = pictureOf(band);
    if (view.context != picture.view.context) {
        picture.texture = 0;  // the texture went with the earlier context
        picture.textureSide = 0;
    }
    picture.view = std::move(view);
    picture.clues = flatClues(gameState.clueTable, linesOf(band));
    picture.made = true;
    return picture;
}

void scissorTo(const PixelRect& p) {
    glScissor(p.x, p.y, p.width, p.height);
}

// Draws the stale bands, each within its own pixels, over the background the frame holds there;
// copies them all at once (each copy waits for the drawing before it), then gives those pixels
// back to the background. The rest of the frame is not touched.
void makeApart(const std::array<bool, 2>& stale, std::array<BandView, 2>& views,
               void (*drawBand)(ClueBand)) {
    glPushAttrib(GL_SCISSOR_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (stale[i]) {
            scissorTo(renew(bands[i], std::move(views[i])).view.pixels);
            drawBand(bands[i]);
        }
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (stale[i]) {
            copyFrameInto(pictures[i]);
        }
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (stale[i]) {
            scissorTo(pictures[i].view.pixels);
            clearToBackground();
        }
    }
    glPopAttrib();
}

// Both bands drawn over the frame's background and copied, then the whole frame cleared to the
// background again: for bands whose pixels meet, where each band's edge lines light some of the
// other's pixels.
void makeTogether(std::array<BandView, 2>& views, void (*drawBand)(ClueBand)) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
        renew(bands[i], std::move(views[i]));
        drawBand(bands[i]);
    }
    for (BandPicture& picture : pictures) {
        copyFrameInto(picture);
    }
    clearToBackground();
}

// The picture over its own pixels, flat in window coordinates.
void showPicture(const BandPicture& picture, const std::array<GLint, 4>& viewport) {
    const PixelRect& p = picture.view.pixels;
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
    const std::array<GLint, 4>& viewport = pictures[0].view.viewport;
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
    for (const BandPicture& picture : pictures) {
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

void prepareClueCache(void (*drawBand)(ClueBand)) {
    std::array<BandView, 2> now{bandViewNow(ClueBand::Rows), bandViewNow(ClueBand::Columns)};
    std::array<bool, 2> stale{};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandPicture& picture = pictures[i];
        stale[i] = !picture.made || !(now[i] == picture.view) ||
                   !sameClues(gameState.clueTable, linesOf(bands[i]), picture.clues);
    }
    if (!stale[0] && !stale[1]) {
        return;
    }
    if (now[0].pixels.meets(now[1].pixels)) {
        makeTogether(now, drawBand);
        return;
    }
    makeApart(stale, now, drawBand);
}

void showClueCache() {
    if (pictures[0].made && pictures[1].made) {
        showPictures();
    }
}
