// The overview's place, what it outlines, and the view a point of it asks for.
#include "screens/board/board_overview.h"

#include <algorithm>

#include "screens/board/board_view.h"

namespace {

// The grid's point under an overview point, in cells from the grid's top-left corner.
struct GridPoint {
    // Fractional, so 2.5 is the middle of the third column; it can equal the grid's width, one
    // past the last cell's index.
    float column;
    float row;
};

// The clamps send a point in the frame's padding, or a drag that has left the frame, to the
// nearest grid edge. Rows count downwards while the plane's y rises, hence top minus y.
GridPoint gridPointOf(BoardPoint point, const PlaneBox& grid) {
    const float columns = static_cast<float>(gameState.width);
    const float rows = static_cast<float>(gameState.height);
    const float width = grid.right - grid.left;
    const float height = grid.top - grid.bottom;
    // A board without cells, or a frame all taken by padding, leaves no size to divide by.
    if (width <= 0.0f || height <= 0.0f) {
        return GridPoint{0.0f, 0.0f};
    }
    return GridPoint{std::clamp((point.x - grid.left) / width, 0.0f, 1.0f) * columns,
                     std::clamp((grid.top - point.y) / height, 0.0f, 1.0f) * rows};
}

}  // namespace

OverviewPlace overviewPlace() {
    const WindowSize& window = gameState.window;
    const float perUnit = pixelsPerUnit(window, gameState.cameraDepth);
    const float side = overviewSidePart * static_cast<float>(std::min(window.width, window.height));
    const float padding = overviewPaddingPixels / perUnit;
    // The 1 keeps the division below defined on a board without cells.
    const int longest = std::max({gameState.width, gameState.height, 1});
    // In an 800 x 600 window the side is 120 pixels, 114 inside the padding: a 30 x 20 board gets
    // cells of 3.8 pixels and a frame of 120 x 82.
    const float cell =
        std::max(side / perUnit - 2.0f * padding, 0.0f) / static_cast<float>(longest);
    const float gridWidth = cell * static_cast<float>(gameState.width);
    const float gridHeight = cell * static_cast<float>(gameState.height);
    const PlaneBox box = fitBox();
    OverviewPlace place;
    place.frame = PlaneBox{box.right - gridWidth - 2.0f * padding,
                           box.bottom + gridHeight + 2.0f * padding, box.right, box.bottom};
    place.grid = PlaneBox{place.frame.left + padding, place.frame.top - padding,
                          place.frame.right - padding, place.frame.bottom + padding};
    return place;
}

bool overviewShown() {
    return viewOutgrowsFitBox();
}

PlaneBox overviewInView() {
    const BoardLayout shown = shownLayout();
    const PlaneBox window = visiblePlane(gameState.window, gameState.cameraDepth);
    const PlaneBox grid = overviewPlace().grid;
    const float s = shown.cellSize;
    const float columns = static_cast<float>(gameState.width);
    const float rows = static_cast<float>(gameState.height);
    // Guards the divisions below; the whole grid then counts as in view.
    if (s <= 0.0f || columns <= 0.0f || rows <= 0.0f) {
        return grid;
    }
    // The uncovered part in cells, from the frozen bands to the window's edges.
    const float first = std::clamp((gridVisibleLeft(shown) - shown.gridLeft) / s, 0.0f, columns);
    // Starting the range at `first` keeps the box from turning inside out when no column is
    // uncovered.
    const float last = std::clamp((window.right - shown.gridLeft) / s, first, columns);
    const float top = std::clamp((shown.gridTop - gridVisibleTop(shown)) / s, 0.0f, rows);
    const float bottom = std::clamp((shown.gridTop - window.bottom) / s, top, rows);
    const float unitX = (grid.right - grid.left) / columns;
    const float unitY = (grid.top - grid.bottom) / rows;
    return PlaneBox{grid.left + first * unitX, grid.top - top * unitY, grid.left + last * unitX,
                    grid.top - bottom * unitY};
}

// overviewPlace gives a frame even while the overview is hidden, so that is ruled out first.
bool inOverview(BoardPoint point) {
    if (!overviewShown()) {
        return false;
    }
    const PlaneBox frame = overviewPlace().frame;
    return frame.left < point.x && point.x < frame.right && frame.bottom < point.y &&
           point.y < frame.top;
}

void viewFromOverview(BoardPoint point) {
    // Found once, before any pan: the overview's place does not depend on the view's offset.
    const GridPoint target = gridPointOf(point, overviewPlace().grid);
    const PlaneBox box = fitBox();
    // Twice: the first move may freeze the bands, which changes the uncovered part.
    for (int pass = 0; pass < 2; ++pass) {
        const BoardLayout shown = shownLayout();
        const float middleX = 0.5f * (gridVisibleLeft(shown) + box.right);
        const float middleY = 0.5f * (gridVisibleTop(shown) + box.bottom);
        // panBy adds to the offset and limits it, so a target near the board's edge may stop short
        // of the middle.
        panBy(middleX - (shown.gridLeft + target.column * shown.cellSize),
              middleY - (shown.gridTop - target.row * shown.cellSize));
    }
}
