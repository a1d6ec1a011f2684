// The overview drawn from the cell picture, so that a board of millions of cells costs a few
// squares.
#include "shell/draw/overview_draw.h"

#include "puzzle/game_state.h"
#include "screens/board/board_overview.h"
#include "shell/draw/cell_picture.h"
#include "shell/draw/draw_color.h"
#include "shell/draw/rectangle.h"
#include "shell/render/gl.h"

namespace {

// The outline of the part in view: a black line this wide over a white one wider by two pixels.
constexpr float viewLineWidth = 1.0f;
constexpr float viewEdgeWidth = 3.0f;

void box(GLenum primitive, const PlaneBox& b) {
    rectangle(primitive, b.left, b.top, b.right - b.left, b.top - b.bottom, 0.0f);
}

}  // namespace

void drawOverview() {
    if (!overviewShown()) {
        return;
    }
    const OverviewPlace place = overviewPlace();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    useColor(ScreenColor::OverviewFrame);
    box(GL_QUADS, place.frame);
    useColor(ScreenColor::EdgeGrey);
    box(GL_LINE_LOOP, place.frame);
    const float columns = static_cast<float>(gameState.width);
    const float cell = columns > 0.0f ? (place.grid.right - place.grid.left) / columns : 0.0f;
    if (!drawCellPicture(place.grid.left, place.grid.top, cell)) {
        usePaletteColor(PaletteIndex::LightGrey);
        box(GL_QUADS, place.grid);
    }
    const PlaneBox inView = overviewInView();
    glLineWidth(viewEdgeWidth);
    useColor(ScreenColor::White);
    box(GL_LINE_LOOP, inView);
    glLineWidth(viewLineWidth);
    useColor(ScreenColor::Black);
    box(GL_LINE_LOOP, inView);
    glPopAttrib();
}
